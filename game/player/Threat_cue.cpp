/*
 * Places, colours and scales one arc image each frame from where the searching character stands
 * relative to the view. LateUpdate finds the searcher if none is set, hides the arc unless every
 * condition for it holds, then passes the offset through bearing, arcFor and edgePoint for the
 * picture and its position, and through strength for opacity and size. Being spotted overrides the
 * strength with 1.
 */
#include "game/player/Threat_cue.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/config/Settings.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/watchers/Searching_forPlayer.h"

namespace game {

namespace {
constexpr float kFaintest = 0.3f;
const engine::Color kArcColor = engine::Color::rgb(0xff5a3c);
const engine::Color kFlashColor = engine::Color::rgb(0xffffff);
}  // namespace

float Threat_cue::bearing(const engine::Vec3& offset, const engine::Vec3& forward) {
    engine::Vec2 ahead(forward.x, forward.z);
    ahead = glm::length(ahead) > 1e-4f ? glm::normalize(ahead) : engine::Vec2(0, 1);
    const engine::Vec2 right(ahead.y, -ahead.x);  // as the view's own +x
    const engine::Vec2 flat(offset.x, offset.z);
    if (!(glm::length(flat) > 1e-4f)) return 0.0f;
    const float degrees = glm::degrees(std::atan2(glm::dot(flat, right), glm::dot(flat, ahead)));
    // Keeps straight behind at a single value, 180, as atan2 can also give -180.
    return degrees <= -180.0f ? 180.0f : degrees;
}

int Threat_cue::arcFor(float bearingDegrees) {
    const float step = 360.0f / kArcs;
    const int k = static_cast<int>(std::lround(bearingDegrees / step));
    // The % operator keeps the sign, so kArcs is added before the second one. With steps of 22.5
    // degrees, -90 rounds to -4 and becomes arc 12.
    return ((k % kArcs) + kArcs) % kArcs;
}

engine::Vec2 Threat_cue::edgePoint(float bearingDegrees) {
    const float a = glm::radians(bearingDegrees);
    // The canvas in use: on a wider phone it widens, and the arc keeps to its edges.
    const engine::Vec2 half = engine::Canvas::size() * 0.5f;
    // Sine goes with x and cosine with y because 0 degrees is up. On a 1280x720 canvas, 0 gives
    // (0, 250) and 90 gives (530, 0).
    return {std::sin(a) * (half.x - kEdgeInset), std::cos(a) * (half.y - kEdgeInset)};
}

float Threat_cue::strength(float distance, float findDistance, float turnDistance) {
    const float outer = 2.0f * std::max(findDistance, turnDistance);
    const float inner = std::max(turnDistance, 0.0f);
    // The range is empty when neither distance is above zero; dividing by it would be meaningless.
    if (!std::isfinite(distance) || !(outer > inner)) return kFaintest;
    // With finding distance 10 and turning distance 5 the range runs from 20 down to 5, so 12.5
    // gives t 0.5 and a strength of 0.65.
    const float t = std::clamp((outer - distance) / (outer - inner), 0.0f, 1.0f);
    return kFaintest + (1.0f - kFaintest) * t;
}

void Threat_cue::hide() {
    // Lets the reflected "strength" read 0 while the arc is hidden.
    shownStrength_ = 0;
    if (Arc && Arc->gameObject().activeSelf()) Arc->gameObject().setActive(false);
}

void Threat_cue::LateUpdate() {
    // A day may show its neighbour only later: look for one now and then while there is none.
    const double now = engine::Time::unscaledTime();
    if (!Search && now >= nextLookup_) {
        Search = engine::Engine::get().activeScene().findObjectOfType<Searching_forPlayer>();
        nextLookup_ = now + kLookupEvery;
    }
    if (!Arc || !View || !Search || !engine::Settings::current().threatCue || !Search->isActiveAndEnabled() ||
        !Search->searching()) {
        hide();
        return;
    }
    const engine::Vec3 offset = Search->transform().position() - View->transform().position();
    const float b = bearing(offset, View->transform().forward());
    Arc->sprite = "threat_arc_" + std::to_string(arcFor(b));
    if (auto* rect = Arc->gameObject().getComponent<engine::UiRect>()) rect->position = edgePoint(b);

    // Height is left out, so a searcher on another floor counts by ground distance.
    const float flat = glm::length(engine::Vec2(offset.x, offset.z));
    shownStrength_ = strength(flat, Search->Playerfound_distance, Search->Rotate_towardsdistance);
    engine::Color c = kArcColor;
    if (Search->Spotted) {
        shownStrength_ = 1.0f;
        // The first half of each period shows the arc colour, the second half white.
        const bool white = std::fmod(now, kFlashPeriod) >= kFlashPeriod * 0.5f;
        c = white ? kFlashColor : kArcColor;
    }
    c.a = shownStrength_;
    Arc->color = c;
    // Runs from 0.92 at the faintest to 1.2 at full strength.
    const float scale = 0.8f + 0.4f * shownStrength_;
    Arc->transform().setLocalScale({scale, scale, 1});
    // Switched on last, once sprite, place and colour are set for this frame.
    if (!Arc->gameObject().activeSelf()) Arc->gameObject().setActive(true);
}

void Threat_cue::reflect(engine::Reflector& r) {
    r.field("Arc", Arc);
    r.field("Search", Search);
    r.field("View", View);
    r.computed("strength", [this] { return shownStrength_; });
}

}  // namespace game
