#pragma once
// An animation state machine with named boolean flags. Switching it on (or giving it a new
// controller) starts it from the controller's entry state; switching it off freezes the pose.
// Flags keep their values across switching off and on and across a controller exchange (a new
// controller's declared flags that were never set start false).
//
// Each Update (game time x speed): the first transition from the current state (or from "*")
// whose conditions all hold, and with atEnd whose source state has played once through, moves to
// its target state from its start; then the state's time advances, its motion channels pose the
// object and its named children, and with applyRootMotion the object walks and turns by the
// state's root motion.
#include <map>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/MotionPoser.h"
#include "engine/core/Component.h"

namespace engine {

class Animator : public Component {
    TT_COMPONENT(Animator)
public:
    void setController(AnimatorControllerPtr controller);
    const AnimatorControllerPtr& controller() const { return controller_; }

    void setBool(std::string_view flag, bool value);
    bool getBool(std::string_view flag) const;
    bool hasFlag(std::string_view flag) const { return flags_.find(flag) != flags_.end(); }
    // Plays the named state from its start.
    void play(std::string_view state);
    const std::string& currentState() const { return state_; }
    float stateTime() const { return time_; }
    // True once the current state has run for its length.
    bool playedThrough() const;
    // Root motion applied to the object each frame (when on).
    bool applyRootMotion = false;
    float speed = 1.0f;

    void OnEnable() override;
    void Update() override;
    void reflect(Reflector& r) override;

private:
    void enter(const std::string& state);
    const AnimState* current() const;
    void runTransitions();
    AnimatorControllerPtr controller_;
    std::map<std::string, bool, std::less<>> flags_;
    std::string state_;
    float time_ = 0;
    MotionPoser poser_;
};

}  // namespace engine
