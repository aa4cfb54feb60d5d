/*
 * Runs a state machine that turns one state's clock into a pose. Update first lets runTransitions
 * change the state, then advances time_ and hands the state's channels to poser_, which writes the
 * transforms; root motion is added last. Callers steer it by setting flags, which the transitions
 * read by name, or by calling play. The current state is kept as a name and looked up again on
 * each use, so a name without a state gives no pose.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void Animator::setController(AnimatorControllerPtr controller) {
    controller_ = std::move(controller);
    state_.clear();
    time_ = 0;
    if (!controller_) return;
    // try_emplace leaves a flag alone if it already has a value, so setBool may be called before
    // the controller arrives.
    for (const std::string& f : controller_->flags) flags_.try_emplace(f, false);
    std::string entry = controller_->entryState;
    if (!controller_->state(entry)) {
        if (controller_->states.empty()) {
            Log::warn("animation: controller \"" + controller_->name + "\" has no states");
            return;
        }
        Log::warn("animation: controller \"" + controller_->name + "\" has no entry state \"" + entry +
                  "\"; starting at \"" + controller_->states.front().name + "\"");
        entry = controller_->states.front().name;
    }
    enter(entry);
}

void Animator::setBool(std::string_view flag, bool value) {
    auto it = flags_.find(flag);
    if (it == flags_.end()) flags_.emplace(std::string(flag), value);
    else it->second = value;
}

bool Animator::getBool(std::string_view flag) const {
    auto it = flags_.find(flag);
    return it != flags_.end() && it->second;
}

void Animator::play(std::string_view state) {
    if (!controller_ || !controller_->state(state)) {
        Log::warn("animation: \"" + name() + "\" has no state \"" + std::string(state) + "\" to play");
        return;
    }
    enter(std::string(state));
}

bool Animator::playedThrough() const {
    const AnimState* s = current();
    // time_ is not wrapped for looping states, so this stays true after the first cycle and atEnd
    // transitions can leave a loop too.
    return s && time_ >= std::max(s->length, 0.0f);
}

void Animator::enter(const std::string& state) {
    state_ = state;
    time_ = 0;
}

const AnimState* Animator::current() const { return controller_ ? controller_->state(state_) : nullptr; }

void Animator::OnEnable() {
    // Switched on: start again from the entry state (setController resolves a missing one).
    if (controller_) setController(controller_);
}

void Animator::runTransitions() {
    for (const AnimTransition& t : controller_->transitions) {
        if (t.from != state_ && t.from != "*") continue;
        // A transition into the state already playing would restart it every frame; only a
        // state's own end may restart it.
        if (t.to == state_ && !t.atEnd) continue;
        if (t.atEnd && !playedThrough()) continue;
        // An empty list holds at once, and a flag nobody set reads as false, so it satisfies a
        // condition that asks for false.
        const bool holds = std::all_of(t.conditions.begin(), t.conditions.end(),
                                       [&](const AnimCondition& c) { return getBool(c.flag) == c.value; });
        if (!holds) continue;
        if (!controller_->state(t.to)) continue;  // a broken asset: stay where we are
        enter(t.to);
        // One change per frame at most: the order of the list is the priority.
        return;
    }
}

void Animator::Update() {
    if (!controller_) return;
    runTransitions();
    const AnimState* s = current();
    if (!s) return;
    float dt = Time::deltaTime() * speed;
    if (!std::isfinite(dt)) dt = 0;
    time_ = std::max(0.0f, time_ + dt);
    const float length = std::max(s->length, 0.0f);
    // Only this copy wraps: with length 1 a looping state at time_ 2.3 is posed at 0.3, while a
    // non-looping one holds at 1.
    float t = time_;
    if (!s->loop) t = std::min(t, length);
    else if (length > 0) t = std::fmod(t, length);
    poser_.apply(gameObject(), s->channels, t);
    // If a channel moves the object itself, the poser sees this step as an outside move on its
    // next apply and takes it into the base.
    if (applyRootMotion && dt != 0) {
        Transform& tr = transform();
        if (s->rootSpeed != 0 && std::isfinite(s->rootSpeed)) tr.translate(math::kForward * (s->rootSpeed * dt));
        if (s->rootTurn != 0 && std::isfinite(s->rootTurn)) tr.rotate(Vec3(0, s->rootTurn * dt, 0));
    }
}

void Animator::reflect(Reflector& r) {
    r.field("applyRootMotion", applyRootMotion);
    r.field("speed", speed);
    r.field("state", state_);
    // Flags as fields of their own (map nodes stay put, so the handles stay valid).
    for (auto& [flag, value] : flags_) r.field(flag, value);
    r.operation("play", [this](std::string state) { play(state); });
}

}  // namespace engine
