// Sound captions: the side a sound is named on for where it is and where the player looks, and
// the lines on screen: when they show, which few, in what order, and how long they stay.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/config/Settings.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "game/player/Sound_captions.h"
#include "game/state/Keys.h"

using namespace engine;
using game::Sound_captions;
using Side = Sound_captions::Side;

namespace {

Vec3 facing(float yawDegrees) {
    const float r = glm::radians(yawDegrees);
    return {std::sin(r), 0, std::cos(r)};
}

TEST(SoundCaptions, SideFollowsTheViewsHeadingAndTheStorey) {
    struct Case {
        float yaw;
        Vec3 offset;  // from the ears
        Side side;
    };
    const Case cases[] = {
        {0, {0, -1.6f, 6}, Side::Ahead},     {0, {6, -1.6f, 0}, Side::Right},    {0, {-6, -1.6f, 0}, Side::Left},
        {0, {0, -1.6f, -6}, Side::Behind},   {0, {5, -1.6f, 4}, Side::Right},    {0, {-4, 0, -5}, Side::Behind},
        {90, {0, -1.6f, 6}, Side::Left},     {90, {6, -1.6f, 0}, Side::Ahead},   {90, {0, -1.6f, -6}, Side::Right},
        {180, {6, -1.6f, 0}, Side::Left},    {180, {0, -1.6f, 6}, Side::Behind}, {-90, {0, -1.6f, 6}, Side::Right},
        {45, {3, -1.6f, 5}, Side::Ahead},    {0, {0.1f, 0, -0.1f}, Side::Ahead},  // on top of him
        // Another storey: his feet on the floor above, the baby over a cot upstairs, the floor below.
        {0, {0, 1.4f, 3}, Side::Above},      {90, {-8, 2.4f, 0}, Side::Above},   {0, {2, -4.6f, 0}, Side::Below},
        // The same storey: a camera's patch at waist height, a dog in the yard.
        {0, {3, -0.6f, 0}, Side::Right},     {0, {0, -1.6f, -2}, Side::Behind},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "yaw " << c.yaw << " offset " << c.offset.x << "," << c.offset.y << ","
                                        << c.offset.z);
        EXPECT_EQ(Sound_captions::sideOf(c.offset, facing(c.yaw)), c.side);
    }
    // A view looking straight down still has the body's heading; a level forward is all it needs.
    EXPECT_EQ(Sound_captions::sideOf({6, -1.6f, 0}, {0.001f, -1, 0.2f}), Side::Right);
    EXPECT_EQ(Sound_captions::lineFor("Footsteps", {-3, -1.6f, 0}, facing(0)), "Footsteps: left, near");
    EXPECT_EQ(Sound_captions::lineFor("Dog barking", {0, -1.6f, -20}, facing(0)), "Dog barking: behind, far");
}

AudioClipPtr clip(float seconds) {
    auto c = std::make_shared<AudioClip>();
    c->name = "test";
    c->length = seconds;
    c->samples.assign(static_cast<std::size_t>(seconds * c->sampleRate), 0.1f);
    return c;
}

class SoundCaptionsScene : public ::testing::Test {
protected:
    Sound_captions* captions = nullptr;
    GameObject* eyes = nullptr;
    std::vector<Text*> lines;

    void SetUp() override {
        Engine::reset();
        Prefs::deleteAll();
        Settings::use(Settings{});
        AudioOutput::setMasterVolume(1.0f);
        Engine::get().loadFixture([&](Scene& s) {
            eyes = &s.createObject("Eyes");
            eyes->transform().setPosition({0, 1.6f, 0});
            eyes->addComponent<AudioListener>();
            GameObject& hud = s.createObject("HUD");
            captions = &hud.addComponent<Sound_captions>();
            for (int i = 0; i < 3; ++i) {
                GameObject& g = s.createObject("Line_" + std::to_string(i), &hud);
                lines.push_back(&g.addComponent<Text>());
                captions->Caption_lines.emplace_back(lines.back());
            }
            captions->View = eyes;
        });
    }
    void TearDown() override {
        Engine::reset();
        Prefs::deleteAll();
        Settings::use(Settings{});
        AudioOutput::setMasterVolume(1.0f);
    }
    AudioSource& source(const std::string& caption, Vec3 at, float seconds = 10.0f) {
        GameObject& g = Engine::get().activeScene().createObject(caption);
        g.transform().setPosition(at);
        auto& a = g.addComponent<AudioSource>();
        a.clip = clip(seconds);
        a.spatial = true;
        a.caption = caption;
        return a;
    }
    void frames(int n) { Engine::get().runFrames(n, 1.0f / 60.0f); }
    std::vector<std::string> shown() const {
        std::vector<std::string> out;
        for (const Text* t : lines)
            if (t->gameObject().activeSelf()) out.push_back(t->text);
        return out;
    }
};

TEST_F(SoundCaptionsScene, ShownWhileTheSoundIsOffUnlessTheSettingsSayOtherwise) {
    source("Footsteps", {-4, 0, 0}).play();
    frames(2);
    EXPECT_TRUE(shown().empty());  // "auto" with the sound on

    AudioOutput::setMasterVolume(0.0f);
    frames(1);
    EXPECT_EQ(shown(), std::vector<std::string>{"Footsteps: left, near"});

    AudioOutput::setMasterVolume(1.0f);
    Prefs::setInt(game::keys::SFX, 1);  // the game's sound switch off
    frames(1);
    EXPECT_EQ(shown().size(), 1u);

    Settings::current().captions = "off";
    frames(1);
    EXPECT_TRUE(shown().empty());

    Prefs::setInt(game::keys::SFX, 0);
    Settings::current().captions = "on";
    eyes->transform().setRotation(engine::math::lookRotation({0, 0, -1}));  // he turns round
    frames(1);
    EXPECT_EQ(shown(), std::vector<std::string>{"Footsteps: right, near"});
}

TEST_F(SoundCaptionsScene, TheNearestFewInTheOrderHeardEachHeldAMomentAfterItEnds) {
    Settings::current().captions = "on";
    AudioSource& bark = source("Dog barking", {0, 0, 5}, 0.3f);
    AudioSource& feet = source("Footsteps", {6, 0, 0});
    source("Camera alarm", {-10, 0, 0}).play();
    source("Vehicle", {0, 0, -25}).play();  // the farthest: left out while three are nearer
    AudioSource& muted = source("Neighbour shouting", {1, 0, 0});
    muted.mute = true;
    muted.play();
    frames(1);
    feet.play();
    frames(1);
    bark.play();
    frames(1);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Camera alarm: left, far", "Footsteps: right, near", "Dog barking: ahead, near"}));

    // The bark is over in 0.3 s but its line stays, in its place, until the hold has passed.
    frames(60);
    EXPECT_FALSE(bark.isPlaying());
    EXPECT_EQ(shown().back(), "Dog barking: ahead, near");
    frames(60);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Camera alarm: left, far", "Footsteps: right, near", "Vehicle: behind, far"}));

    // A source that plays again while still held keeps its one line.
    feet.stop();
    frames(10);
    feet.play();
    frames(1);
    EXPECT_EQ(shown().size(), 3u);
    EXPECT_EQ(shown()[1], "Footsteps: right, near");
}

}  // namespace
