/*
 * Flies a cash splash to its target with a tween and destroys it on a separate timer. Start arms
 * the removal by itself, while Aimate has to be called from outside, after pos and the splash's
 * parent are set.
 */
#include "game/levels/AddCashSplashAnim.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiRect.h"

namespace game {

// Nothing links this to the end of the tween: 1.02 s of life against a 1 s flight leaves about
// 0.02 s to spare, so a longer flight needs a longer life.
void AddCashSplashAnim::Start() { invoke("DestroyThis", LifeSeconds); }

void AddCashSplashAnim::Aimate() {
    if (!pos) {
        engine::Log::info("AddCashSplashAnim: no pos to fly to");
        return;
    }
    engine::GameObject& self = gameObject();
    // The tween moves a canvas element's anchored position, or else the local position: turn the
    // target's place into the splash's own terms.
    engine::Vec2 target;
    auto* ownRect = self.getComponent<engine::UiRect>();
    auto* targetRect = pos->getComponent<engine::UiRect>();
    if (ownRect && targetRect) {
        target = ownRect->anchoredPositionAt(targetRect->pivotPoint());
    } else {
        const engine::Vec3 world = pos->transform().position();
        engine::Vec3 goal{world.x, world.y, self.transform().position().z};
        // Without a parent, local and world positions are the same and goal stays as it is.
        if (engine::Transform* parent = self.transform().parent()) goal = parent->inverseTransformPoint(goal);
        target = {goal.x, goal.y};
    }
    engine::Tween::moveTo(self, target, FlightSeconds, engine::Ease::InOutSine, engine::LoopType::None);
}

void AddCashSplashAnim::DestroyThis() { gameObject().scene().destroy(gameObject()); }

void AddCashSplashAnim::reflect(engine::Reflector& r) {
    r.field("pos", pos);
    r.operation("Aimate", [this] { Aimate(); });
    r.operation("DestroyThis", [this] { DestroyThis(); });
}

}  // namespace game
