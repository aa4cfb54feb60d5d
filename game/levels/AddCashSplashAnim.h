#pragma once
// One "+N" cash splash: flies to the cash counter in 1 s and removes itself 1.02 s after it first
// became active.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class AddCashSplashAnim : public engine::Component {
    TT_COMPONENT(AddCashSplashAnim)
public:
    static constexpr float FlightSeconds = 1.0f;
    static constexpr float LifeSeconds = 1.02f;

    engine::Ref<engine::GameObject> pos;  // the on-screen element the splash flies to

    // Moves the splash to the x and y of `pos` (z unchanged) in 1 s, ease-in-out sine, no loop.
    void Aimate();
    // Removes the splash; called by name after 1.02 s of game time.
    void DestroyThis();

    void Start() override;
    void reflect(engine::Reflector& r) override;
};

}  // namespace game
