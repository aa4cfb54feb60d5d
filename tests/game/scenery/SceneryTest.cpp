// The scenery movers: path followers round their waypoint loops (one waypoint, waypoints inside
// the arrival distance, smooth turning, no turn toward nothing, counts and lists a scene got
// wrong), the spinning shine and the level-holder's pitch and roll.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/scenery/Dino_MovethroughBridge.h"
#include "game/scenery/Plane_movement.h"
#include "game/scenery/ShineRotation.h"
#include "game/scenery/StaticZRot.h"
#include "game/scenery/Vehicle.h"

namespace {

using namespace engine;
using game::Path_follower;

constexpr float kFrame = 1.0f / 60.0f;

bool finite(const Quat& q) { return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z); }

class SceneryTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::reset(); }
    void TearDown() override { Engine::reset(); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) Engine::get().tick(kFrame);
    }

    // A follower of type T at `start`, facing +Z, with waypoints at `points`.
    template <class T>
    T& follower(Vec3 start, const std::vector<Vec3>& points, float speed) {
        T* out = nullptr;
        Engine::get().loadFixture([&](Scene& s) {
            GameObject& g = s.createObject("Mover");
            g.transform().setPosition(start);
            out = &g.addComponent<T>();
            out->Speed = speed;
            for (std::size_t i = 0; i < points.size(); ++i) {
                GameObject& w = s.createObject("Waypoint_" + std::to_string(i));
                w.transform().setPosition(points[i]);
                out->Dino_Path.emplace_back(&w);
            }
        });
        return *out;
    }
};

TEST_F(SceneryTest, RunsTheLoopInOrderAndHeadsFromTheLastStraightBackToTheFirst) {
    // A square of 20-unit sides at 10 units a second, each corner reached 3 units early: about 1.7 s a side.
    auto& v = follower<game::Vehicle>({0, 0, 0}, {{20, 0, 0}, {20, 0, 20}, {0, 0, 20}, {0, 0, 0}}, 10.0f);
    EXPECT_EQ(v.Count_Length, 4);
    EXPECT_EQ(v.targetIndex(), 0);
    std::vector<int> targets{0};
    float farthest = 0;
    for (int i = 0; i < 60 * 8; ++i) {
        frames(1);
        const Vec3 p = v.transform().position();
        farthest = std::max({farthest, p.x, p.z});
        if (v.targetIndex() != targets.back()) targets.push_back(v.targetIndex());
    }
    EXPECT_EQ(targets, (std::vector<int>{0, 1, 2, 3, 0}));
    EXPECT_LE(farthest, 20.0f + 1e-3f) << "overshot a waypoint";
}

TEST_F(SceneryTest, TurnsTowardTheTargetByTheFrameTime) {
    auto& p = follower<game::Plane_movement>({0, 50, 0}, {{100, 50, 0}}, 0.0f);
    frames(1);
    // A quarter turn to make, 1/60 of it made in one frame of 1/60 s.
    const float made = 90.0f - math::angle(p.transform().rotation(), math::lookRotation({1, 0, 0}));
    EXPECT_NEAR(made, 90.0f / 60.0f, 0.05f);
    frames(60 * 10);
    EXPECT_LT(math::angle(p.transform().rotation(), math::lookRotation({1, 0, 0})), 1.0f);
}

TEST_F(SceneryTest, OneWaypointIsReachedAndKeptWithTheLastHeadingAndNoNan) {
    auto& d = follower<game::Dino_MovethroughBridge>({0, 0, 0}, {{10, 0, 0}}, 5.0f);
    frames(60 * 3);
    EXPECT_EQ(d.transform().position(), Vec3(10, 0, 0));
    const Quat heading = d.transform().rotation();
    EXPECT_TRUE(finite(heading));
    for (int i = 0; i < 30; ++i) {
        frames(1);
        // The count drops to 0 and is set back to 1 in the same frame.
        EXPECT_EQ(d.Count_Length, 1);
        EXPECT_EQ(d.transform().position(), Vec3(10, 0, 0));
        EXPECT_TRUE(finite(d.transform().rotation()));
        EXPECT_LT(math::angle(d.transform().rotation(), heading), 1e-3f);
    }
}

TEST_F(SceneryTest, WaypointsInsideTheArrivalDistanceAdvanceOneAFrame) {
    auto& v = follower<game::Vehicle>({0, 0, 0}, {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}}, 0.5f);
    std::vector<int> counts;
    for (int i = 0; i < 6; ++i) {
        frames(1);
        counts.push_back(v.Count_Length);
    }
    EXPECT_EQ(counts, (std::vector<int>{2, 1, 3, 2, 1, 3}));
}

TEST_F(SceneryTest, WhatASceneGotWrongNeitherCrashesNorStopsTheLoop) {
    // No waypoints: stands still.
    auto& none = follower<game::Vehicle>({1, 2, 3}, {}, 10.0f);
    frames(5);
    EXPECT_EQ(none.transform().position(), Vec3(1, 2, 3));

    // A count set outside the loop starts it over; a negative or endless speed does not move it.
    auto& v = follower<game::Vehicle>({0, 0, 0}, {{50, 0, 0}, {50, 0, 50}}, 10.0f);
    v.Count_Length = 9;
    frames(1);
    EXPECT_EQ(v.targetIndex(), 0);
    EXPECT_GT(v.transform().position().x, 0.0f);
    for (float speed : {-10.0f, NAN, INFINITY}) {
        const Vec3 before = v.transform().position();
        v.Speed = speed;
        frames(1);
        EXPECT_EQ(v.transform().position(), before) << speed;
        EXPECT_TRUE(finite(v.transform().rotation())) << speed;
    }

    // A waypoint destroyed under it is passed over.
    v.Speed = 10.0f;
    Engine::get().activeScene().destroy(*v.Dino_Path[0]);
    frames(2);
    EXPECT_EQ(v.targetIndex(), 1);
}

TEST_F(SceneryTest, ShineSpinsAboutItsOwnForwardAxis) {
    game::ShineRotation* shine = nullptr;
    Engine::get().loadFixture([&](Scene& s) {
        GameObject& g = s.createObject("Shine");
        g.transform().setEulerAngles({0, 90, 0});
        shine = &g.addComponent<game::ShineRotation>();
    });
    frames(60);
    EXPECT_LT(glm::length(shine->transform().forward() - Vec3(1, 0, 0)), 1e-4f);
    EXPECT_NEAR(shine->transform().eulerAngles().z, 20.0f, 0.05f);
}

TEST(StaticZRotWrap, ModuloWithTheSignKeptThenDownBy360AboveHalfATurn) {
    const std::pair<float, float> cases[] = {{350, -10}, {200, -160}, {180, 180}, {10, 10},
                                             {540, 180}, {720, 0},     {-370, -10}, {-200, -200}};
    for (auto [in, out] : cases) EXPECT_FLOAT_EQ(game::StaticZRot::WrapAngle(in), out) << in;
}

TEST_F(SceneryTest, StaticZRotClearsTheRollAndHoldsThePitchBetweenItsLimits) {
    struct Case {
        Vec3 euler;
        float pitchAfter;  // as read back, 0..360
    };
    // 350 is -10 and stays; 300 is -60 and goes to -20; 40 goes to 20. The yaw is kept.
    const Case cases[] = {{{350, 30, 25}, 350}, {{10, 0, 200}, 10}, {{300, 45, 0}, 340}, {{40, 120, 10}, 20}};
    for (const Case& c : cases) {
        game::StaticZRot* z = nullptr;
        Engine::get().loadFixture([&](Scene& s) {
            GameObject& g = s.createObject("Tilted");
            g.transform().setLocalEulerAngles(c.euler);
            z = &g.addComponent<game::StaticZRot>();
        });
        frames(1);
        const Vec3 e = z->transform().localEulerAngles();
        EXPECT_NEAR(e.x, c.pitchAfter, 1e-2f) << c.euler.x;
        EXPECT_NEAR(e.y, c.euler.y, 1e-2f) << c.euler.x;
        EXPECT_NEAR(std::fmod(e.z + 180.0f, 360.0f) - 180.0f, 0.0f, 1e-2f) << c.euler.x;
    }
}

}  // namespace
