/*
 * Prepares and drives the menu scene for the tests built on it. SetUp clears engine, store and log
 * and pins the clock; openMenu() then builds the scene and runs two frames, and frames() moves it
 * on. Saved values that the menu reads at start-up must therefore be written before openMenu().
 */
#pragma once
// The real menu scene on a fresh engine, an empty store and a wall clock that stands still until
// moved; frames of 1/60 s.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "engine/store/StoredTime.h"
#include "scenes/menu/MainMenu.h"

namespace menutest {

using namespace engine;

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::reset();
        Prefs::deleteAll();
        Log::clear();
        const auto start = *StoredTime::parse("2026-06-01 12:00:00");
        Time::setWallClock([start] { return start; });
    }
    void TearDown() override {
        Engine::reset();
        Prefs::deleteAll();
        Time::useSystemWallClock();
    }
    static void openMenu() {
        Engine::get().loadFixture(scenes::MainMenu::build, 0, "MainMenu");
        frames(2);
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) Engine::get().tick(1.0f / 60.0f);
    }
    template <class T>
    static T& only() {
        T* t = scene::findObjectOfType<T>();
        EXPECT_NE(t, nullptr);
        return *t;
    }
    // Gives text in the stored format, so it can be compared with saved times directly; it stays
    // the same until a test moves the clock.
    static std::string now() { return StoredTime::format(Time::now()); }
    static std::string hoursAgo(int h) { return StoredTime::format(Time::now() - std::chrono::hours(h)); }
};

}  // namespace menutest
