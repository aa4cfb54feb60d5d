// The clips the game waits on: exact lengths, made once, deterministic, soft and unclicked; and
// what an unknown name gets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

TEST(AudioLibrary, NamedClipsHaveTheirFixedLengths) {
    struct Case {
        const char* name;
        float seconds;
        bool loop;
    };
    const Case cases[] = {{"footsteps_walk", 2.0f, true}, {"footsteps_run", 1.2f, true}, {"door_close", 0.6f, false},
                          {"button_click", 0.12f, false}, {"typewriter_tick", 0.08f, false},
                          {"alarm", 3.0f, true},          {"talk", 3.0f, false},         {"level_failed", 2.5f, false},
                          {"menu_music", 16.0f, true},    {"level_music", 24.0f, true},  {"bark", 0.6f, false}};
    for (const Case& c : cases) {
        AudioClipPtr clip = AudioLibrary::get(c.name);
        ASSERT_NE(clip, nullptr) << c.name;
        EXPECT_EQ(clip->name, c.name);
        EXPECT_EQ(clip->length, c.seconds) << c.name;
        EXPECT_EQ(clip->sampleRate, 22050);
        EXPECT_EQ(clip->samples.size(), static_cast<std::size_t>(std::lround(c.seconds * 22050))) << c.name;
        EXPECT_EQ(clip->loopable, c.loop) << c.name;
        EXPECT_EQ(AudioLibrary::get(c.name), clip) << "made once";
    }
}

TEST(AudioLibrary, EveryClipIsSoftAudibleAndFadedAtItsEdges) {
    EXPECT_EQ(AudioLibrary::names().size(), 39u);
    for (const std::string& n : AudioLibrary::names()) {
        AudioClipPtr c = AudioLibrary::get(n);
        ASSERT_FALSE(c->samples.empty()) << n;
        float peak = 0;
        for (float v : c->samples) {
            ASSERT_TRUE(std::isfinite(v)) << n;
            peak = std::max(peak, std::abs(v));
        }
        EXPECT_LT(peak, 0.8f) << n;
        EXPECT_GT(peak, 0.1f) << n;
        EXPECT_LT(std::abs(c->samples.front()), 1e-3f) << n;
        EXPECT_LT(std::abs(c->samples.back()), 1e-3f) << n;
    }
}

TEST(AudioLibrary, SynthesisIsDeterministic) {
    for (const char* n : {"eat", "explosion", "talk", "lock_pick"}) {
        auto a = Synth::make(n);
        auto b = Synth::make(n);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->samples, b->samples) << n;
    }
    // Different clips are not the same noise.
    EXPECT_NE(Synth::make("footsteps_walk")->samples, Synth::make("footsteps_run")->samples);
}

TEST(AudioLibrary, UnknownNameGetsAShortSilenceAndOneLogLine) {
    Log::clear();
    AudioClipPtr c = AudioLibrary::get("no_such\nclip");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->name, "no_such\nclip");
    EXPECT_GT(c->length, 0.0f);
    EXPECT_LE(c->length, 0.5f);
    EXPECT_TRUE(std::all_of(c->samples.begin(), c->samples.end(), [](float v) { return v == 0; }));
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_NE(Log::lines()[0].find("\"no_such?clip\""), std::string::npos);
    EXPECT_FALSE(AudioLibrary::has("no_such\nclip"));
    EXPECT_TRUE(AudioLibrary::has("cash"));
    EXPECT_FALSE(Synth::make("").has_value());
}

}  // namespace
