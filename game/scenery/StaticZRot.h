#pragma once
// Holds an object level: its roll is always cleared and its pitch kept between `minAngle` and
// `maxAngle` degrees (a pitch of 350 counts as -10).
#include "engine/core/Component.h"

namespace game {

class StaticZRot : public engine::Component {
    TT_COMPONENT(StaticZRot)
public:
    float maxAngle = 20.0f;
    float minAngle = -20.0f;

    // The angle modulo 360 with its sign kept, less 360 when that is above 180.
    static float WrapAngle(float angle);

    void Update() override;
    void reflect(engine::Reflector& r) override;
};

}  // namespace game
