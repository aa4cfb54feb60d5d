#pragma once
// Drives a vehicle along a straight stretch of street, from `from` to `to`, at `speed` metres a
// second of game time, facing the way it goes; after the far end it waits `gap` seconds out of
// sight and starts again from `from`. `travelled` (metres since the start of the round) may be set
// to put the vehicle anywhere on its way. The vehicle's body is kinematic, so it follows. A
// vehicle that runs into the player stops dead where it is (`halted`), so it never drives on
// through him and his eyes.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace scenes::kit {

class VehicleMover : public engine::Component {
    TT_COMPONENT(VehicleMover)
public:
    engine::Vec3 from{-40, 0, 0};
    engine::Vec3 to{40, 0, 0};
    float speed = 8.0f;
    float gap = 2.0f;
    float travelled = 0.0f;
    bool halted = false;

    // Where the vehicle stands after `metres` into a round.
    engine::Vec3 positionAt(float metres) const;
    float roundLength() const;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void reflect(engine::Reflector& r) override;

private:
    void place();
};

}  // namespace scenes::kit
