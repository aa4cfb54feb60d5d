#pragma once
// Value tweening: move an object to an x and y in a given time with an ease type and a loop type.
// For a canvas element the x and y are its anchored position; otherwise its local position.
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
