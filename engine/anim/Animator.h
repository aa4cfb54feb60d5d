#pragma once
// An animation state machine with named boolean flags. Switching it on (or giving it a new
// controller) starts it from the controller's entry state; switching it off freezes the pose.
#include <map>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

class Animator : public Component {
    TT_COMPONENT(Animator)
public:
    void setController(AnimatorControllerPtr controller);
    const AnimatorControllerPtr& controller() const { return controller_; }

    void setBool(std::string_view flag, bool value);
    bool getBool(std::string_view flag) const;
    // Plays the named state from its start.
    void play(std::string_view state);
    const std::string& currentState() const { return state_; }
    float stateTime() const { return time_; }
    // Root motion applied to the object each frame (when on).
    bool applyRootMotion = false;
    float speed = 1.0f;

    void OnEnable() override;
    void Update() override;
    void reflect(Reflector& r) override;

private:
    void enter(const std::string& state);
    AnimatorControllerPtr controller_;
    std::map<std::string, bool, std::less<>> flags_;
    std::string state_;
    float time_ = 0;
};

}  // namespace engine
