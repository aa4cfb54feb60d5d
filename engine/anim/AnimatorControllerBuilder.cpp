/*
 * Collects states, flags, motions and transitions in c_ through chained calls, then copies them
 * out as a shared, read-only asset. The order of calls matters for motions and root motion,
 * because they go to whatever last() returns. Transitions may name states that are added later,
 * since no name is checked here.
 */
#include "engine/anim/AnimatorControllerBuilder.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

AnimatorControllerBuilder::AnimatorControllerBuilder(std::string name) { c_.name = std::move(name); }

// The pointer leads into c_.states and can dangle once state() grows the vector, so callers use it
// at once.
AnimState* AnimatorControllerBuilder::last() {
    if (c_.states.empty()) {
        Log::warn("animation: controller \"" + c_.name + "\" got a motion before any state; adding state \"default\"");
        state("default");
    }
    return &c_.states.back();
}

AnimatorControllerBuilder& AnimatorControllerBuilder::state(std::string name, float length, bool loop) {
    // Has to come before the move below empties name. An entry() call made earlier is kept.
    if (c_.entryState.empty()) c_.entryState = name;
    AnimState s;
    s.name = std::move(name);
    s.length = length;
    s.loop = loop;
    c_.states.push_back(std::move(s));
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::entry(std::string state) {
    c_.entryState = std::move(state);
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::flag(std::string name) {
    if (std::find(c_.flags.begin(), c_.flags.end(), name) == c_.flags.end()) c_.flags.push_back(std::move(name));
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::flags(std::initializer_list<std::string> names) {
    for (const std::string& n : names) flag(n);
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::channel(MotionChannel channel) {
    last()->channels.push_back(std::move(channel));
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::move(std::string target, Vec3 offset, Vec3 amplitude,
                                                           float frequency, float phase) {
    return channel({std::move(target), false, offset, amplitude, frequency, phase});
}

AnimatorControllerBuilder& AnimatorControllerBuilder::rotate(std::string target, Vec3 offsetDegrees,
                                                             Vec3 amplitudeDegrees, float frequency, float phase) {
    return channel({std::move(target), true, offsetDegrees, amplitudeDegrees, frequency, phase});
}

AnimatorControllerBuilder& AnimatorControllerBuilder::moveOver(std::string target, Vec3 from, Vec3 to, float seconds) {
    // The negated test also catches NaN. With no amplitude and no frequency the channel simply
    // rests at its end value.
    if (!(seconds > 0)) return channel({std::move(target), false, to, Vec3(0), 0.0f, 0.0f});
    // A quarter of a sine wave fits into the given time. For 2 seconds the frequency is 0.125, so
    // t = 1 gives sin(45 degrees), about 0.71 of the way, and t = 2 gives all of it. Beyond that
    // the sine falls again, so the state must hold there.
    return channel({std::move(target), false, from, to - from, 0.25f / seconds, 0.0f});
}

AnimatorControllerBuilder& AnimatorControllerBuilder::rotateOver(std::string target, Vec3 fromDegrees,
                                                                 Vec3 toDegrees, float seconds) {
    if (!(seconds > 0)) return channel({std::move(target), true, toDegrees, Vec3(0), 0.0f, 0.0f});
    // The angles are eased one by one with no shortest way round: from 350 to 10 turns back
    // through 340 degrees.
    return channel({std::move(target), true, fromDegrees, toDegrees - fromDegrees, 0.25f / seconds, 0.0f});
}

AnimatorControllerBuilder& AnimatorControllerBuilder::root(float speed, float turnDegrees) {
    AnimState* s = last();
    s->rootSpeed = speed;
    s->rootTurn = turnDegrees;
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::transition(std::string from, std::string to,
                                                                 std::vector<AnimCondition> conditions, bool atEnd) {
    // Declares the flags the conditions use, so listing them by hand is optional; it must run
    // before conditions is moved away.
    for (const AnimCondition& c : conditions) flag(c.flag);
    c_.transitions.push_back({std::move(from), std::move(to), std::move(conditions), atEnd});
    return *this;
}

AnimatorControllerPtr AnimatorControllerBuilder::build() const {
    // Copies c_, so the builder can be changed and built again without touching assets already
    // handed out.
    return std::make_shared<const AnimatorController>(c_);
}

}  // namespace engine
