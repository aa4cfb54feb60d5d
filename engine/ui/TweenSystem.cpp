/*
 * Holds the running tweens of one scene and moves them on once a frame. add() records the start
 * value, the target and the frame; afterLateUpdate() then works out a fraction for each entry and
 * apply() writes the eased value to the object. Finished entries are only marked during the pass
 * and erased after it, and their completions run last. Each system also lists itself in a shared
 * registry, through which Tween finds an id without knowing its scene.
 */
#include "engine/ui/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UiRect.h"

namespace engine {

namespace {
std::vector<TweenSystem*>& registry() {
    static std::vector<TweenSystem*> r;
    return r;
}
// Shared by all systems, so an id is unique across scenes; it is raised before use, which leaves 0
// to mean no tween.
TweenId nextId = 0;
}  // namespace

TweenSystem::TweenSystem(Scene&) { registry().push_back(this); }
// Must leave the registry, or Tween's look-ups would call a destroyed system.
TweenSystem::~TweenSystem() { std::erase(registry(), this); }

const std::vector<TweenSystem*>& TweenSystem::all() { return registry(); }

TweenId TweenSystem::add(GameObject& object, Property property, Vec3 to, float seconds, Ease ease, LoopType loop,
                         std::function<void()> onComplete) {
    Entry e;
    e.id = ++nextId;
    e.object = Ref<GameObject>(object);
    e.property = property;
    if (property == Property::Position) {
        if (UiRect* r = object.getComponent<UiRect>()) {
            e.rect = Ref<UiRect>(r);
            e.from = Vec3(r->position, 0);
            e.to = Vec3(to.x, to.y, 0);
        } else {
            e.from = object.transform().localPosition();
            e.to = Vec3(to.x, to.y, e.from.z);  // z unchanged
        }
    } else {
        e.from = object.transform().localScale();
        e.to = to;
    }
    // Zero, negative, NaN and infinite times all become 0, which afterLateUpdate() ends at the
    // first step.
    e.duration = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0;
    e.ease = ease;
    e.loop = loop;
    e.onComplete = std::move(onComplete);
    e.startFrame = Time::frameCount();
    tweens_.push_back(std::move(e));
    return tweens_.back().id;
}

// Drops the tween where it stands, without running onComplete. A completion already collected for
// this frame can't be stopped here, as its entry is gone by then.
bool TweenSystem::kill(TweenId id) {
    for (auto& e : tweens_)
        if (e.id == id && !e.done) {
            e.done = true;
            e.onComplete = {};
            std::erase_if(tweens_, [](const Entry& x) { return x.done; });
            return true;
        }
    return false;
}

void TweenSystem::killAll(const GameObject& object) {
    std::erase_if(tweens_, [&](const Entry& e) { return e.object.get() == &object; });
}

bool TweenSystem::running(TweenId id) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const Entry& e) { return e.id == id && !e.done; });
}

void TweenSystem::objectRemoved(GameObject& object) { killAll(object); }

void TweenSystem::apply(Entry& e, float fraction) {
    GameObject* g = e.object.get();
    if (!g) return;
    // k can exceed 1 with OutBack, and the value then passes its target for a while.
    const float k = Tween::ease(e.ease, fraction);
    // The exact ends, so a finished tween lands on its target.
    const Vec3 v = k == 1.0f ? e.to : k == 0.0f ? e.from : e.from + (e.to - e.from) * k;
    if (e.property == Property::Scale) {
        g->transform().setLocalScale(v);
    } else if (e.rect) {
        e.rect->position = Vec2(v.x, v.y);
    } else {
        g->transform().setLocalPosition(v);
    }
}

void TweenSystem::afterLateUpdate() {
    const double step = Time::deltaTime();
    const std::int64_t frame = Time::frameCount();
    std::vector<std::function<void()>> completed;
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Entry& e = tweens_[i];
        if (e.done) continue;
        GameObject* g = e.object.get();
        // An expired UiRect ends the tween too; otherwise apply() would take the empty rect as a
        // reason to move the local position.
        if (!g || g->destroyed() || e.rect.expired()) {
            e.done = true;  // ends silently
            continue;
        }
        // No time is added while the object is inactive, so the tween goes on later from where it
        // stopped.
        if (e.startFrame == frame || !g->activeInHierarchy()) continue;
        e.elapsed += step;
        // Checked before the loop types, so a duration of 0 ends looping tweens too and never
        // reaches the divisions below.
        if (e.duration <= 0 || (e.loop == LoopType::None && e.elapsed >= e.duration)) {
            apply(e, 1.0f);
            e.done = true;
            // Only collected here: a callback that calls add() could reallocate tweens_ and leave
            // e dangling.
            if (e.onComplete) completed.push_back(std::move(e.onComplete));
            continue;
        }
        float fraction;
        if (e.loop == LoopType::PingPong) {
            // One round is there and back. With a duration of 2, an elapsed 7 wraps to 3, and 2 -
            // 3 / 2 gives 0.5 on the way back.
            e.elapsed = std::fmod(e.elapsed, 2 * e.duration);
            fraction = static_cast<float>(e.elapsed <= e.duration ? e.elapsed / e.duration
                                                                  : 2.0 - e.elapsed / e.duration);
        } else if (e.loop == LoopType::Restart) {
            // Keeps the overshoot: with a duration of 2, an elapsed 2.5 wraps to 0.5, a fraction
            // of 0.25.
            e.elapsed = std::fmod(e.elapsed, e.duration);
            fraction = static_cast<float>(e.elapsed / e.duration);
        } else {
            fraction = static_cast<float>(e.elapsed / e.duration);
        }
        apply(e, fraction);
    }
    // Erased before the callbacks, so running() is already false for a finished tween when its
    // completion asks.
    std::erase_if(tweens_, [](const Entry& e) { return e.done; });
    // Last, so a completion may start new tweens.
    for (auto& f : completed) f();
}

}  // namespace engine
