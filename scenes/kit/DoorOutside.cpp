/*
 * Tells whether a point is on the outward side of a doorway from the sign of a horizontal dot
 * product; height is ignored, and a point exactly in the plane counts as outside.
 */
#include "scenes/kit/DoorOutside.h"

#include "engine/core/Reflection.h"

namespace scenes::kit {

bool DoorOutside::outside(engine::Vec3 point) const {
    const engine::Vec3 d = point - sill;
    return d.x * outward.x + d.z * outward.z >= 0.0f;
}

void DoorOutside::reflect(engine::Reflector& r) {
    r.field("sill", sill);
    r.field("outward", outward);
}

}  // namespace scenes::kit
