/*
 * Inline helpers that copy vectors, quaternions and poses across the boundary between the two
 * maths libraries, and test engine values for NaN and infinity.
 */
#pragma once
// Conversions between the engine's maths types and Bullet's (private to the physics module).
#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "engine/core/Math.h"

namespace engine::bullet {

inline btVector3 toBt(const Vec3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 toVec3(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// The engine's constructor takes w first while btQuaternion takes it last, so the two directions
// list the components in different orders.
inline Quat toQuat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform toBt(const Vec3& p, const Quat& q) { return btTransform(toBt(q), toBt(p)); }

inline bool finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool finite(const Quat& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}
inline bool finite(float f) { return std::isfinite(f); }

}  // namespace engine::bullet
