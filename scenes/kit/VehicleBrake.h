#pragma once
// Beside a street vehicle's Vehicle: when the vehicle runs into the player it stops dead where it
// is (its Vehicle switched off), so it never drives on through him and his eyes.
#include "engine/core/Component.h"

namespace scenes::kit {

class VehicleBrake : public engine::Component {
    TT_COMPONENT(VehicleBrake)
public:
    bool halted = false;

    void OnTriggerEnter(engine::Collider& other) override;
    void reflect(engine::Reflector& r) override;
};

}  // namespace scenes::kit
