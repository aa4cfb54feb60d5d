#pragma once
// A shine picture that spins about its own forward axis, `speed` degrees a second of game time.
#include "engine/core/Component.h"

namespace game {

class ShineRotation : public engine::Component {
    TT_COMPONENT(ShineRotation)
public:
    float speed = 20.0f;

    void Update() override;
    void reflect(engine::Reflector& r) override;
};

}  // namespace game
