/*
 * Checks the easing curves on their own, then tweens that move or scale objects as frames run. A
 * tween is started with a target, a duration and optionally an ease, a loop type and a callback,
 * and its id is used to ask whether it still runs or to kill it. Completion is counted through
 * callbacks, so the tests can tell a tween that finished from one that was ended early.
 */
#include "engine/ui/Tween.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class TweenTest : public testutil::UiTest {};

TEST(TweenEase, EveryEaseStartsAndEndsExactly) {
    for (Ease e : {Ease::Linear, Ease::InOutSine, Ease::InSine, Ease::OutSine, Ease::InOutQuad, Ease::OutBack}) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_EQ(Tween::ease(e, 0.0f), 0.0f);
        EXPECT_EQ(Tween::ease(e, 1.0f), 1.0f);
        // Time outside 0 to 1 is held to the nearer end, and NaN counts as the start.
        EXPECT_EQ(Tween::ease(e, -3.0f), 0.0f);
        EXPECT_EQ(Tween::ease(e, 7.0f), 1.0f);
        EXPECT_EQ(Tween::ease(e, NAN), 0.0f);
    }
    EXPECT_NEAR(Tween::ease(Ease::InOutSine, 0.5f), 0.5f, 1e-6f);
    // The value is (1 - cos(pi * 0.25)) / 2; the quadratic case below is 2 * 0.25 * 0.25 = 0.125.
    EXPECT_NEAR(Tween::ease(Ease::InOutSine, 0.25f), 0.1464466f, 1e-6f);
    EXPECT_NEAR(Tween::ease(Ease::InSine, 0.5f), 0.2928932f, 1e-6f);
    EXPECT_NEAR(Tween::ease(Ease::OutSine, 0.5f), 0.7071068f, 1e-6f);
    EXPECT_NEAR(Tween::ease(Ease::InOutQuad, 0.25f), 0.125f, 1e-6f);
    EXPECT_GT(Tween::ease(Ease::OutBack, 0.7f), 1.0f);  // overshoots before settling
}

TEST_F(TweenTest, ACanvasElementMovesItsAnchoredPositionAndLandsExactly) {
    GameObject& splash = element(canvas(), "Splash", 100, 200, 10, 10);
    int completed = 0;
    const TweenId id = Tween::moveTo(splash, {300.3f, -7.7f}, 1.0f, Ease::InOutSine, LoopType::None,
                                     [&] { ++completed; });
    auto& r = *splash.getComponent<UiRect>();
    frames(32);
    EXPECT_NEAR(r.position.x, 200.15f, 1e-3f);  // half way in time is half way with InOutSine
    EXPECT_NEAR(r.position.y, 96.15f, 1e-3f);
    EXPECT_TRUE(Tween::running(id));
    frames(32);
    // Compared exactly, not nearly: the end value must be the target itself, free of rounding from
    // interpolation.
    EXPECT_EQ(r.position, Vec2(300.3f, -7.7f));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Tween::running(id));
    frames(10);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, ASceneObjectMovesInXAndYOnGameTime) {
    GameObject& g = scene->createObject("Box");
    g.transform().setLocalPosition({1, 2, 3});
    Tween::moveTo(g, {5, 6}, 0.5f);
    Time::setTimeScale(0);
    // 40 frames are 0.625 s, longer than the tween, so it would have finished if it ignored the
    // time scale.
    frames(40);
    EXPECT_EQ(g.transform().localPosition(), Vec3(1, 2, 3));
    Time::setTimeScale(1);
    frames(32);
    EXPECT_EQ(g.transform().localPosition(), Vec3(5, 6, 3));  // z kept
}

TEST_F(TweenTest, LoopsNeverCompleteAndKilledOrDestroyedTweensEndSilently) {
    GameObject& a = scene->createObject("A");
    GameObject& b = scene->createObject("B");
    GameObject& c = scene->createObject("C");
    int completed = 0;
    // All the tweens share this counter, so a callback from a looping, killed or destroyed one
    // would show up as an extra count.
    auto done = [&] { ++completed; };
    const TweenId ping = Tween::moveTo(a, {4, 0}, 1.0f, Ease::Linear, LoopType::PingPong, done);
    const TweenId restart = Tween::scaleTo(b, {3, 3, 3}, 1.0f, Ease::Linear, LoopType::Restart, done);
    const TweenId doomed = Tween::moveTo(c, {9, 9}, 1.0f, Ease::Linear, LoopType::None, done);
    // The ping-pong tween is a quarter of the way back from 4, at 4 - 1 = 3; the restarting one is
    // a quarter of the way from 1 to 3, at 1.5.
    frames(64 + 16);  // 1.25 s
    EXPECT_NEAR(a.transform().localPosition().x, 3.0f, 1e-4f);  // on the way back
    EXPECT_NEAR(b.transform().localScale().x, 1.5f, 1e-4f);     // a quarter into round two
    EXPECT_EQ(completed, 1);                                     // only the plain one
    EXPECT_FALSE(Tween::running(doomed));

    const TweenId again = Tween::moveTo(c, {0, 0}, 1.0f, Ease::Linear, LoopType::None, done);
    scene->destroy(c);
    Tween::kill(ping);
    // Two seconds is twice the duration of the tween on the destroyed object, so its callback
    // would have fired by now had it lived on.
    frames(128);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Tween::running(again));
    EXPECT_FALSE(Tween::running(ping));
    EXPECT_TRUE(Tween::running(restart));
}

}  // namespace
