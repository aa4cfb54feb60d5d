/*
 * Builds the animation controllers for swinging doors, drawn curtains, a tipping lid and two
 * shaking motions. Except for leafOpen, a method builds its controller on the first call, keeps it
 * in a function-local static and returns a copy of the pointer, so later callers get the same
 * controller. Moving children are found by name, so an object using leafOpen, curtainsOpen or
 * lidOpen needs children called "Leaf", "Left" and "Right", or "Lid".
 */
#include "scenes/kit/DoorAnimations.h"

#include <string>

#include "engine/anim/AnimatorControllerBuilder.h"

namespace scenes::kit {

using engine::AnimatorControllerBuilder;
using engine::AnimatorControllerPtr;

namespace {
// Makes a one-state controller turning about y only. The same seconds go to the state and to the
// rotation, so the swing ends exactly when its state does.
AnimatorControllerPtr swing(const std::string& name, float from, float to, float seconds) {
    return AnimatorControllerBuilder(name).state("swing", seconds, false).rotateOver("", {0, from, 0}, {0, to, 0}, seconds).build();
}
}  // namespace

AnimatorControllerPtr DoorAnimations::innerOpen() {
    static const AnimatorControllerPtr c = swing("inner_door_open", 0, -90, 0.8f);
    return c;
}

AnimatorControllerPtr DoorAnimations::innerOpenDoor3() {
    static const AnimatorControllerPtr c = swing("door_3_open", 0, -90, 1.6f);
    return c;
}

AnimatorControllerPtr DoorAnimations::innerClose(int index) {
    // All four controllers are built together on the first call, whichever index is asked for.
    static const AnimatorControllerPtr closes[4] = {
        swing("inner_door_close_0", -90, 0, 0.55f),
        swing("inner_door_close_1", -90, 0, 0.45f),
        swing("inner_door_close_2", -90, 0, 0.3f),
        // Slams, then rattles in its frame until the clip is over.
        AnimatorControllerBuilder("inner_door_close_3")
            .state("slam", 0.25f, false)
            .rotateOver("", {0, -90, 0}, {0, 0, 0}, 0.25f)
            .state("rattle", 0.3f, true)
            .rotate("", {0, 0, 0}, {0, 1.5f, 0}, 10.0f)
            .transition("slam", "rattle", {}, true)
            .build(),
    };
    // An index outside 0 to 3 falls back to the first closing: -1 and 4 both give closes[0], while
    // 3 gives the slam with the rattle.
    return closes[index < 0 || index > 3 ? 0 : index];
}

AnimatorControllerPtr DoorAnimations::leafOpen(float seconds) {
    // Built anew on each call because the duration is the caller's: a static here would keep the
    // first caller's seconds for every door after it.
    return AnimatorControllerBuilder("leaf_open")
        .state("open", seconds, false)
        .rotateOver("Leaf", {0, 0, 0}, {0, -95, 0}, seconds)
        .build();
}

AnimatorControllerPtr DoorAnimations::curtainsOpen() {
    static const AnimatorControllerPtr c = AnimatorControllerBuilder("curtains_open")
                                               .state("open", 1.2f, false)
                                               .moveOver("Left", {0, 0, 0}, {-0.38f, 0, 0}, 1.2f)
                                               .moveOver("Right", {0, 0, 0}, {0.38f, 0, 0}, 1.2f)
                                               .build();
    return c;
}

AnimatorControllerPtr DoorAnimations::lidOpen() {
    static const AnimatorControllerPtr c =
        AnimatorControllerBuilder("lid_open").state("open", 0.9f, false).rotateOver("Lid", {0, 0, 0}, {-100, 0, 0}, 0.9f).build();
    return c;
}

AnimatorControllerPtr DoorAnimations::struggle() {
    static const AnimatorControllerPtr c =
        AnimatorControllerBuilder("struggle").state("rock", 0.8f, true).rotate("", {0, 0, 0}, {0, 0, 6}, 1.25f).build();
    return c;
}

AnimatorControllerPtr DoorAnimations::timerShake() {
    static const AnimatorControllerPtr c =
        AnimatorControllerBuilder("timer_shake").state("shake", 0.5f, true).rotate("", {0, 0, 0}, {0, 0, 4}, 6.0f).build();
    return c;
}

}  // namespace scenes::kit
