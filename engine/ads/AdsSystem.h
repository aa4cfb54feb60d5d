#pragma once
// Runs the advert services once a frame (AdsControl::update) from the kept scene.
#include "engine/core/SceneSystem.h"

namespace engine {

class Scene;

class AdsSystem : public SceneSystem {
public:
    explicit AdsSystem(Scene&) {}
    void afterLateUpdate() override;
};

}  // namespace engine
