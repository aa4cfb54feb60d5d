// Sound sources: playing from the start, ends by length in real time, loops, pitch, one-shots
// counted by isPlaying, muting that keeps playing, play on enable, stop on disable.
#include "AudioFixture.h"

using namespace engine;
using namespace audiotest;

namespace {

using AudioSourceTest = AudioTest;

// With steps of 1/8 s, the restart is followed by 7 frames (0.875 s, still playing) and an eighth
// that reaches exactly 1.0 s. Reaching the length counts as the end, and time() then returns to 0.
TEST_F(AudioSourceTest, ClipPlaysFromItsStartUntilItsLength) {
    source->play();
    EXPECT_TRUE(source->isPlaying());
    frames(3);
    EXPECT_FLOAT_EQ(source->time(), 3 * kStep);
    source->play();  // again: from the beginning
    EXPECT_EQ(source->time(), 0.0f);
    frames(7);
    EXPECT_TRUE(source->isPlaying());
    frames(1);  // 1 s has passed since the last start
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
}

// Starts a source from its own Update, before the source's Update runs in the same frame.
class Starter : public Component {
    TT_COMPONENT(Starter)
public:
    AudioSource* target = nullptr;
    bool go = false;
    void Update() override {
        if (go && target) {
            target->play();
            target->playOneShot(target->clip);
        }
        // Cleared after the first Update, or the clip would be restarted in each later frame and
        // never reach its end.
        go = false;
    }
};

// The starter's object is created first, so its Update comes before the source's. Adding that
// frame's step at once would put the sound at 0.125 s before any of it could be heard. It
// therefore stands at 0 after one frame, at 0.875 after seven more, and ends with the ninth.
TEST_F(AudioSourceTest, ASoundStartedDuringAFrameCountsItsTimeFromThatFrame) {
    Starter* starter = nullptr;
    Engine::get().loadFixture([&](Scene& s) {
        starter = &s.createObject("Starter").addComponent<Starter>();
        source = &s.createObject("Speaker").addComponent<AudioSource>();
        source->clip = constantClip(1.0f);
        starter->target = source;
    });
    starter->go = true;
    frames(1);
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_EQ(source->oneShots().at(0).position, 0.0);
    frames(7);
    EXPECT_TRUE(source->isPlaying());
    frames(1);  // 1 s after the frame it started in
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, SoundsRunOnRealTimeWhileTheGameIsFrozen) {
    // With a time scale of 0 the scaled game time stands still, yet 8 * 0.125 = 1 s of real time
    // still ends the clip.
    Time::setTimeScale(0);
    source->play();
    frames(8);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, LoopingClipWrapsAndPitchScalesPlayback) {
    source->loop = true;
    source->play();
    // 10 * 0.125 = 1.25 s, which wraps to 0.25 in a clip of 1 s.
    frames(10);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.25f);

    source->loop = false;
    source->pitch = 2.0f;
    source->play();
    // Pitch 2 doubles the advance of each frame to 0.25: three frames give 0.75 and the fourth
    // reaches the end, after half a second of real time.
    frames(3);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.75f);
    frames(1);
    EXPECT_FALSE(source->isPlaying());
}

// The main clip lasts 8 frames from its start, the short one-shot 2 and the long one 16, both
// counted from frame 2. The short one is gone after frame 4. At frame 10 the main clip is over
// while the long one is halfway, and it ends at frame 18.
TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAndCountAsPlaying) {
    source->play();
    frames(2);
    source->playOneShot(constantClip(0.25f));
    source->playOneShot(constantClip(2.0f));
    frames(1);
    EXPECT_FLOAT_EQ(source->time(), 3 * kStep);  // not interrupted
    EXPECT_EQ(source->oneShots().size(), 2u);
    frames(1);
    EXPECT_EQ(source->oneShots().size(), 1u);  // the short one is over
    frames(6);
    EXPECT_FALSE(source->playingMain());
    EXPECT_TRUE(source->isPlaying());  // the long one-shot still sounds
    frames(8);
    EXPECT_FALSE(source->isPlaying());

    // A one-shot on an idle source is enough for isPlaying; an empty clip is refused.
    source->playOneShot(constantClip(0.5f));
    EXPECT_TRUE(source->isPlaying());
    // A null clip leaves the list as it was and is reported in the log.
    source->playOneShot(nullptr);
    EXPECT_EQ(source->oneShots().size(), 1u);
    EXPECT_TRUE(Log::contains("no clip to play once"));
}

TEST_F(AudioSourceTest, MutedSourceGoesOnPlayingSilently) {
    source->play();
    source->mute = true;
    frames(4);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
    source->mute = false;
    frames(4);
    EXPECT_FALSE(source->isPlaying());  // it ended at its own time, mute or not
}

TEST_F(AudioSourceTest, EnablingAPlayOnEnableSourceStartsItFromTheBeginning) {
    source->playOnAwake = true;
    source->loop = true;
    // The source is switched off first because only the change from off to on starts it. Switching
    // the whole object off and on counts as such a change too.
    source->setEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    source->setEnabled(true);
    EXPECT_TRUE(source->isPlaying());
    // These frames move the clip to 0.375 s, so the time of 0 below proves a restart and not a
    // resume.
    frames(3);
    object->setActive(false);
    object->setActive(true);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    // Enabling a source that is already on changes nothing.
    frames(2);
    source->setEnabled(true);
    EXPECT_FLOAT_EQ(source->time(), 2 * kStep);
}

// The source does not play while the builder is still filling in its fields, and it already plays
// when loadFixture() returns, before any frame has run.
TEST_F(AudioSourceTest, PlayOnEnableSourceOfABuiltSceneStartsWhenTheBuildEnds) {
    AudioSource* music = nullptr;
    Engine::get().loadFixture([&](Scene& s) {
        music = &s.createObject("Music").addComponent<AudioSource>();
        music->clip = constantClip(1.0f);
        music->playOnAwake = true;
        EXPECT_FALSE(music->isPlaying());
    });
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(AudioSourceTest, DisablingStopsClipAndOneShotsAndRefusesPlayUntilOn) {
    source->play();
    source->playOneShot(constantClip(1.0f));
    source->setEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->oneShots().empty());
    // Calls on a disabled source are refused, not stored for later, and the log line names the
    // object that owns the source.
    source->play();
    source->playOneShot(constantClip(1.0f));
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(Log::contains("switched-off source of \"Speaker\""));
}

TEST_F(AudioSourceTest, StopPauseAndResume) {
    source->play();
    source->playOneShot(constantClip(1.0f));
    frames(2);
    source->pause();
    // This rules out only that the main clip still plays; isPlaying() alone may be true because of
    // the one-shot.
    EXPECT_FALSE(source->isPlaying() && source->playingMain());
    EXPECT_TRUE(source->isPaused());
    // The frames spent in pause must not count: time stays at 0.25 and goes on to 0.375 one frame
    // after unPause().
    frames(4);
    source->unPause();
    EXPECT_FLOAT_EQ(source->time(), 2 * kStep);
    frames(1);
    EXPECT_FLOAT_EQ(source->time(), 3 * kStep);
    // At most 7 frames (0.875 s) of the one-shot's 1 s have passed, so it is stop() that empties
    // the list and not the clip's own end.
    source->stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->oneShots().empty());
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, PlayWithoutAClipDoesNotPlay) {
    source->clip = nullptr;
    source->play();
    EXPECT_FALSE(source->isPlaying());
    frames(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ReflectedOperationsAndFields) {
    EXPECT_TRUE(source->callOperation("play"));
    EXPECT_TRUE(source->isPlaying());
    Reflection r = source->reflection();
    // Stops the test if the field is missing, since the next line dereferences the result. The
    // text "true" is converted and lands in the source's own member.
    ASSERT_NE(r.findField("mute"), nullptr);
    EXPECT_TRUE(r.findField("mute")->set("true"));
    EXPECT_TRUE(source->mute);
    EXPECT_TRUE(source->callOperation("stop"));
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
