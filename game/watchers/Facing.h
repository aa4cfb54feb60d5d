#pragma once
// How the watchers turn: a standing figure turns about the vertical only, and a direction too
// short to read (on arrival, or a single waypoint) keeps the rotation it has, so nothing ever
// turns toward a zero vector.
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace game {

class Facing {
public:
    // Below this length a direction has no heading.
    static constexpr float kEpsilon = 1e-4f;

    // The rotation that looks from `from` toward `to` about the vertical, or nothing when the two
    // stand (nearly) on one spot.
    static bool headingTo(const engine::Vec3& from, const engine::Vec3& to, engine::Quat& out);
    // Spherical step from the current rotation toward the heading by `fraction` (clamped to 0..1).
    static void smoothToward(engine::Transform& t, const engine::Vec3& target, float fraction);
    // At once.
    static void face(engine::Transform& t, const engine::Vec3& target);
};

}  // namespace game
