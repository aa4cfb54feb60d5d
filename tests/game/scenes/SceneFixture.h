#pragma once
// Shared by the scene tests: a fresh engine with the game's scenes registered and an empty
// saved state per case, and a few helpers to stand the player somewhere and run frames.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "scenes/BuildList.h"

namespace scenetest {

using namespace engine;

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::reset();
        Prefs::deleteAll();
        Log::clear();
        scenes::registerAll(Engine::get());
    }
    void TearDown() override {
        Engine::reset();
        Prefs::deleteAll();
    }

    static int indexOf(const std::string& name) {
        auto index = Engine::get().indexOfScene(name);
        EXPECT_TRUE(index.has_value()) << "no scene named " << name;
        return index.value_or(-1);
    }
    static Scene& load(const std::string& name) {
        EXPECT_TRUE(Engine::get().loadSceneNow(indexOf(name)));
        return Engine::get().activeScene();
    }
    static void frames(int n) { Engine::get().runFrames(n, 1.0f / 60.0f); }
    static GameObject& object(const std::string& name) {
        GameObject* g = Engine::get().activeScene().findAny(name);
        if (!g) ADD_FAILURE() << "no object named " << name;
        return *g;
    }
};

}  // namespace scenetest
