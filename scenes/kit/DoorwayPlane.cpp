/*
 * Compares the signed horizontal distances of two points from a doorway's plane to tell whether
 * they are on the same side.
 */
#include "scenes/kit/DoorwayPlane.h"

#include "engine/core/Reflection.h"

namespace scenes::kit {

namespace {
float side(engine::Vec3 p, engine::Vec3 sill, engine::Vec3 across) {
    return (p.x - sill.x) * across.x + (p.z - sill.z) * across.z;
}
}  // namespace

bool DoorwayPlane::sameSide(engine::Vec3 a, engine::Vec3 b) const {
    const float sa = side(a, sill, across);
    const float sb = side(b, sill, across);
    // The test isn't symmetric: a in the plane gives true at once, while b in the plane counts as
    // on the negative side.
    return sa == 0.0f || (sa > 0.0f) == (sb > 0.0f);
}

void DoorwayPlane::reflect(engine::Reflector& r) {
    r.field("sill", sill);
    r.field("across", across);
}

}  // namespace scenes::kit
