// The player's eyes and body: no wall, door, stair or vehicle that the body keeps out can come
// closer to the camera than its near plane, even on a phone's wide screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/visual/Camera.h"
#include "scenes/kit/PlayerRig.h"

using namespace engine;

TEST(PlayerRig, TheNearPlaneStaysInsideTheBodysCollisionRadius) {
    Engine::reset();
    scenes::kit::PlayerRig rig;
    Engine::get().loadFixture([&](Scene& s) { rig = scenes::kit::PlayerRig::build(s, {0, 0, 0}, 0); });
    const auto* capsule = rig.body->getComponent<CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    const float eyes = rig.eyes->transform().localPosition().y;
    // The eyes sit on the body's axis, below the top of the capsule: what the body keeps out is
    // at least this far from them.
    const float headroom = capsule->center.y + capsule->height * 0.5f - eyes;
    ASSERT_GT(headroom, 0.0f);
    const float clearance = std::min(capsule->radius, headroom);
    const float halfV = glm::radians(rig.camera->fieldOfView * 0.5f);
    for (float aspect : {16.0f / 9.0f, 19.5f / 9.0f}) {
        const float h = rig.camera->nearClip * std::tan(halfV), w = h * aspect;
        const float corner = std::sqrt(rig.camera->nearClip * rig.camera->nearClip + h * h + w * w);
        EXPECT_LT(corner, clearance) << aspect;  // the near plane's corners, from the eyes
    }
    Engine::reset();
}
