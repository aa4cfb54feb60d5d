#pragma once
// A fresh engine and advert simulation with one-second adverts; frames of a quarter second.
#include <gtest/gtest.h>

#include "engine/ads/AdsControl.h"
#include "engine/config/Settings.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"

namespace testutil {

class AdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Settings::use(engine::Settings{});
        engine::Engine::reset();
        engine::Log::clear();
        engine::AdsControl::setAdvertSeconds(1.0f);
    }
    void TearDown() override {
        engine::Settings::use(engine::Settings{});
        engine::Engine::reset();
    }
    void frames(int n, float step = 0.25f) { engine::Engine::get().runFrames(n, step); }
};

}  // namespace testutil
