// Angle conventions: Euler angles read back in 0..360, lookRotation, clamped slerp.
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {

// Compares each component with an absolute tolerance, so the vectors' lengths don't loosen the
// check.
void expectVecNear(const Vec3& a, const Vec3& b, float tol) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST(MathTest, EulerAnglesReadBackBetweenZeroAnd360) {
    struct Case {
        Vec3 in, out;
    };
    // Each triple goes to a quaternion and back: -90 returns as 270, 720 + 45 as 45, and 360 as 0.
    // The pitches stay clear of 90 degrees, where yaw and roll can no longer be told apart.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},         {{0, -90, 0}, {0, 270, 0}},     {{-30, 0, 0}, {330, 0, 0}},
        {{0, 0, -10}, {0, 0, 350}},     {{30, 200, 10}, {30, 200, 10}}, {{0, 360, 0}, {0, 0, 0}},
        {{0, 720 + 45, 0}, {0, 45, 0}}, {{20, -45, 5}, {20, 315, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << " " << c.in.y << " " << c.in.z);
        const Vec3 e = math::toEuler(math::fromEuler(c.in));
        for (int i = 0; i < 3; ++i) {
            // The range is half open: 0 is allowed, but a full turn must read as 0 and not as 360.
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
        }
        expectVecNear(e, c.out, 1e-2f);
    }
}

TEST(MathTest, EulerOrderIsYawThenPitch) {
    // Yaw 90 turns forward onto +X; pitch 90 (about X) turns forward down.
    expectVecNear(math::fromEuler({0, 90, 0}) * math::kForward, {1, 0, 0}, 1e-5f);
    expectVecNear(math::fromEuler({90, 0, 0}) * math::kForward, {0, -1, 0}, 1e-5f);
    // Pitch acts first: it tips forward to (0, -0.7071, 0.7071), then yaw turns the +Z part onto
    // +X. The other way round, forward would already lie on the X axis and pitch would leave it at
    // (1, 0, 0).
    expectVecNear(math::fromEuler({45, 90, 0}) * math::kForward, {0.7071f, -0.7071f, 0}, 1e-4f);
    // Straight down keeps a meaningful yaw.
    const Vec3 e = math::toEuler(math::fromEuler({90, 30, 0}));
    // At pitch 90 many yaw and roll pairs describe the same rotation, so the turned right vectors
    // are compared instead of the angles.
    expectVecNear(math::fromEuler(e) * math::kRight, math::fromEuler({90, 30, 0}) * math::kRight, 1e-3f);
}

TEST(MathTest, LookRotationTurnsForwardOntoTheDirection) {
    // Includes directions that aren't unit length and ones straight up, straight down and almost
    // up, where a cross product with the up vector gives zero or nearly zero.
    const Vec3 dirs[] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {3, 4, -5}, {0, 1, 0}, {0, -2, 0}, {1e-3f, 1, 0}};
    for (const Vec3& d : dirs) {
        SCOPED_TRACE(testing::Message() << d.x << " " << d.y << " " << d.z);
        const Quat q = math::lookRotation(d);
        expectVecNear(q * math::kForward, glm::normalize(d), 1e-4f);
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
    }
    // Level directions keep the up vector up.
    expectVecNear(math::lookRotation({5, 0, 1}) * math::kUp, math::kUp, 1e-5f);
    // No direction: identity.
    EXPECT_EQ(math::lookRotation({0, 0, 0}), Quat(1, 0, 0, 0));
}

TEST(MathTest, SlerpClampsItsFraction) {
    const Quat a = math::fromEuler({0, 0, 0});
    const Quat b = math::fromEuler({0, 90, 0});
    // The fraction 2 is held at 1 and -1 at 0, so both stop at an end. Half of the 90 degree turn
    // is 45, as angle() returns degrees.
    EXPECT_NEAR(math::angle(math::slerp(a, b, 2.0f), b), 0.0f, 1e-2f);
    EXPECT_NEAR(math::angle(math::slerp(a, b, -1.0f), a), 0.0f, 1e-2f);
    EXPECT_NEAR(math::angle(math::slerp(a, b, 0.5f), a), 45.0f, 1e-2f);
}

TEST(MathTest, SmallHelpers) {
    // A step of 3 covers part of a distance of 10, but must not overshoot a target that is only 1
    // away.
    expectVecNear(math::moveTowards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0}, 1e-6f);
    expectVecNear(math::moveTowards({0, 0, 0}, {1, 0, 0}, 3), {1, 0, 0}, 1e-6f);
    // 7.5 minus two lengths of 3 leaves 1.5. A negative input wraps upwards, -1 + 3 = 2, where
    // fmod would keep the sign.
    EXPECT_FLOAT_EQ(math::repeat(7.5f, 3), 1.5f);
    EXPECT_FLOAT_EQ(math::repeat(-1, 3), 2);
    EXPECT_FLOAT_EQ(math::repeat(5, 0), 0);  // no length: no crash, no NaN
    // The fraction 1.5 is clamped to 1, so the result stops at the end value.
    EXPECT_FLOAT_EQ(math::lerp(0, 10, 1.5f), 10);
    const Quat from = math::fromEuler({0, 0, 0});
    const Quat to = math::fromEuler({0, 90, 0});
    // The 90 degree turn is longer than the limit, so the result lies exactly 30 degrees along it.
    EXPECT_NEAR(math::angle(math::rotateTowards(from, to, 30), from), 30, 1e-2f);
}

}  // namespace
