/*
 * Turns the list of playing captioned sources into a few text lines, once a frame in LateUpdate.
 * Each source gets one entry in heard_, refreshed while it is loud enough and dropped once it has
 * been silent for kHold. The entries are then ranked by distance, the nearest are given a place
 * number, and show() writes them into Caption_lines in that order. The static helpers work out the
 * wording from an offset and a view direction alone.
 */
#include "game/player/Sound_captions.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioCaptions.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/config/Settings.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "game/state/Keys.h"

namespace game {

namespace {
constexpr float kFlat = 0.25f;  // closer than this across the ground: straight ahead
}

// Height is tested first, so a sound well above or below is told as such however far to the side
// it is.
Sound_captions::Side Sound_captions::sideOf(const engine::Vec3& offset, const engine::Vec3& forward) {
    if (offset.y > kAboveRise) return Side::Above;
    if (offset.y < kBelowDrop) return Side::Below;
    // A view straight up or down has no heading on the ground, and normalizing a zero vector would
    // give NaN, so +z stands in.
    const engine::Vec2 ahead = glm::length(engine::Vec2(forward.x, forward.z)) > 1e-4f
                                   ? glm::normalize(engine::Vec2(forward.x, forward.z))
                                   : engine::Vec2(0, 1);
    const engine::Vec2 flat(offset.x, offset.z);
    // Written as a negated >= so that a NaN length also ends here.
    if (!(glm::length(flat) >= kFlat)) return Side::Ahead;
    // +x is to the right of a view along +z: the right is the forward turned a quarter clockwise
    // seen from above.
    const engine::Vec2 right(ahead.y, -ahead.x);
    const float along = glm::dot(flat, ahead), across = glm::dot(flat, right);
    // Looking along +z, an offset of 3 in x and 1 in z gives across 3 and along 1, so right; equal
    // amounts count as ahead or behind.
    if (std::abs(across) > std::abs(along)) return across > 0 ? Side::Right : Side::Left;
    return along >= 0 ? Side::Ahead : Side::Behind;
}

const char* Sound_captions::sideWord(Side side) {
    switch (side) {
        case Side::Ahead: return "ahead";
        case Side::Left: return "left";
        case Side::Right: return "right";
        case Side::Behind: return "behind";
        case Side::Above: return "above";
        case Side::Below: return "below";
    }
    return "ahead";
}

std::string Sound_captions::lineFor(const std::string& caption, const engine::Vec3& offset, const engine::Vec3& forward) {
    const float distance = glm::length(offset);
    return caption + ": " + sideWord(sideOf(offset, forward)) + ", " + (distance < kNear ? "near" : "far");
}

bool Sound_captions::wanted() {
    const engine::Settings& s = engine::Settings::current();
    if (s.captions == "on") return true;
    if (s.captions == "off") return false;
    // Reached for any value other than "on" and "off", which makes all of them behave as auto.
    const bool soundOff = engine::AudioOutput::masterVolume() <= 0.0f || s.masterVolume <= 0.0f ||
                          engine::Prefs::getInt(keys::SFX, keys::SFXDefault) != 0;
    return soundOff;
}

void Sound_captions::LateUpdate() {
    if (!wanted()) {
        // Forgetting the entries keeps old lines from coming back when captions are turned on
        // again.
        heard_.clear();
        show({});
        return;
    }
    const double now = engine::Time::unscaledTime();
    engine::Vec3 forward(0, 0, 1);
    if (View) forward = View->transform().forward();
    else if (const auto* l = engine::Engine::get().activeScene().findObjectOfType<engine::AudioListener>())
        forward = l->transform().forward();

    for (const engine::AudioCaptions::Playing& p : engine::AudioCaptions::playing()) {
        // A source that fades below this is no longer refreshed, so its line runs out after kHold
        // like one that stopped.
        if (p.loudness < kFaint) continue;
        auto it = std::find_if(heard_.begin(), heard_.end(), [&](const Heard& h) { return h.source == p.source; });
        if (it == heard_.end()) {
            heard_.push_back({p.source, {}, 0, now, -1});
            it = std::prev(heard_.end());
        }
        it->text = lineFor(p.caption, p.offset, forward);
        it->distance = p.distance;
        it->lastHeard = now;
    }
    // Uses unscaled time, so lines also expire while game time is stopped.
    std::erase_if(heard_, [&](const Heard& h) { return now - h.lastHeard > kHold; });

    std::vector<Heard*> nearest;
    for (Heard& h : heard_) nearest.push_back(&h);
    std::stable_sort(nearest.begin(), nearest.end(), [](const Heard* a, const Heard* b) { return a->distance < b->distance; });
    // A line keeps its place while it is shown; one that comes on goes after the others.
    for (std::size_t i = 0; i < nearest.size(); ++i) {
        // An entry pushed out loses its number and gets a new, higher one if it returns. With
        // places 0, 1 and 2 shown, a nearer source that displaces 1 takes 3, and the lines read 0,
        // 2, 3.
        if (i >= Caption_lines.size()) nearest[i]->order = -1;
        else if (nearest[i]->order < 0) nearest[i]->order = nextOrder_++;
    }
    if (nearest.size() > Caption_lines.size()) nearest.resize(Caption_lines.size());
    // Distance only decides who is shown; the place number decides where.
    std::sort(nearest.begin(), nearest.end(), [](const Heard* a, const Heard* b) { return a->order < b->order; });
    show({nearest.begin(), nearest.end()});
}

void Sound_captions::show(const std::vector<const Heard*>& lines) {
    for (std::size_t i = 0; i < Caption_lines.size(); ++i) {
        engine::Text* t = Caption_lines[i].get();
        if (!t) continue;
        const bool on = i < lines.size();
        if (on) t->text = lines[i]->text;
        // Switches the object only on a change, not every frame.
        if (t->gameObject().activeSelf() != on) t->gameObject().setActive(on);
    }
}

void Sound_captions::reflect(engine::Reflector& r) {
    r.field("Caption_lines", Caption_lines);
    r.field("View", View);
    r.computed("shown", [this] {
        int n = 0;
        for (const auto& t : Caption_lines)
            if (t && t->gameObject().activeSelf()) ++n;
        return n;
    });
}

}  // namespace game
