#pragma once
// A fresh engine per case, a scene with one sound source, frames of an exact binary step, and
// clips of a chosen length with constant samples (easy to follow through the mixer).
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace audiotest {

constexpr float kStep = 0.125f;

inline engine::AudioClipPtr constantClip(float seconds, float value = 0.5f, std::string name = "test") {
    auto c = std::make_shared<engine::AudioClip>();
    c->name = std::move(name);
    c->length = seconds;
    c->samples.assign(static_cast<std::size_t>(seconds * c->sampleRate), value);
    return c;
}

class AudioTest : public ::testing::Test {
protected:
    engine::AudioSource* source = nullptr;
    engine::GameObject* object = nullptr;
    void SetUp() override {
        engine::Engine::reset();
        engine::Log::clear();
        engine::Engine::get().loadFixture([&](engine::Scene& s) {
            object = &s.createObject("Speaker");
            source = &object->addComponent<engine::AudioSource>();
            source->clip = constantClip(1.0f);
        });
    }
    void TearDown() override { engine::Engine::reset(); }
    void frames(int n, float step = kStep) { engine::Engine::get().runFrames(n, step); }
};

}  // namespace audiotest
