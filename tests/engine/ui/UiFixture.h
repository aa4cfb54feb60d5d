#pragma once
// A fresh engine with an empty fixture scene, and helpers to put canvas elements in it.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace testutil {

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::reset();
        engine::Log::clear();
        scene = &engine::Engine::get().loadFixture([](engine::Scene&) {});
    }
    void TearDown() override { engine::Engine::reset(); }

    engine::GameObject& canvas(std::string name = "Canvas", int sortOrder = 0) {
        engine::GameObject& g = scene->createObject(std::move(name));
        g.addComponent<engine::Canvas>().sortOrder = sortOrder;
        return g;
    }
    // An element with its bottom-left corner at (x, y) when its parent is the whole canvas.
    engine::GameObject& element(engine::GameObject& parent, std::string name, float x, float y, float w, float h) {
        engine::GameObject& g = scene->createObject(std::move(name), &parent);
        auto& r = g.addComponent<engine::UiRect>();
        r.anchorMin = r.anchorMax = {0, 0};
        r.pivot = {0, 0};
        r.position = {x, y};
        r.size = {w, h};
        return g;
    }
    void frames(int n, float step = 1.0f / 64) { engine::Engine::get().runFrames(n, step); }

    engine::Scene* scene = nullptr;
};

}  // namespace testutil
