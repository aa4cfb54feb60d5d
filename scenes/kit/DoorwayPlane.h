#pragma once
// On a house's main door: the plane of its doorway, so that what speaks of the door can tell on
// which side of it the player stands (the street's side is the one the day starts on).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace scenes::kit {

class DoorwayPlane : public engine::Component {
    TT_COMPONENT(DoorwayPlane)
public:
    engine::Vec3 sill{0, 0, 0};    // the middle of the doorway at floor level (world)
    engine::Vec3 across{0, 0, 1};  // across the wall (world), either way

    // True when `a` and `b` stand on the same side of the doorway (a point in its plane counts
    // as on the side of `b`).
    bool sameSide(engine::Vec3 a, engine::Vec3 b) const;

    void reflect(engine::Reflector& r) override;
};

}  // namespace scenes::kit
