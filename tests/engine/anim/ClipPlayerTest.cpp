// The clip player: play by name without rewinding the clip that plays, per-clip speed, the end of
// a non-looping clip, and clip motions.
#include "AnimFixture.h"
#include "engine/anim/ClipPlayer.h"

using namespace engine;
using namespace animtest;

namespace {

class ClipPlayerTest : public AnimTest {
protected:
    // Both pointers lead into the scene built by SetUp and hold until the engine reset in
    // TearDown.
    ClipPlayer* player = nullptr;
    GameObject* leg = nullptr;
    void SetUp() override {
        AnimTest::SetUp();
        fixture([&](Scene& s) {
            GameObject& body = s.createObject("Neighbour");
            leg = &s.createObject("leg", &body);
            player = &body.addComponent<ClipPlayer>();
            // Clips are plain data held by the player. Kick covers a quarter of a sine in its 1 s,
            // so it ends at the full 90 degrees; its target is the child named leg.
            player->clips = {
                {.name = "walk", .length = 1.0f},
                {.name = "kick", .length = 1.0f, .loop = false,
                 .channels = {{.target = "leg", .rotation = true, .amplitude = {90, 0, 0}, .frequency = 0.25f}}},
                {.name = "punch", .length = 1.0f, .loop = false},
            };
        });
    }
};

TEST_F(ClipPlayerTest, AskingForThePlayingClipDoesNotRewindIt) {
    ASSERT_TRUE(player->play("walk"));
    frames(3);
    // The second request succeeds, yet the time stays at 0.375 s. A caller can therefore ask for
    // the same clip every frame.
    ASSERT_TRUE(player->play("walk"));
    EXPECT_FLOAT_EQ(player->time(), 3 * kStep);
    // Another clip starts from its start, and so does the first one again after it.
    player->play("kick");
    EXPECT_EQ(player->time(), 0.0f);
    EXPECT_TRUE(player->isPlaying("kick"));
    EXPECT_FALSE(player->isPlaying("walk"));
    frames(2);
    player->play("walk");
    EXPECT_EQ(player->time(), 0.0f);
}

TEST_F(ClipPlayerTest, LoopingClipWrapsAndGoesOn) {
    player->play("walk");
    frames(10);  // 1.25 s of a 1 s loop
    EXPECT_TRUE(player->isPlaying("walk"));
    // The wrap keeps the remainder, 1.25 - 1 = 0.25 s, instead of starting again from 0.
    EXPECT_FLOAT_EQ(player->time(), 0.25f);
}

TEST_F(ClipPlayerTest, NonLoopingClipStopsAtItsEndAndHoldsItsLastPose) {
    player->play("kick");
    frames(7);
    EXPECT_TRUE(player->isPlaying());
    // The eighth step reaches 1.0 s exactly, as 1/8 has no rounding error, and that frame ends the
    // clip.
    frames(1);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(player->isPlaying("kick"));
    // The name outlives the clip's end, so play cannot go by the name alone: a finished clip must
    // start again when asked for.
    EXPECT_EQ(player->current(), "kick");
    EXPECT_FLOAT_EQ(player->time(), 1.0f);
    EXPECT_NEAR(leg->transform().localEulerAngles().x, 90.0f, 1e-3f);
    frames(3);
    EXPECT_NEAR(leg->transform().localEulerAngles().x, 90.0f, 1e-3f);
    // Asked for again after its end, it plays from its start.
    player->play("kick");
    EXPECT_TRUE(player->isPlaying("kick"));
    EXPECT_EQ(player->time(), 0.0f);
}

TEST_F(ClipPlayerTest, PerClipSpeedScalesItsPlaybackOnly) {
    // clip() gives access to the player's stored clip, so the change lasts for later plays of
    // punch.
    player->clip("punch")->speed = 5.0f;
    player->play("punch");
    frames(1);
    EXPECT_FLOAT_EQ(player->time(), 5 * kStep);
    frames(1);  // 1.25 s of clip time: over
    EXPECT_FALSE(player->isPlaying());
    player->play("walk");
    frames(1);
    // Walk runs at its own speed of 1 straight after punch, so the factor of 5 has not carried
    // over.
    EXPECT_FLOAT_EQ(player->time(), kStep);
}

TEST_F(ClipPlayerTest, UnknownClipIsRefusedWithALogLine) {
    player->play("walk");
    EXPECT_FALSE(player->play("dance"));
    // A refused request leaves the running clip alone.
    EXPECT_TRUE(player->isPlaying("walk"));
    EXPECT_TRUE(Log::contains("no clip \"dance\""));
    EXPECT_EQ(player->clip("dance"), nullptr);
}

TEST_F(ClipPlayerTest, GameTimeDrivesItAndSwitchingOffFreezesIt) {
    player->play("kick");
    Time::setTimeScale(0);
    frames(4);
    EXPECT_EQ(player->time(), 0.0f);
    Time::setTimeScale(1);
    frames(2);
    // At 0.25 s the leg stands at 90 × sin(pi/8), about 34 degrees, so neither a reset nor further
    // motion could pass for the frozen pose.
    const Quat pose = leg->transform().localRotation();
    player->setEnabled(false);
    frames(4);
    EXPECT_FLOAT_EQ(player->time(), 2 * kStep);
    EXPECT_EQ(leg->transform().localRotation(), pose);
}

TEST_F(ClipPlayerTest, DefaultClipStartsEachTimeThePlayerIsSwitchedOn) {
    // The player is already on when the default is set, so it must be switched off and on to start
    // it.
    player->defaultClip = "walk";
    player->setEnabled(false);
    player->setEnabled(true);
    EXPECT_TRUE(player->isPlaying("walk"));
    frames(2);
    player->setEnabled(false);
    player->setEnabled(true);
    // Switching on rewinds the default clip from 0.25 s to 0, though play would have let it run
    // on.
    EXPECT_EQ(player->time(), 0.0f);
}

}  // namespace
