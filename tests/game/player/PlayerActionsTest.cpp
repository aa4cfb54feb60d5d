// The game's actions as the settings know them: the example settings file, which lists every key
// and gamepad button, reads back to the built-in defaults without a word.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/config/Settings.h"
#include "game/player/PlayerActions.h"

TEST(PlayerActions, TheExampleSettingsFileLoadsCleanlyToTheDefaults) {
    game::PlayerActions::define();
    const auto example = std::filesystem::path(TIPTOE_SOURCE_DIR) / "docs" / "settings.example.toml";
    ASSERT_TRUE(std::filesystem::exists(example)) << example;
    std::vector<std::string> messages;
    EXPECT_EQ(engine::Settings::load(example, &messages), engine::Settings{});
    std::string all;
    for (const auto& m : messages) all += m + "\n";
    EXPECT_TRUE(messages.empty()) << all;
}
