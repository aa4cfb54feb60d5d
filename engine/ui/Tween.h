#pragma once
// Value tweening: move an object to an x and y in a given time with an ease type and a loop type.
// For a canvas element the x and y are its anchored position; otherwise its local position.
//
// Tweens run on game time: the TweenSystem of the object's scene advances them once a frame after
// LateUpdate, from the frame after the one that started them, and only while the object is
// active in the hierarchy. The start value is taken when the tween is made. Without looping the
// last step sets the end value exactly and then onComplete runs once; Restart jumps back to the
// start at the end of each round, PingPong runs back and forth; looping tweens never complete.
// A time of 0 or less (or not a number) ends the tween at its first step. Tweens of a destroyed
// object end silently.
#include <functional>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

enum class Ease { Linear, InOutSine, InSine, OutSine, InOutQuad, OutBack };
enum class LoopType { None, Restart, PingPong };

using TweenId = unsigned long;

class Tween {
public:
    // Runs on game time; onComplete fires once at the end (loops: never).
    static TweenId moveTo(GameObject& object, Vec2 xy, float seconds, Ease ease = Ease::Linear,
                          LoopType loop = LoopType::None, std::function<void()> onComplete = {});
    static TweenId scaleTo(GameObject& object, Vec3 scale, float seconds, Ease ease = Ease::Linear,
                           LoopType loop = LoopType::None, std::function<void()> onComplete = {});
    static void kill(TweenId id);
    static void killAll(GameObject& object);
    static bool running(TweenId id);
    static float ease(Ease e, float t);  // 0..1 -> 0..1
};

}  // namespace engine
