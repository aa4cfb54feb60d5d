// The hand-off to the output: which voices a frame's snapshot holds, how the mixer follows them
// (fades, mute, ends, master volume), and a device that cannot open.
#include <cstdlib>

#include "AudioFixture.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/audio/SilentBackend.h"

using namespace engine;
using namespace audiotest;

namespace {

using AudioOutputTest = AudioTest;

// The list holds the main clip first and the one-shot after it. Gains are products: the main voice
// has the source's volume of 0.5, the one-shot 0.5 * 0.5 = 0.25.
TEST_F(AudioOutputTest, SnapshotHoldsPlayingVoicesWithMuteAsZeroGain) {
    EXPECT_TRUE(AudioOutput::snapshot().empty());
    source->volume = 0.5f;
    source->play();
    source->playOneShot(constantClip(0.5f), 0.5f);
    frames(1);
    auto voices = AudioOutput::snapshot();
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_EQ(voices[0].id, source->mainVoiceId());
    EXPECT_FLOAT_EQ(static_cast<float>(voices[0].position), kStep);
    EXPECT_FLOAT_EQ(voices[0].gain, 0.5f);
    EXPECT_FLOAT_EQ(voices[1].gain, 0.25f);
    EXPECT_NE(voices[0].id, voices[1].id);

    // No frame runs between this change and the next snapshot, so snapshot() reads the source as
    // it stands at the call. The voice has to stay in the list at gain 0, because the mixer fades
    // out and drops voices that are missing from it.
    source->mute = true;
    voices = AudioOutput::snapshot();
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_EQ(voices[0].gain, 0.0f);

    source->stop();
    EXPECT_TRUE(AudioOutput::snapshot().empty());
}

TEST_F(AudioOutputTest, SpatialSourcesFadeWithDistanceToTheListener) {
    GameObject* ears = nullptr;
    // object and source are pointed at the new scene's speaker, so the lines below act on it and
    // not on the one SetUp() made.
    Engine::get().loadFixture([&](Scene& s) {
        ears = &s.createObject("Camera");
        ears->addComponent<AudioListener>();
        object = &s.createObject("Speaker");
        source = &object->addComponent<AudioSource>();
        source->clip = constantClip(1.0f);
        source->spatial = true;
    });
    source->play();
    object->transform().setPosition({0, 0, 1});
    const float near = AudioOutput::snapshot().at(0).gain;
    object->transform().setPosition({0, 0, 20});
    const float far = AudioOutput::snapshot().at(0).gain;
    // Gain is whole at a distance of 1; at 20 it is under half but has not reached zero.
    EXPECT_FLOAT_EQ(near, 1.0f);
    EXPECT_GT(far, 0.0f);
    EXPECT_LT(far, 0.5f);
}

TEST_F(AudioOutputTest, SpatialSourcesArePannedToTheSideOfTheListenersHeadTheyAreOn) {
    GameObject* ears = nullptr;
    Engine::get().loadFixture([&](Scene& s) {
        ears = &s.createObject("Camera");
        ears->addComponent<AudioListener>();
        object = &s.createObject("Speaker");
        source = &object->addComponent<AudioSource>();
        source->clip = constantClip(1.0f);
        source->spatial = true;
    });
    source->play();
    struct Case {
        Vec3 at;
        float yaw;  // of the listener
        float pan;  // expected sign: -1 left, 0 centred, 1 right
    };
    // With yaw 0, positive x is on the right. A yaw of 180 puts the same point on the left, and a
    // yaw of 90 faces positive x, which leaves z = 5 on the left. The last case is almost straight
    // overhead with no sideways offset, so it must stay centred.
    for (const Case c : {Case{{3, 0, 0}, 0, 1}, Case{{-3, 0, 0}, 0, -1}, Case{{0, 0, 5}, 0, 0}, Case{{3, 0, 0}, 180, -1},
                         Case{{0, 0, 5}, 90, -1}, Case{{0, 2, 0.1f}, 0, 0}}) {
        SCOPED_TRACE(::testing::Message() << c.at.x << " " << c.at.z << " yaw " << c.yaw);
        ears->transform().setEulerAngles({0, c.yaw, 0});
        object->transform().setPosition(c.at);
        const float pan = AudioOutput::snapshot().at(0).pan;
        // The product with the expected sign lets one check serve both sides: a pan of -0.8 where
        // -1 is expected gives 0.8.
        if (c.pan == 0) EXPECT_NEAR(pan, 0.0f, 1e-4f);
        else EXPECT_GT(pan * c.pan, 0.5f);
        EXPECT_LT(std::abs(pan), 1.0f);  // never wholly in one ear
    }
    source->spatial = false;
    EXPECT_EQ(AudioOutput::snapshot().at(0).pan, 0.0f);
}

TEST(StereoMixer, APannedVoiceIsLouderOnItsSideAndCentredOnesEqualInBoth) {
    SdlAudioBackend mixer;  // stereo at 48,000 Hz until a device says otherwise
    ASSERT_EQ(mixer.channels(), 2);
    ASSERT_EQ(mixer.rate(), 48000);
    std::vector<float> out(2 * 4096);
    const AudioClipPtr clip = constantClip(1.0f, 0.5f);
    mixer.submit({{1, clip, 0, 0.6f, 1.0f, true, 0.8f}}, 1.0f);
    mixer.mix(out.data(), 4096);
    // Samples are interleaved, left before right, so frame 4095 sits at indexes 8190 and 8191. The
    // last frame is read because the fade-in is over by then. The louder side gets clip value
    // times gain, 0.5 * 0.6 = 0.3.
    const float left = out[2 * 4095], right = out[2 * 4095 + 1];
    EXPECT_GT(right, 2.0f * left);
    EXPECT_NEAR(right, 0.3f, 1e-3f);
    // The unchanged id makes this an update of the voice already sounding, so its pan moves on
    // from 0.8 instead of starting afresh.
    mixer.submit({{1, clip, 0, 0.6f, 1.0f, true, 0.0f}}, 1.0f);  // turned to face it: glides to the middle
    mixer.mix(out.data(), 4096);
    EXPECT_NEAR(out[2 * 4095], out[2 * 4095 + 1], 1e-5f);
    EXPECT_NEAR(out[2 * 4095], 0.3f, 1e-3f);
}

TEST(StereoMixer, ClipsAreResampledToTheDeviceRate) {
    // A one-second clip at 22,050 Hz lasts 48,000 frames at 48,000 Hz.
    SdlAudioBackend mixer(48000, 2);
    const AudioClipPtr clip = constantClip(1.0f, 0.5f);
    mixer.submit({{1, clip, 0, 1.0f, 1.0f, false, 0.0f}}, 1.0f);
    std::vector<float> out(2 * 1000);
    int sounding = 0;
    // 50 blocks of 1000 frames go 2000 past the expected end, so a clip that plays too long is
    // noticed as well as one that stops early. The margin of 300 leaves room for the quiet edges.
    for (int block = 0; block < 50; ++block) {
        mixer.mix(out.data(), 1000);
        for (int f = 0; f < 1000; ++f) sounding += out[2 * f] > 0.1f;
    }
    EXPECT_NEAR(sounding, 48000, 300);
}

class MixerTest : public ::testing::Test {
protected:
    SdlAudioBackend mixer{22050, 1};  // never opened: mix() is driven by hand; mono at the clips' rate
    std::vector<float> out = std::vector<float>(2048);
    AudioClipPtr clip = constantClip(1.0f, 0.5f);
    AudioBackend::Voice voice(std::uint64_t id, float gain = 1.0f, double at = 0) {
        return {id, clip, at, gain, 1.0f, false};
    }
    // Refilling with zeros sets the length to the frame count (one channel) and keeps samples of
    // the block before out of the checks.
    void mix(int frames = 2048) {
        out.assign(static_cast<std::size_t>(frames), 0.0f);
        mixer.mix(out.data(), frames);
    }
};

TEST_F(MixerTest, NewVoicesFadeInAndFollowTheirGain) {
    mixer.submit({voice(1, 0.5f)}, 1.0f);
    mix();
    EXPECT_LT(out.front(), 0.01f);  // no click at the start
    EXPECT_NEAR(out.back(), 0.25f, 1e-4f);
    // The same id glides from its present level, so the block opens near 0.25 and reaches silence
    // before it ends.
    mixer.submit({voice(1, 0.0f)}, 1.0f);  // muted: fades to silence but goes on
    mix();
    EXPECT_GT(out.front(), 0.2f);
    EXPECT_NEAR(out.back(), 0.0f, 1e-6f);
    // Clip value, voice gain and master volume multiply: 0.5 * 1.0 * 0.5 = 0.25. The voice can
    // come back because a gain of 0 did not end it.
    mixer.submit({voice(1, 1.0f)}, 0.5f);  // master volume
    mix();
    EXPECT_NEAR(out.back(), 0.25f, 1e-4f);
}

TEST_F(MixerTest, AVoiceThatEndedIsNotPlayedAgainByALateSnapshot) {
    mixer.submit({voice(7)}, 1.0f);
    for (int i = 0; i < 11; ++i) mix();  // 22528 frames: past the 22050 of the clip
    EXPECT_EQ(out.back(), 0.0f);
    // The id decides here: voice 7 has ended in the mixer, so its position of 0.9 must not restart
    // it. The whole block is checked, since even a short burst would be heard.
    mixer.submit({voice(7, 1.0f, 0.9)}, 1.0f);  // the main thread has not seen the end yet
    mix();
    EXPECT_EQ(*std::max_element(out.begin(), out.end()), 0.0f);
}

TEST_F(MixerTest, VoicesLeftOutOfTheSnapshotFadeOut) {
    mixer.submit({voice(1, 0.5f), voice(2, 0.5f)}, 1.0f);
    mix();
    EXPECT_NEAR(out.back(), 0.5f, 1e-4f);
    // Both voices add up to 2 * 0.25 = 0.5. Leaving out voice 1 lets the block open near that sum
    // and close at the 0.25 of voice 2, which must not dip meanwhile.
    mixer.submit({voice(2, 0.5f)}, 1.0f);
    mix();
    EXPECT_GT(out.front(), 0.45f);
    EXPECT_NEAR(out.back(), 0.25f, 1e-4f);
    mixer.submit({}, 1.0f);
    mix();
    mix();
    EXPECT_EQ(out.back(), 0.0f);
}

TEST_F(MixerTest, LoudMixesAreSoftenedNotClipped) {
    std::vector<AudioBackend::Voice> crowd;
    // Different ids make six separate voices, whose plain sum would be 6 * 0.5 = 3.0. The result
    // has to stay within 1.0 and still be loud.
    for (std::uint64_t id = 1; id <= 6; ++id) crowd.push_back(voice(id));
    mixer.submit(crowd, 1.0f);
    mix();
    EXPECT_LE(*std::max_element(out.begin(), out.end()), 1.0f);
    EXPECT_GT(out.back(), 0.8f);
}

TEST(AudioDevice, ADeviceThatCannotOpenLeavesTheGameSilentWithOneWarning) {
    Log::clear();
    ::setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    EXPECT_FALSE(AudioOutput::openDevice());
    EXPECT_STREQ(AudioOutput::backend().name(), "silent");
    int warnings = 0;
    for (const std::string& l : Log::lines()) warnings += l.find("going on silently") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    AudioOutput::frame();  // harmless

    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // SDL's dummy driver needs no sound hardware. Opening succeeds after the failed attempt above,
    // so a failure does not stick, and shutdown() goes back to the silent backend.
    EXPECT_TRUE(AudioOutput::openDevice());
    EXPECT_STREQ(AudioOutput::backend().name(), "sdl");
    AudioOutput::frame();
    AudioOutput::shutdown();
    EXPECT_STREQ(AudioOutput::backend().name(), "silent");
    ::unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
