// The synthesiser makes clips from the recipes a game hands it: exact lengths, made once,
// deterministic, scaled to the recipe's peak with faded edges; a recipe of a known name replaces
// it; an unknown name gets a short silence and one log line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// Each entry gives name, seconds, loop flag, peak and the function that fills the draft. The two
// hisses differ only in name, which isolates the seed, and the flat one makes scaling and fades
// easy to read. Tests call this themselves so that they can run alone or in any order; adding the
// same names again replaces them.
void addTestRecipes() {
    Synth::add({
        {"test_hum", 0.5f, true, 0.4f, [](synth::Draft& d) { synth::tone(d, {.start = 0, .dur = 0.5, .f0 = 220}); }},
        {"test_hiss", 0.25f, false, 0.6f, [](synth::Draft& d) { synth::noise(d, {.start = 0, .dur = 0.25}); }},
        {"test_hiss_b", 0.25f, false, 0.6f, [](synth::Draft& d) { synth::noise(d, {.start = 0, .dur = 0.25}); }},
        {"test_flat", 0.1f, false, 0.7f, [](synth::Draft& d) { std::fill(d.s.begin(), d.s.end(), 1.0f); }},
    });
}

TEST(Synth, ClipsHaveTheirRecipesLengthAndAreMadeOnce) {
    addTestRecipes();
    struct Case {
        const char* name;
        float seconds;
        bool loop;
    };
    for (const Case& c : {Case{"test_hum", 0.5f, true}, Case{"test_hiss", 0.25f, false}}) {
        AudioClipPtr clip = AudioLibrary::get(c.name);
        ASSERT_NE(clip, nullptr) << c.name;
        EXPECT_EQ(clip->name, c.name);
        EXPECT_EQ(clip->length, c.seconds) << c.name;
        EXPECT_EQ(clip->sampleRate, Synth::kSampleRate);
        EXPECT_EQ(clip->samples.size(), static_cast<std::size_t>(std::lround(c.seconds * Synth::kSampleRate))) << c.name;
        EXPECT_EQ(clip->loopable, c.loop) << c.name;
        // Compares the shared pointers, not the contents: the second request must return the very
        // same clip.
        EXPECT_EQ(AudioLibrary::get(c.name), clip) << "made once";
    }
}

TEST(Synth, ClipsAreScaledToTheirPeakAndFadedAtTheEdges) {
    addTestRecipes();
    const auto flat = Synth::make("test_flat");
    ASSERT_TRUE(flat);
    // The recipe fills the draft with 1.0, so the largest sample shows the scaling to 0.7. The
    // first and last must be near zero, or playback would begin and end with a jump.
    EXPECT_FLOAT_EQ(*std::max_element(flat->samples.begin(), flat->samples.end()), 0.7f);
    EXPECT_LT(std::abs(flat->samples.front()), 1e-3f);
    EXPECT_LT(std::abs(flat->samples.back()), 1e-3f);
}

TEST(Synth, SynthesisIsDeterministicAndSeededByTheName) {
    addTestRecipes();
    // make() is called twice because AudioLibrary::get() would return one stored clip and prove
    // nothing about repeated synthesis.
    EXPECT_EQ(Synth::make("test_hiss")->samples, Synth::make("test_hiss")->samples);
    EXPECT_NE(Synth::make("test_hiss")->samples, Synth::make("test_hiss_b")->samples) << "another name, other noise";
}

TEST(Synth, ARecipeOfAKnownNameReplacesIt) {
    addTestRecipes();
    const std::size_t known = Synth::names().size();
    Synth::add({{"test_flat", 0.2f, false, 0.5f, [](synth::Draft& d) { std::fill(d.s.begin(), d.s.end(), 1.0f); }}});
    EXPECT_EQ(Synth::names().size(), known);
    EXPECT_EQ(Synth::make("test_flat")->length, 0.2f);
    // The recipe table outlives the test, so the usual 0.1 s version is put back.
    addTestRecipes();
}

TEST(Synth, UnknownNameGetsAShortSilenceAndOneLogLine) {
    addTestRecipes();
    Log::clear();
    // The clip keeps the name exactly as asked for, while the log shows the line break as "?" so
    // that one message stays on one line.
    AudioClipPtr c = AudioLibrary::get("no_such\nclip");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->name, "no_such\nclip");
    EXPECT_GT(c->length, 0.0f);
    EXPECT_LE(c->length, 0.5f);
    EXPECT_TRUE(std::all_of(c->samples.begin(), c->samples.end(), [](float v) { return v == 0; }));
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_NE(Log::lines()[0].find("\"no_such?clip\""), std::string::npos);
    EXPECT_FALSE(AudioLibrary::has("no_such\nclip"));
    EXPECT_TRUE(AudioLibrary::has("test_hum"));
    EXPECT_FALSE(Synth::make("").has_value());
}

}  // namespace
