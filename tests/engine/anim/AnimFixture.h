#pragma once
// A fresh engine per case, a fixture scene built by the case, and frames of an exact binary step
// (1/8 s) so times add up without rounding.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace animtest {

constexpr float kStep = 0.125f;

class AnimTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::reset();
        engine::Log::clear();
    }
    void TearDown() override { engine::Engine::reset(); }
    engine::Scene& fixture(const std::function<void(engine::Scene&)>& build) {
        return engine::Engine::get().loadFixture(build);
    }
    void frames(int n, float step = kStep) { engine::Engine::get().runFrames(n, step); }
};

inline void expectNear(const engine::Vec3& a, const engine::Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace animtest
