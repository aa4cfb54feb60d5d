// The icons the game hands the renderer: every one the HUD and the menu name is there, and each
// draws inside its rectangle.
#include <gtest/gtest.h>

#include "engine/render/Sprites.h"
#include "engine/render/UiBatch.h"
#include "engine/ui/IconPen.h"
#include "scenes/icons/GameIcons.h"

using namespace engine;

namespace {

TEST(GameIconsTest, EveryIconTheScenesNameIsThereAndDrawsInsideItsRectangle) {
    scenes::GameIcons::registerAll();
    ASSERT_GT(Icons::names().size(), 50u);
    for (const char* needed : {"pause", "play", "home", "restart", "next", "hand", "door", "key", "eye", "lock", "coin",
                               "avatar0", "avatar5", "sound_off", "music_on", "picklock", "binoculars", "banana", "tin", "throw", "bomb"})
        EXPECT_TRUE(Sprites::known(needed)) << needed;
    const PxRect r{100, 50, 80, 60};
    for (const std::string& name : Icons::names()) {
        SCOPED_TRACE(name);
        UiBatch b;
        Sprites::draw(b, name, r, {1, 1, 1, 1}, {0.2f, 0.3f, 0.4f, 1}, 1.0f, 0);
        ASSERT_FALSE(b.empty());
        for (const auto& p : b.primitives()) {
            EXPECT_GE(p.quad.x, r.x - 4);
            EXPECT_GE(p.quad.y, r.y - 4);
            EXPECT_LE(p.quad.z, r.x + r.w + 4);
            EXPECT_LE(p.quad.w, r.y + r.h + 4);
        }
    }
}

}  // namespace
