// The state machine: flags, entry on switching on and on a controller exchange, transitions,
// played states, procedural poses that do not drift, a frozen pose when off, and root motion.
#include <cmath>
#include <numbers>

#include "AnimFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerBuilder.h"

using namespace engine;
using namespace animtest;

namespace {

// idle <-> walk on "walk"; any state -> run on "run"; "wave" plays once and returns to idle.
AnimatorControllerPtr walker() {
    // Motions belong to the state named just before them, so walk alone moves the arm; idle and
    // run have no channels and leave it at its base. No entry is named, which makes idle, the
    // first state, the entry. The closing true on the wave transition makes it wait for the end of
    // the state, and its empty condition list asks for no flag.
    return AnimatorControllerBuilder("walker")
        .flags({"walk", "run", "declared"})
        .state("idle")
        .state("walk")
        .move("arm", {0, 0, 0}, {0, 1, 0}, 1.0f)
        .rotate("arm", {0, 0, 0}, {0, 10, 0}, 1.0f)
        .state("run")
        .state("wave", 0.5f, false)
        .transition("*", "run", {{"run", true}})
        .transition("idle", "walk", {{"walk", true}})
        .transition("walk", "idle", {{"walk", false}})
        .transition("wave", "idle", {}, true)
        .build();
}

class AnimatorTest : public AnimTest {
protected:
    // These point into the fixture scene: build fills them, and they hold until the engine reset
    // in TearDown.
    Animator* anim = nullptr;
    GameObject* body = nullptr;
    GameObject* arm = nullptr;
    // The default argument is evaluated at each call, so every test that uses it gets its own
    // walker controller.
    void build(AnimatorControllerPtr c = walker()) {
        fixture([&](Scene& s) {
            body = &s.createObject("Body");
            arm = &s.createObject("arm", body);
            // A base away from the origin tells an offset added to the base from a position that
            // replaces it.
            arm->transform().setLocalPosition({0.5f, 1.0f, 0});
            anim = &body->addComponent<Animator>();
            anim->setController(c);
        });
    }
};

TEST_F(AnimatorTest, FlagsSwitchOnAndOffAndSurviveEnablingAndControllerExchange) {
    build();
    EXPECT_TRUE(anim->hasFlag("declared"));
    EXPECT_FALSE(anim->getBool("declared"));
    EXPECT_FALSE(anim->getBool("never_set"));
    anim->setBool("walk", true);
    anim->setBool("undeclared", true);  // accepted like any other
    EXPECT_TRUE(anim->getBool("walk"));
    EXPECT_TRUE(anim->getBool("undeclared"));
    anim->setBool("walk", false);
    EXPECT_FALSE(anim->getBool("walk"));

    // Flag values belong to the animator and not to its controller: run stays true under a
    // controller that does not declare it, while the newly declared open reads false.
    anim->setBool("run", true);
    anim->setEnabled(false);
    anim->setEnabled(true);
    EXPECT_TRUE(anim->getBool("run"));
    anim->setController(AnimatorControllerBuilder("other").flags({"open"}).state("a").build());
    EXPECT_TRUE(anim->getBool("run"));
    EXPECT_FALSE(anim->getBool("open"));
}

TEST_F(AnimatorTest, SwitchingOnOrExchangingTheControllerStartsAtTheEntryState) {
    build();
    EXPECT_EQ(anim->currentState(), "idle");
    anim->play("run");
    // Two frames put 0.25 s on the state's clock, so the 0 read after switching on again proves a
    // restart.
    frames(2);
    EXPECT_EQ(anim->currentState(), "run");
    anim->setEnabled(false);
    anim->setEnabled(true);
    EXPECT_EQ(anim->currentState(), "idle");
    EXPECT_EQ(anim->stateTime(), 0.0f);

    // Deactivating the object and activating it again counts as switching on too.
    anim->play("walk");
    body->setActive(false);
    body->setActive(true);
    EXPECT_EQ(anim->currentState(), "idle");

    anim->play("walk");
    // Naming an entry overrides the rule that the first state is the entry.
    anim->setController(AnimatorControllerBuilder("door").state("closed").state("open").entry("open").build());
    EXPECT_EQ(anim->currentState(), "open");

    // An entry state that does not exist falls back to the first state, with a log line.
    anim->setController(AnimatorControllerBuilder("broken").state("first").state("second").entry("nope").build());
    EXPECT_EQ(anim->currentState(), "first");
    EXPECT_TRUE(Log::contains("no entry state \"nope\""));
}

TEST_F(AnimatorTest, TransitionsFollowTheFlagsFromTheirSourceState) {
    build();
    struct Step {
        const char* flag;
        bool value;
        const char* expected;
    };
    // The rows build on each other: each starts in the state and with the flags the row before it
    // left. The table ends in run with walk true and run false.
    const Step steps[] = {
        {"walk", true, "walk"},  {"walk", false, "idle"},  // from their own source only
        {"run", true, "run"},                              // from any state
        {"walk", true, "run"},                              // run has no way out to walk
        {"run", false, "run"},                              // no transition out of run at all
    };
    for (const Step& s : steps) {
        anim->setBool(s.flag, s.value);
        frames(1);
        EXPECT_EQ(anim->currentState(), s.expected) << s.flag << "=" << s.value;
    }
    // Entering a state starts its time at 0, and "*" does not restart the state it points to.
    anim->play("idle");
    // Walk is still true from the table, so from idle both the any-state transition to run and the
    // one to walk match. Run is declared first and is taken.
    anim->setBool("run", true);
    frames(1);
    EXPECT_EQ(anim->currentState(), "run");
    frames(3);
    EXPECT_EQ(anim->currentState(), "run");
    // The frame that enters the state already counts towards its time: one entering frame and
    // three more make 4 × 0.125 = 0.5 s.
    EXPECT_FLOAT_EQ(anim->stateTime(), 4 * kStep);
}

TEST_F(AnimatorTest, AtEndTransitionWaitsUntilTheStateHasPlayedOnce) {
    build();
    anim->play("wave");  // 0.5 s = 4 frames
    // Transitions are tested before the frame's time is added. The fourth frame brings wave to 0.5
    // s after its test, so the state has played through but is left in the fifth.
    frames(4);
    EXPECT_EQ(anim->currentState(), "wave");
    EXPECT_TRUE(anim->playedThrough());
    frames(1);
    EXPECT_EQ(anim->currentState(), "idle");
}

TEST_F(AnimatorTest, FirstMatchingTransitionWinsAndBrokenTargetsAreSkipped) {
    // Declaration order is priority. The transition to the missing state matches first but is
    // passed over without blocking the others, and b is then taken ahead of c.
    build(AnimatorControllerBuilder("order")
              .state("a")
              .state("b")
              .state("c")
              .transition("a", "missing", {{"go", true}})
              .transition("a", "b", {{"go", true}})
              .transition("a", "c", {{"go", true}})
              .build());
    anim->setBool("go", true);
    frames(1);
    EXPECT_EQ(anim->currentState(), "b");
}

TEST_F(AnimatorTest, PlayStartsANamedStateFromItsStart) {
    build();
    anim->play("run");
    frames(3);
    // Unlike ClipPlayer::play, asking for the state that is already playing rewinds it.
    anim->play("run");
    EXPECT_EQ(anim->stateTime(), 0.0f);
    anim->play("no_such_state");
    // An unknown name is logged and leaves the current state as it was.
    EXPECT_EQ(anim->currentState(), "run");
    EXPECT_TRUE(Log::contains("no state \"no_such_state\""));
}

TEST_F(AnimatorTest, ChannelsPoseTheChildFromItsBaseWithoutDrift) {
    build();
    const Vec3 base{0.5f, 1.0f, 0};
    anim->setBool("walk", true);
    frames(1);  // enters walk, then 1/8 s into it: sin(pi/4)
    expectNear(arm->transform().localPosition(), base + Vec3(0, std::sin(std::numbers::pi_v<float> / 4), 0));
    // The swing is a sine at one cycle per second: at 0.25 s it is sin(pi/2) = 1, the top.
    frames(1);  // a quarter cycle
    expectNear(arm->transform().localPosition(), base + Vec3(0, 1, 0));
    // With the two frames before, 320 frames make 40 s, where the sine is back at 0. If each frame
    // added its offset to the last pose instead of to a stored base, the arm would have wandered
    // off by now.
    frames(8 * 40 - 2);  // forty whole cycles later
    expectNear(arm->transform().localPosition(), base, 1e-3f);

    // A state without a channel for the arm puts it back to its base.
    frames(2);
    // The two frames before this raise the arm to the top of its swing, so its return is a real
    // move of 1. The frame that enters idle puts it back at once.
    anim->setBool("walk", false);
    frames(1);
    EXPECT_EQ(anim->currentState(), "idle");
    expectNear(arm->transform().localPosition(), base, 1e-5f);
}

TEST_F(AnimatorTest, ChannelsReachInactiveChildrenByPathAndTheObjectItself) {
    GameObject* hand = nullptr;
    fixture([&](Scene& s) {
        body = &s.createObject("Body");
        GameObject& armObj = s.createObject("arm", body);
        hand = &s.createObject("hand", &armObj);
        // An inactive target must still be found by its path and posed.
        hand->setActive(false);
        anim = &body->addComponent<Animator>();
        // Paths start at the animator's object, and the empty path means that object itself. The
        // Over forms run once from the first value to the second within the given time, here 1 s.
        anim->setController(AnimatorControllerBuilder("reach")
                                .state("open", 1.0f, false)
                                .rotateOver("arm/hand", {0, 0, 0}, {0, 90, 0}, 1.0f)
                                .moveOver("", {0, 0, 0}, {0, 0, 2}, 1.0f)
                                .build());
    });
    frames(12);  // past the end: the pose holds at the end
    EXPECT_NEAR(hand->transform().localEulerAngles().y, 90.0f, 1e-3f);
    expectNear(body->transform().localPosition(), {0, 0, 2});
}

TEST_F(AnimatorTest, MovesByOthersShiftTheBaseInsteadOfBeingUndone) {
    build();
    anim->setBool("walk", true);
    frames(2);  // a quarter cycle: arm at base + 1
    // The animator has to see that the position is no longer the one it wrote and move its base by
    // the difference, here 3 along x. Otherwise its next pose would undo the move.
    arm->transform().setLocalPosition(arm->transform().localPosition() + Vec3(3, 0, 0));
    EXPECT_NEAR(arm->transform().localEulerAngles().y, 10.0f, 1e-3f);
    // The swing adds 10 degrees at this moment, so setting 100 means a base of 100 - 10 = 90.
    arm->transform().setLocalEulerAngles({0, 100, 0});  // turned by 90 degrees
    frames(8);  // a whole cycle later, again at the top of the swing
    // x is the base 0.5 plus the shift of 3, and y is the base 1 plus the full swing of 1. The
    // angle is the new base 90 plus the swing's 10.
    expectNear(arm->transform().localPosition(), Vec3(3.5f, 2.0f, 0));
    EXPECT_NEAR(arm->transform().localEulerAngles().y, 100.0f, 1e-3f);
}

TEST_F(AnimatorTest, SwitchedOffTheAnimatorFreezesThePose) {
    build();
    anim->setBool("walk", true);
    // One frame leaves the arm in mid-swing, so both a fall back to the base and a swing that goes
    // on would be noticed.
    frames(1);
    const Vec3 frozen = arm->transform().localPosition();
    const float t = anim->stateTime();
    anim->setEnabled(false);
    frames(3);
    // The comparison is exact because a disabled animator must write nothing at all.
    EXPECT_EQ(arm->transform().localPosition(), frozen);
    EXPECT_EQ(anim->stateTime(), t);
}

TEST_F(AnimatorTest, RootMotionWalksAndTurnsTheObjectByGameTime) {
    // The two root values are forward speed in units per second and turning in degrees per second.
    build(AnimatorControllerBuilder("dog")
              .state("walk")
              .root(2.0f, 0)
              .state("turn")
              .root(0, 90.0f)
              .build());
    anim->applyRootMotion = true;
    // Root motion follows the object's own facing: turned by 90 degrees, its forward +Z points
    // along +X.
    body->transform().setEulerAngles({0, 90, 0});  // facing +X
    // Eight frames are 1 s at 2 units per second, which gives x = 2.
    frames(8);
    expectNear(body->transform().position(), {2, 0, 0});

    // The animator's speed scales root motion too: 0.5 s × 2 units × speed 2 adds another 2.
    anim->speed = 2.0f;
    frames(4);
    expectNear(body->transform().position(), {4, 0, 0});

    Time::setTimeScale(0);
    frames(4);
    expectNear(body->transform().position(), {4, 0, 0});
    Time::setTimeScale(1);

    anim->speed = 1.0f;
    anim->play("turn");
    // One second at 90 degrees per second turns the object from 90 to 180; this state has no
    // forward speed, so the position stays.
    frames(8);
    EXPECT_NEAR(body->transform().eulerAngles().y, 180.0f, 1e-3f);
    expectNear(body->transform().position(), {4, 0, 0});

    // The walk state still plays, but without this switch its root speed no longer reaches the
    // object.
    anim->applyRootMotion = false;
    anim->play("walk");
    frames(8);
    expectNear(body->transform().position(), {4, 0, 0});
}

TEST_F(AnimatorTest, FlagsAndPlayAreReachableByReflection) {
    build();
    Reflection r = anim->reflection();
    // A flag appears as a field under its own name and takes its value as text; setting it has the
    // same effect as setBool.
    const FieldAccess* walk = r.findField("walk");
    ASSERT_NE(walk, nullptr);
    EXPECT_TRUE(walk->set("true"));
    EXPECT_TRUE(anim->getBool("walk"));
    // Operation arguments are passed as strings, here the name of the state to play.
    const std::string args[] = {"run"};
    EXPECT_TRUE(anim->callOperation("play", args));
    EXPECT_EQ(anim->currentState(), "run");
}

TEST(AnimatorControllerAggregate, PlainDataBuildsTheSameAsset) {
    // The aggregate form shown beside the builder.
    AnimatorController c{.name = "lid",
                         .entryState = "open",
                         .states = {{.name = "open",
                                     .length = 1,
                                     .loop = false,
                                     .channels = {{.target = "lid",
                                                   .rotation = true,
                                                   .amplitude = {-80, 0, 0},
                                                   .frequency = 0.25f}}}}};
    const AnimatorController b = AnimatorControllerBuilder("lid")
                                     .state("open", 1, false)
                                     .rotateOver("lid", {0, 0, 0}, {-80, 0, 0}, 1.0f)
                                     .controller();
    // ASSERT stops the test here, since the pointers are dereferenced next and state returns null
    // for an unknown name.
    ASSERT_NE(c.state("open"), nullptr);
    ASSERT_NE(b.state("open"), nullptr);
    const MotionChannel& x = c.state("open")->channels.at(0);
    const MotionChannel& y = b.state("open")->channels.at(0);
    EXPECT_EQ(x.amplitude, y.amplitude);
    EXPECT_EQ(x.frequency, y.frequency);
    EXPECT_EQ(c.state("nope"), nullptr);
}

}  // namespace
