/*
 * Drives an on-screen stick and checks the three things that come out of it: the clamped axis
 * values, the motion of a target body, and the move and end events. The fixture wires one stick to
 * one body and records events by name in a list, so the tests can check both their number and
 * their order. Input is held between frames until it is changed or released, and the body moves
 * only as frames run.
 */
#include "engine/ui/Joystick.h"

#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class JoystickTest : public testutil::UiTest {
protected:
    void SetUp() override {
        // The base set-up must run first: it creates the scene that the body and the canvas are
        // put in.
        UiTest::SetUp();
        body = &scene->createObject("Player");
        GameObject& root = canvas();
        stick = &element(root, "Joystick", 0, 0, 200, 200).addComponent<Joystick>();
        stick->target = Ref<GameObject>(*body);
        stick->onMove.push_back({.callback = [this] { events.push_back("move"); }});
        stick->onMoveEnd.push_back({.callback = [this] { events.push_back("end"); }});
    }
    GameObject* body = nullptr;
    Joystick* stick = nullptr;
    std::vector<std::string> events;
};

TEST_F(JoystickTest, InputIsClampedToTheUnitCircle) {
    // The input has length 5, so it is scaled down to 3/5 and 4/5 and keeps its direction.
    stick->setInput(3, 4);
    EXPECT_NEAR(stick->horizontal(), 0.6f, 1e-6f);
    EXPECT_NEAR(stick->vertical(), 0.8f, 1e-6f);
    stick->setInput(NAN, 0.5f);
    EXPECT_EQ(stick->horizontal(), 0.0f);
    // The centre is at (100, 100) and half the width is 100, so this point is one full unit to the
    // right.
    stick->dragTo(200, 100);  // the right edge of its 200x200 rectangle
    EXPECT_NEAR(stick->horizontal(), 1.0f, 1e-6f);
    EXPECT_NEAR(stick->vertical(), 0.0f, 1e-6f);
}

TEST_F(JoystickTest, TheForwardSpeedSetsHowFarTheBodyGoesInASecondAlongItsLevelForward) {
    for (float speed : {2.0f, 3.0f}) {
        SCOPED_TRACE(speed);
        body->transform().setPosition({0, 0, 0});
        // Facing +x and looking down: the move stays level and at full speed.
        body->transform().setEulerAngles({30, 90, 0});
        stick->forwardSpeed = speed;
        stick->setInput(0, 1);
        // 64 frames of 1/64 s make exactly one second, so the distance covered equals the speed.
        frames(64);
        const Vec3 p = body->transform().position();
        EXPECT_NEAR(p.x, speed, 1e-3f);
        EXPECT_NEAR(p.y, 0, 1e-4f);
        EXPECT_NEAR(p.z, 0, 1e-3f);
    }
    // The stick is never released between the two passes, so the second push adds no event.
    EXPECT_EQ(events, std::vector<std::string>{"move"});
}

TEST_F(JoystickTest, MoveEventsFireOnceAtLeavingAndReenteringTheDeadZone) {
    stick->setInput(0.05f, 0);  // inside the dead zone: no move
    frames(3);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(body->transform().position(), Vec3(0));
    stick->setInput(0.5f, 0);
    frames(3);
    // Still outside the dead zone, so this change of input must not fire a second move.
    stick->setInput(0.9f, 0.1f);
    frames(3);
    stick->release();
    frames(3);
    EXPECT_EQ(events, (std::vector<std::string>{"move", "end"}));
}

TEST_F(JoystickTest, DeactivatingReleasesTheStickAndStopsTheBody) {
    auto& rb = body->addComponent<Rigidbody>();
    rb.useGravity = false;
    stick->forwardSpeed = 3;
    stick->setInput(0, 1);
    frames(65);  // the velocity set in one frame moves the body from the next
    EXPECT_NEAR(glm::length(rb.velocity()), 3.0f, 1e-3f);
    EXPECT_NEAR(body->transform().position().z, 3.0f, 0.1f);

    stick->gameObject().setActive(false);
    // No frame has run since the switch-off, so the end event and the zero velocity must come from
    // the deactivation itself.
    EXPECT_EQ(events, (std::vector<std::string>{"move", "end"}));
    EXPECT_FALSE(stick->moving());
    EXPECT_EQ(stick->vertical(), 0.0f);
    EXPECT_NEAR(glm::length(rb.velocity()), 0.0f, 1e-4f);
    const float z = body->transform().position().z;
    frames(30);
    EXPECT_NEAR(body->transform().position().z, z, 1e-3f);

    // Switched on again it stands still until it is pushed.
    stick->gameObject().setActive(true);
    frames(5);
    EXPECT_EQ(events.size(), 2u);
}

}  // namespace
