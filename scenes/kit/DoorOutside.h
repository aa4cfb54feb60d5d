#pragma once
// On a house's main door: which side of it is the street's, as the door's builder laid it out (the
// side its step, mat and canopy are on), so that what speaks of the door can tell coming in from
// going out.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace scenes::kit {

class DoorOutside : public engine::Component {
    TT_COMPONENT(DoorOutside)
public:
    engine::Vec3 sill{0, 0, 0};     // the middle of the doorway at floor level (world)
    engine::Vec3 outward{0, 0, 1};  // across the wall, towards the street (world)

    // True when `point` stands on the street's side of the doorway.
    bool outside(engine::Vec3 point) const;

    void reflect(engine::Reflector& r) override;
};

}  // namespace scenes::kit
