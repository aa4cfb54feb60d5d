// The player's commands: buttons, touches, what is shown, walking and looking.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scenario/ScenarioRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/visual/Camera.h"

using namespace engine;

namespace {

// Builds a small world with one object for each situation the commands can meet: a working button,
// an inactive one, a locked one, an object that is no button, and a stick that drives the player.
// Tests run script text against it and read the result.
class ScenarioInputCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::reset();
        Log::clear();
        Engine::get().loadFixture([this](Scene& s) { build(s, withBody); });
    }
    void TearDown() override { Engine::reset(); }

    // With body the player is a capsule moved by physics; without it a plain transform. Everything
    // else is the same, so that walking can be tried both ways.
    void build(Scene& s, bool body) {
        GameObject& floor = s.createObject("Floor");
        floor.transform().setPosition({0, -0.5f, 0});
        floor.addComponent<BoxCollider>().size = {100, 1, 100};

        GameObject& p = s.createObject("Player");
        p.setTag("Player");
        p.transform().setPosition({0, 1, 0});
        if (body) {
            p.addComponent<CapsuleCollider>();
            Rigidbody& rb = p.addComponent<Rigidbody>();
            rb.constraints = FreezeRotation;
        }
        GameObject& cam = s.createObject("Camera", &p);
        // Puts the eye at 1 + 0.6 = 1.6 above the ground; the look_at test places its vase by that
        // height.
        cam.transform().setLocalPosition({0, 0.6f, 0});
        cam.addComponent<Camera>();

        GameObject& vase = s.createObject("Vase");
        vase.transform().setPosition({3, 0, 4});

        GameObject& canvas = s.createObject("Canvas");
        canvas.addComponent<Canvas>();
        GameObject& pick = s.createObject("Pick_button", &canvas);
        UiRect& rect = pick.addComponent<UiRect>();
        // Measured from the canvas centre at (640, 360), so the button covers 790 to 890 across
        // and 330 to 390 down.
        rect.position = {200, 0};
        rect.size = {100, 60};
        Button& b = pick.addComponent<Button>();
        b.bind([this] { ++presses; });
        // The text sits on a child, so asking for the button's text only works if the command
        // looks below the named object.
        s.createObject("Label", &pick).addComponent<Text>().text = "Pick";

        GameObject& hidden = s.createObject("Peek_nutton", &canvas);
        hidden.addComponent<Button>();
        // The object exists but is inactive, which must be reported differently from a name that
        // is not there at all.
        hidden.setActive(false);

        GameObject& locked = s.createObject("Locked_button", &canvas);
        locked.addComponent<UiRect>().position = {-400, 0};
        // Active, so it is found, but it refuses the press.
        locked.addComponent<Button>().interactable = false;

        GameObject& stickObject = s.createObject("Joystick", &canvas);
        stickObject.addComponent<UiRect>().position = {-500, -250};
        Joystick& stick = stickObject.addComponent<Joystick>();
        stick.target = Ref<GameObject>(p);
        stick.forwardSpeed = 3;
        stick.sideSpeed = 3;
    }
    ScenarioResult run(std::string_view script) { return runner.runText(script, "input.scn"); }

    // Read while the scene is being built; a change takes effect only with the next loadFixture.
    bool withBody = true;
    int presses = 0;
    // Kept for the whole test, so a step length set in one script still holds in the next.
    ScenarioRunner runner;
};

// Both ways of pressing end in the same handler: once by name and once by the point on the screen,
// which makes two presses.
TEST_F(ScenarioInputCommandsTest, PressTapAndWhatIsShown) {
    const auto r = run(
        "frames 1\n"
        "press Pick_button\n"
        "tap 840 360\n"  // the centre of the canvas is (640, 360); the button sits 200 to the right
        "expect active Pick_button\n"
        "expect inactive Peek_nutton\n"
        "expect text Pick_button \"Pick\"\n"
        "expect text Label \"Pick\"\n");
    EXPECT_TRUE(r.passed) << r.message();
    EXPECT_EQ(presses, 2);
}

// Two kinds of failure are kept apart. When the game is not as the script wants, the result says
// what was expected and what was found. When the command itself makes no sense, through a missing
// or bad argument or an object of the wrong kind, it is a script error.
TEST_F(ScenarioInputCommandsTest, WhatTheyReportWhenTheGameDisagrees) {
    struct Case {
        const char* line;
        bool scriptError;
        const char* expected;
        const char* found;
    };
    const Case cases[] = {
        {"press Peek_nutton", false, "an active button \"Peek_nutton\"", "it is inactive"},
        {"press Nothing_here", false, "an active button \"Nothing_here\"", "no such object"},
        {"press Locked_button", false, "button \"Locked_button\" to take the press", "it is not interactable"},
        {"press Vase", true, "", ""},
        {"tap 10 10", false, "a button at (10, 10)", "nothing to tap there"},
        {"tap x 10", true, "", ""},
        {"expect active Peek_nutton", false, "Peek_nutton active", "inactive"},
        {"expect inactive Pick_button", false, "Pick_button inactive", "active"},
        {"expect active Ghost", false, "Ghost active", "no object named \"Ghost\""},
        {"expect text Pick_button \"Eat\"", false, "\"Eat\"", "\"Pick\""},
        {"expect text Vase \"x\"", true, "", ""},
        {"walk 1", true, "", ""},
        {"walk_to Ghost", true, "", ""},
        {"look left", true, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto r = run(c.line);
        EXPECT_FALSE(r.passed);
        EXPECT_EQ(r.scriptError, c.scriptError) << r.message();
        // Script errors leave both columns empty in the table, so only the flag is compared for
        // them.
        if (!c.scriptError) {
            EXPECT_EQ(r.expected, c.expected);
            EXPECT_EQ(r.found, c.found);
        }
    }
    // All the cases share one scene, and none of them may have set off Pick_button along the way.
    EXPECT_EQ(presses, 0);
}

TEST_F(ScenarioInputCommandsTest, WalkDrivesTheJoystickUntilThePlayerArrives) {
    for (bool body : {true, false}) {
        SCOPED_TRACE(body ? "dynamic body" : "plain transform");
        // SetUp has already loaded a scene with a body; it is replaced so that each round starts
        // at the origin with the right kind of player.
        Engine::reset();
        withBody = body;
        Engine::get().loadFixture([this](Scene& s) { build(s, withBody); });
        const auto r = run(
            "frames 5\n"
            "look 90\n"  // facing +X: the stick's axes turn with the body
            "walk 2 -3\n"
            "walk_to Vase\n");
        ASSERT_TRUE(r.passed) << r.message();
        const Vec3 p = scene::find("Player")->transform().position();
        // The tolerance is the distance at which walk counts as arrived. The player comes from (2,
        // -3) and faces +X, so the walk has to turn world directions into the stick's: from the
        // start, (2, -3) is 2 forward and 3 to the right.
        EXPECT_NEAR(p.x, 3, 0.3f);
        EXPECT_NEAR(p.z, 4, 0.3f);
        // Walking goes sideways where needed and leaves the view where look put it.
        EXPECT_NEAR(scene::find("Player")->transform().eulerAngles().y, 90, 0.1f);
        // The stick is let go on arrival; otherwise the player would walk on in the frames that
        // follow.
        EXPECT_FALSE(scene::findObjectOfType<Joystick>()->moving());
    }
}

TEST_F(ScenarioInputCommandsTest, WalkGivesUpWhenThePlayerCannotMove) {
    // With no speed the stick can be pushed but the player stays put, so the walk can only end by
    // giving up.
    scene::findObjectOfType<Joystick>()->forwardSpeed = 0;
    scene::findObjectOfType<Joystick>()->sideSpeed = 0;
    runner.setStep(0.25f);
    const auto r = run("walk 5 5");
    EXPECT_FALSE(r.passed);
    EXPECT_EQ(r.expected, "the player within 0.30 of (5, 5)");
    // The limit is a minute of game time: 240 frames of 0.25 seconds. The distance is the square
    // root of 5 * 5 + 5 * 5, about 7.07. Only part of the text is compared, as more may stand
    // around it.
    EXPECT_NE(r.found.find("the player at (0.00, 0.00), 7.07 away after 240 frames"), std::string::npos) << r.found;

    // A minute of tiny steps is more frames than one command may run: the walk stops at that cap.
    ASSERT_TRUE(run("step 1e-6").passed);
    // At a millionth of a second per step a minute would take 60 million frames, so the cap of 2
    // million is reached first. The step comes from the script before, through the shared runner.
    const auto capped = run("walk 5 5");
    EXPECT_FALSE(capped.passed);
    EXPECT_NE(capped.found.find("after 2000000 frames"), std::string::npos) << capped.found;
    EXPECT_EQ(capped.frames, ScenarioRunner::kMaxFramesPerCommand);
}

TEST_F(ScenarioInputCommandsTest, LookAtTurnsTheBodyAndPitchesTheCamera) {
    GameObject& vase = *scene::find("Vase");
    vase.transform().setPosition({0, 1.6f - 4, 4});  // 4 ahead and 4 below the eye: 45 degrees down
    const auto r = run("frames 1\nlook_at Vase\n");
    ASSERT_TRUE(r.passed) << r.message();
    GameObject& player = *scene::find("Player");
    // The vase is straight ahead along +Z, so the body does not turn; the whole 45 degrees down
    // must be in the camera's pitch.
    EXPECT_NEAR(player.transform().eulerAngles().y, 0, 0.1f);
    const Vec3 view = scene::find("Camera")->transform().forward();
    // Taken from the camera's real position, as the body may have settled a little during the
    // frame. Both vectors have length 1, so their dot product is the cosine of the angle between
    // them, and 0.999 allows about 2.5 degrees.
    const Vec3 want = glm::normalize(vase.transform().position() - scene::find("Camera")->transform().position());
    EXPECT_NEAR(glm::dot(view, want), 1.0f, 1e-3f);

    vase.transform().setPosition({-5, 1.6f, 0});
    ASSERT_TRUE(run("look_at Vase").passed);
    // The vase is now level with the eye and along -X, a quarter turn to the left; the angle is
    // reported as 270 and not as -90.
    EXPECT_NEAR(player.transform().eulerAngles().y, 270, 0.1f);
}

}  // namespace
