/*
 * Provides rotation, movement and scalar helpers on top of glm. toEuler reads its angles from
 * matrix cells that follow from the product in fromEuler, so the two must keep the same rotation
 * order. Inputs without a usable direction get a fixed fallback instead of NaN.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::math {

Quat fromEuler(const Vec3& d) {
    const Vec3 r = glm::radians(d);
    const Quat qy = glm::angleAxis(r.y, kUp);
    const Quat qx = glm::angleAxis(r.x, kRight);
    const Quat qz = glm::angleAxis(r.z, kForward);
    return glm::normalize(qy * qx * qz);
}

namespace {
float wrap360(float deg) {
    float v = std::fmod(deg, 360.0f);
    // fmod keeps the sign of its input: -30 stays -30 and becomes 330 here.
    if (v < 0) v += 360.0f;
    // Rounding noise just below zero would otherwise read as almost a full turn.
    if (v >= 360.0f - 1e-4f) v = 0.0f;
    return v;
}
}  // namespace

Vec3 toEuler(const Quat& q) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // glm indexes by column first, so this swaps to row and column.
    auto M = [&](int r, int c) { return m[c][r]; };
    // Rounding can push the sine past 1, where asin returns NaN.
    const float sx = std::clamp(-M(1, 2), -1.0f, 1.0f);
    float x = std::asin(sx), y, z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(M(0, 2), M(2, 2));
        z = std::atan2(M(1, 0), M(1, 1));
    } else {
        // At a pitch of 90 degrees up or down, yaw and roll turn about the same axis. Roll is set
        // to 0 and yaw takes the whole turn.
        y = std::atan2(-M(2, 0), M(0, 0));
        z = 0;
    }
    return {wrap360(glm::degrees(x)), wrap360(glm::degrees(y)), wrap360(glm::degrees(z))};
}

Quat lookRotation(const Vec3& forward, const Vec3& up) {
    if (glm::length(forward) < 1e-6f) return Quat(1, 0, 0, 0);
    const Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    // With up parallel to forward the cross product vanishes, so another axis that is not parallel
    // takes its place.
    if (glm::length(r) < 1e-6f) r = glm::cross(std::abs(f.y) < 0.9f ? kUp : kForward, f);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

Quat slerp(const Quat& a, const Quat& b, float t) { return glm::slerp(a, b, std::clamp(t, 0.0f, 1.0f)); }

float angle(const Quat& a, const Quat& b) {
    // q and -q are the same rotation, hence the absolute value.
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return glm::degrees(2.0f * std::acos(d));
}

Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float a = angle(from, to);
    if (a < 1e-4f) return to;
    // With 90 degrees to go and a limit of 30, the fraction is 1/3.
    return glm::slerp(from, to, std::min(1.0f, maxDegrees / a));
}

Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDistance) {
    const Vec3 d = target - current;
    const float len = glm::length(d);
    if (len <= maxDistance || len < 1e-9f) return target;
    return current + d / len * maxDistance;
}

float repeat(float t, float length) {
    // Written as a negation so that a NaN length also returns 0.
    if (!(length > 0)) return 0;
    // floor makes negative input wrap upwards: repeat(-1, 3) is -1 + 3 = 2.
    return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}
float lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
float distance(const Vec3& a, const Vec3& b) { return glm::length(a - b); }

int saturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace engine::math
