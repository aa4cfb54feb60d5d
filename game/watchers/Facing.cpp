/*
 * Turns a transform toward a point, at once or by a fraction, with headingTo deciding for both
 * whether there is a direction to turn to.
 */
#include "game/watchers/Facing.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace game {

bool Facing::headingTo(const engine::Vec3& from, const engine::Vec3& to, engine::Quat& out) {
    engine::Vec3 d = to - from;
    // Flattened before the length test, so a target straight overhead counts as having no heading.
    // On false, out is left unwritten.
    d.y = 0;
    if (!std::isfinite(d.x) || !std::isfinite(d.z) || glm::length(d) < kEpsilon) return false;
    out = engine::math::lookRotation(d, engine::math::kUp);
    return true;
}

void Facing::smoothToward(engine::Transform& t, const engine::Vec3& target, float fraction) {
    engine::Quat heading;
    if (!headingTo(t.position(), target, heading)) return;
    // A NaN fraction would otherwise spread into the stored rotation.
    if (!std::isfinite(fraction)) return;
    t.setRotation(engine::math::slerp(t.rotation(), heading, fraction));
}

void Facing::face(engine::Transform& t, const engine::Vec3& target) {
    engine::Quat heading;
    if (headingTo(t.position(), target, heading)) t.setRotation(heading);
}

}  // namespace game
