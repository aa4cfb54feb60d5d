#pragma once
// The virtual joystick under the left thumb: two axes in -1..1 that drive the target body (its
// rigid body's horizontal velocity along the body's forward and right). The forward-axis speed can
// be set (the game uses 2 and 3). Deactivating its object releases it. It reports the start of a
// move and its end through bindings (like a button's).
//
// Each Update while active: an input inside the dead zone counts as none; the move is
// target.forward * vertical * forwardSpeed + target.right * horizontal * sideSpeed, with forward
// and right laid flat. A dynamic rigid body on the target gets that as its horizontal velocity
// (its vertical velocity is kept), so a centred stick stops the body; without one (or with a
// kinematic one) the target is moved by it times the game-time step. onMove fires in the Update
// in which the stick leaves the dead zone, onMoveEnd in the one in which it comes back.
// Deactivating the joystick releases the stick, stops the body's horizontal motion and fires
// onMoveEnd when it was moving.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace engine {

class Joystick : public Component {
    TT_COMPONENT(Joystick)
public:
    Ref<GameObject> target;   // the body it moves
    float forwardSpeed = 2.0f;
    float sideSpeed = 2.0f;
    float deadZone = 0.1f;
    std::vector<ButtonBinding> onMove;     // once when the stick leaves the dead zone
    std::vector<ButtonBinding> onMoveEnd;  // once when it comes back

    // Input from touch, keys or a gamepad; clamped to the unit circle.
    void setInput(float horizontal, float vertical);
    // Input from a finger at a canvas point: its offset from the centre of the joystick's
    // rectangle, over half the rectangle's smaller side.
    void dragTo(float canvasX, float canvasY);
    void release() { setInput(0, 0); }
    float horizontal() const { return h_; }
    float vertical() const { return v_; }
    bool moving() const { return moving_; }

    void Update() override;
    void OnDisable() override;
    void reflect(Reflector& r) override;

private:
    float h_ = 0, v_ = 0;
    bool moving_ = false;
};

}  // namespace engine
