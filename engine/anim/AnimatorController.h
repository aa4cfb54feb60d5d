#pragma once
// A controller asset: states, flag-driven transitions, procedural motions of local position and
// rotation over time, and root motion (forward speed and turning rate) per state.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// One procedural channel: moves a named child (or the animated object itself when `target` is
// empty) by offset + amplitude * sin(2*pi*(t*frequency) + phase) in local position or rotation.
struct MotionChannel {
    std::string target;
    bool rotation = false;       // false: local position offset; true: local Euler offset (degrees)
    Vec3 offset{0, 0, 0};        // constant part
    Vec3 amplitude{0, 0, 0};     // swing part
    float frequency = 1.0f;      // cycles per second
    float phase = 0.0f;          // radians
};

struct AnimState {
    std::string name;
    float length = 1.0f;         // seconds of one cycle
    bool loop = true;
    std::vector<MotionChannel> channels;
    float rootSpeed = 0.0f;      // units per second along the object's forward (root motion)
    float rootTurn = 0.0f;       // degrees per second about Y (root motion)
};

// A transition fires from `from` (or from any state when `from` is "*") when every condition holds.
struct AnimCondition {
    std::string flag;
    bool value = true;
};
struct AnimTransition {
    std::string from;
    std::string to;
    std::vector<AnimCondition> conditions;
    bool atEnd = false;          // also requires the source state to have played once through
};

struct AnimatorController {
    std::string name;
    std::string entryState;
    std::vector<AnimState> states;
    std::vector<AnimTransition> transitions;
    std::vector<std::string> flags;  // declared boolean flags (all start false)
    const AnimState* state(std::string_view n) const;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
