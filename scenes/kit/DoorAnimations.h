#pragma once
// The animation controllers of the house's moving parts, built once and shared by every scene:
// inner doors swinging open and shut about their hinge (the "door_3" door creaks open slowly),
// the lockable door's leaf, the main door, the peek point's curtains, the case's lid and the
// tying of the rope.
#include "engine/anim/AnimatorController.h"

namespace scenes::kit {

class DoorAnimations {
public:
    // Inner doors (on the leaf itself, which has its hinge at its origin).
    static engine::AnimatorControllerPtr innerOpen();       // open_controller_0: 0 to -90 degrees in 0.8 s
    static engine::AnimatorControllerPtr innerOpenDoor3();  // open_controllerdoor_3: the same, slowly, in 1.6 s
    // close_controller_0 .. 3: -90 back to 0 within the "door_close" clip (0.6 s), each a little
    // differently: a soft push, a swing, a slam and a slam that rattles.
    static engine::AnimatorControllerPtr innerClose(int index);
    // A leaf child named "Leaf" swinging open by -95 degrees (lockable doors and the main door).
    static engine::AnimatorControllerPtr leafOpen(float seconds = 1.0f);
    // Two curtain halves, "Left" and "Right", drawn apart.
    static engine::AnimatorControllerPtr curtainsOpen();
    // A lid child named "Lid" tipping open.
    static engine::AnimatorControllerPtr lidOpen();
    // The tied figure rocking as the rope pulls tight.
    static engine::AnimatorControllerPtr struggle();
    // The level timer's display shaking once the warning is up.
    static engine::AnimatorControllerPtr timerShake();
};

}  // namespace scenes::kit
