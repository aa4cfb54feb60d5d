/*
 * Passes each call on to the right TweenSystem. Starting a tween goes to the system of the
 * object's scene; kill, killAll and running ask the live systems of all scenes. ease() is the
 * curve that TweenSystem::apply uses to turn elapsed time into progress.
 */
#include "engine/ui/Tween.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/TweenSystem.h"

namespace engine {

TweenId Tween::moveTo(GameObject& object, Vec2 xy, float seconds, Ease ease, LoopType loop,
                      std::function<void()> onComplete) {
    // A NaN or infinite target starts nothing and onComplete is dropped. The 0 returned is no
    // tween's id, since add() counts from 1.
    if (!std::isfinite(xy.x) || !std::isfinite(xy.y)) return 0;
    // The z of 0 is only a filler: add() keeps the object's own z.
    return object.scene().system<TweenSystem>().add(object, TweenSystem::Property::Position, Vec3(xy, 0), seconds,
                                                    ease, loop, std::move(onComplete));
}

TweenId Tween::scaleTo(GameObject& object, Vec3 scale, float seconds, Ease ease, LoopType loop,
                       std::function<void()> onComplete) {
    if (!std::isfinite(scale.x) || !std::isfinite(scale.y) || !std::isfinite(scale.z)) return 0;
    return object.scene().system<TweenSystem>().add(object, TweenSystem::Property::Scale, scale, seconds, ease,
                                                    loop, std::move(onComplete));
}

// All systems draw ids from one counter, so the first hit is the only one.
void Tween::kill(TweenId id) {
    for (TweenSystem* s : TweenSystem::all())
        if (s->kill(id)) return;
}

void Tween::killAll(GameObject& object) {
    for (TweenSystem* s : TweenSystem::all()) s->killAll(object);
}

bool Tween::running(TweenId id) {
    for (TweenSystem* s : TweenSystem::all())
        if (s->running(id)) return true;
    return false;
}

float Tween::ease(Ease e, float t) {
    if (!(t > 0)) return 0;  // also NaN
    if (t >= 1) return 1;
    constexpr float pi = std::numbers::pi_v<float>;
    switch (e) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * pi / 2);
        case Ease::OutSine: return std::sin(t * pi / 2);
        case Ease::InOutSine: return -(std::cos(pi * t) - 1) / 2;
        // Two parabolas that meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - (-2 * t + 2) * (-2 * t + 2) / 2;
        case Ease::OutBack: {
            // Runs past the end and comes back: t = 0.5 gives about 1.09.
            constexpr float c1 = 1.70158f, c3 = c1 + 1;
            const float u = t - 1;
            return 1 + c3 * u * u * u + c1 * u * u;
        }
    }
    return t;
}

}  // namespace engine
