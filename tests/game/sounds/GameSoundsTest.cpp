// The game's clips, as the scenes hand them to the synthesiser: the lengths the game waits on,
// and every clip soft, audible and unclicked at its edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"
#include "scenes/sounds/GameSounds.h"

using namespace engine;

namespace {

// The clips are registered before each test, since both tests fetch them from AudioLibrary by
// name.
class GameSoundsTest : public ::testing::Test {
protected:
    void SetUp() override { scenes::GameSounds::registerAll(); }
};

TEST_F(GameSoundsTest, NamedClipsHaveTheirFixedLengths) {
    struct Case {
        const char* name;
        float seconds;
        bool loop;
    };
    // The lengths are compared exactly, so retiming one of these sounds means changing its row as
    // well.
    const Case cases[] = {{"footsteps_walk", 2.0f, true}, {"footsteps_run", 1.2f, true}, {"door_close", 0.6f, false},
                          {"button_click", 0.12f, false}, {"typewriter_tick", 0.08f, false},
                          {"alarm", 3.0f, true},          {"talk", 3.0f, false},         {"level_failed", 2.5f, false},
                          {"menu_music", 16.0f, true},    {"level_music", 24.0f, true},  {"bark", 0.6f, false}};
    for (const Case& c : cases) {
        AudioClipPtr clip = AudioLibrary::get(c.name);
        ASSERT_NE(clip, nullptr) << c.name;
        EXPECT_EQ(clip->length, c.seconds) << c.name;
        // The clips hold 22050 samples a second, so 0.6 s is 13230 samples. The product is rounded
        // because a float cannot hold 0.6 exactly, and truncating could drop a sample.
        EXPECT_EQ(clip->samples.size(), static_cast<std::size_t>(std::lround(c.seconds * 22050))) << c.name;
        EXPECT_EQ(clip->loopable, c.loop) << c.name;
    }
}

TEST_F(GameSoundsTest, EveryClipIsSoftAudibleAndFadedAtItsEdges) {
    const auto recipes = scenes::GameSounds::recipes();
    // Adding or removing a recipe must be matched here.
    EXPECT_EQ(recipes.size(), 42u);
    for (const ClipRecipe& r : recipes) {
        AudioClipPtr c = AudioLibrary::get(r.name);
        ASSERT_FALSE(c->samples.empty()) << r.name;
        float peak = 0;
        for (float v : c->samples) {
            // Needed before the peak is taken: std::max keeps the old peak when it is given a NaN,
            // so a broken sample would otherwise go unnoticed.
            ASSERT_TRUE(std::isfinite(v)) << r.name;
            peak = std::max(peak, std::abs(v));
        }
        EXPECT_LT(peak, 0.8f) << r.name;
        EXPECT_GT(peak, 0.1f) << r.name;
        // A clip that starts or stops far from zero makes the speaker jump, which is heard as a
        // click.
        EXPECT_LT(std::abs(c->samples.front()), 1e-3f) << r.name;
        EXPECT_LT(std::abs(c->samples.back()), 1e-3f) << r.name;
    }
    EXPECT_NE(Synth::make("footsteps_walk")->samples, Synth::make("footsteps_run")->samples);
}

}  // namespace
