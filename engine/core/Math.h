#pragma once
// Maths conventions: +Y up, +Z forward, +X right; Euler angles in degrees (yaw about Y, pitch
// about X, roll about Z), applied roll, then pitch, then yaw.
#define GLM_FORCE_SILENT_WARNINGS
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    static Color rgb(unsigned hex, float alpha = 1.0f) {
        return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, alpha};
    }
    friend bool operator==(const Color&, const Color&) = default;
};

namespace math {
constexpr Vec3 kForward{0, 0, 1};
constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kRight{1, 0, 0};

Quat fromEuler(const Vec3& degrees);
// Euler angles of a rotation, each in [0, 360).
Vec3 toEuler(const Quat& q);
// The rotation that turns +Z onto `forward` with +Y as near `up` as possible.
Quat lookRotation(const Vec3& forward, const Vec3& up = kUp);
// Spherical interpolation with the fraction clamped to 0..1.
Quat slerp(const Quat& a, const Quat& b, float t);
Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees);
float angle(const Quat& a, const Quat& b);  // degrees
Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDistance);
float repeat(float t, float length);
float lerp(float a, float b, float t);  // clamped
float distance(const Vec3& a, const Vec3& b);
// a + b held at the 32-bit limits instead of overflowing (saved counters, run totals).
int saturatingAdd(int a, int b);
}  // namespace math

}  // namespace engine
