// What the captions are told is sounding: captioned sources that play and are heard, one-shots
// included, with their offset from the listener and their loudness there.
#include "AudioFixture.h"
#include "engine/audio/AudioCaptions.h"
#include "engine/audio/AudioListener.h"

using namespace engine;
using namespace audiotest;

namespace {

TEST(AudioCaptions, OnlyCaptionedSourcesThatAreHeardAreTold) {
    Engine::reset();
    GameObject* ears = nullptr;
    AudioSource *loop = nullptr, *shot = nullptr, *muted = nullptr, *silent = nullptr, *plain = nullptr;
    Engine::get().loadFixture([&](Scene& s) {
        ears = &s.createObject("Ears");
        ears->transform().setPosition({1, 1.6f, 0});
        ears->addComponent<AudioListener>();
        auto make = [&s](const char* name, Vec3 at, const char* caption) {
            GameObject& g = s.createObject(name);
            g.transform().setPosition(at);
            auto& a = g.addComponent<AudioSource>();
            a.clip = constantClip(1.0f);
            a.spatial = true;
            a.caption = caption;
            return &a;
        };
        loop = make("Feet", {1, 0, 20}, "Footsteps");
        shot = make("Dog", {4, 1.6f, 0}, "Dog barking");
        muted = make("Voice", {0, 0, 0}, "Shout");
        silent = make("Quiet", {0, 0, 0}, "Whisper");
        plain = make("Music", {0, 0, 0}, "");
    });
    EXPECT_TRUE(AudioCaptions::playing().empty());

    loop->loop = true;
    loop->play();
    shot->playOneShot(constantClip(0.25f));  // its main clip never starts: the one-shot counts
    muted->mute = true;
    muted->play();
    silent->volume = 0;
    silent->play();
    plain->play();
    Engine::get().runFrames(1, kStep);

    auto told = AudioCaptions::playing();
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0].caption, "Footsteps");
    EXPECT_EQ(told[0].source.get(), loop);
    EXPECT_FLOAT_EQ(told[0].offset.z, 20.0f);
    EXPECT_FLOAT_EQ(told[0].offset.y, -1.6f);
    EXPECT_NEAR(told[0].distance, std::hypot(20.0f, 1.6f), 1e-4);
    EXPECT_LT(told[0].loudness, 0.5f);  // far off
    EXPECT_EQ(told[1].caption, "Dog barking");
    EXPECT_FLOAT_EQ(told[1].offset.x, 3.0f);

    // The one-shot ends; the source is gone from the list with it.
    Engine::get().runFrames(3, kStep);
    told = AudioCaptions::playing();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].caption, "Footsteps");
    Engine::reset();
}

}  // namespace
