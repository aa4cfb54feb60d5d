#pragma once
// Shared fixture of the level-outcome tests: a fresh engine, an empty store and a clear log per
// case, frames of 1/60 s, and small helpers to make the scene objects the components point at.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "game/player/GameManager.h"

namespace levelstest {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;

// A clip long enough that every one-shot played on it is still sounding when counted.
inline AudioClipPtr longClip(const std::string& name) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->length = 1000.0f;
    return c;
}

inline Text& text(Scene& s, const std::string& name, GameObject* parent = nullptr) {
    return s.createObject(name, parent).addComponent<Text>();
}

inline GameObject& hidden(Scene& s, const std::string& name) {
    GameObject& g = s.createObject(name);
    g.setActive(false);
    return g;
}

class LevelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::reset();
        Prefs::deleteAll();
        Log::clear();
    }
    void TearDown() override {
        Engine::reset();
        Prefs::deleteAll();
    }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) Engine::get().tick(kFrame);
    }
    // Runs frames until at least `seconds` of real time have passed.
    static void realSeconds(double seconds) {
        const double end = Time::unscaledTime() + seconds - 1e-9;
        while (Time::unscaledTime() < end) Engine::get().tick(kFrame);
    }
};

}  // namespace levelstest
