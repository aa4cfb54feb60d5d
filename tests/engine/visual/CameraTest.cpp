/*
 * Follows which camera the engine reports as the main one while cameras are switched off,
 * disabled, destroyed and unloaded. A single test carries two cameras through these changes in
 * order, each step starting from the state the last one left.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/visual/Camera.h"

using namespace engine;

namespace {
struct CameraTest : ::testing::Test {
    void SetUp() override { Engine::reset(); }
    void TearDown() override { Engine::reset(); }
};
}  // namespace

TEST_F(CameraTest, MainCameraFollowsActivationDestructionAndSceneLoads) {
    Camera* side = nullptr;
    Camera* eyes = nullptr;
    GameObject* eyesObject = nullptr;
    // The camera not marked as main is created first, so picking simply the first active camera
    // would fail the first check.
    Engine::get().loadFixture([&](Scene& s) {
        side = &s.createObject("Side").addComponent<Camera>();
        side->isMain = false;
        eyesObject = &s.createObject("Eyes");
        eyes = &eyesObject->addComponent<Camera>();
    });
    EXPECT_EQ(Camera::main(), eyes);

    eyesObject->setActive(false);
    EXPECT_EQ(Camera::main(), side) << "with no main camera active the first active one serves";
    eyesObject->setActive(true);
    EXPECT_EQ(Camera::main(), eyes);

    eyes->setEnabled(false);
    EXPECT_EQ(Camera::main(), side);
    eyes->setEnabled(true);

    Engine::get().activeScene().destroy(*eyesObject);
    EXPECT_EQ(Camera::main(), eyes) << "destroying takes effect at the end of the frame";
    // Ending the frame carries out the destruction; from here on the test no longer uses the
    // pointers to the destroyed object and its camera.
    Engine::get().tick(1 / 60.f);
    EXPECT_EQ(Camera::main(), side);

    Engine::get().loadFixture([](Scene&) {});
    EXPECT_EQ(Camera::main(), nullptr) << "an unloaded scene leaves no camera behind";
}
