// The key and gamepad tables in settings.toml: what a file may say, what a bad entry costs, and
// the choices written back.
#include <gtest/gtest.h>

#include "engine/config/ActionBindings.h"
#include "engine/config/Settings.h"
#include "tests/engine/store/TempDir.h"

using engine::ActionBindings;
using engine::ActionRole;
using engine::Settings;
using testutil::TempDir;

namespace {

class Bindings : public ::testing::Test {
protected:
    // defaults() and the reading of a file both rest on this table, so it is set before each test.
    // An entry gives the id used in the file, the label shown in messages, the role, the default
    // keys and the gamepad button.
    void SetUp() override {
        ActionBindings::define({
            {"move_forward", "Move forward", ActionRole::MoveForward, {"W", "Up"}, "dpup"},
            {"run", "Run", ActionRole::Press, {"Left Shift"}, "x"},
            {"action", "Action", ActionRole::Press, {"E"}, "a"},
            {"pause", "Pause", ActionRole::Press, {"Escape"}, "start"},
        });
    }
    // The result of find() is dereferenced unchecked, so the action must be one that SetUp()
    // defines.
    static std::vector<std::string> keysOf(const Settings& s, const char* action) { return s.bindings.find(action)->keys; }
};

}  // namespace

TEST_F(Bindings, AFileRebindsInAnyCaseAndCanSwapTwoKeys) {
    std::vector<std::string> messages;
    // Clashes are judged on the file as a whole. Left Shift is the default of run, but run gives
    // it up in the next line and takes W, the default of move_forward. Checked one entry at a time
    // against the defaults, the first line would be refused. The same goes for "START", which
    // pause lets go. An empty list or text is a valid way to bind nothing.
    const Settings s = Settings::fromText(
        "[keys]\nmove_forward = \"left shift\"\nrun = [\"w\", \"Keypad 8\"]\naction = []\n[pad]\npause = \"\"\naction = \"START\"\n",
        "settings.toml", &messages);
    EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0]);
    // A given entry replaces the whole default list, so the second default key, Up, is gone, and
    // names come back in their standard spelling.
    EXPECT_EQ(keysOf(s, "move_forward"), std::vector<std::string>{"Left Shift"});
    EXPECT_EQ(keysOf(s, "run"), (std::vector<std::string>{"W", "Keypad 8"}));
    EXPECT_TRUE(keysOf(s, "action").empty());
    EXPECT_EQ(s.bindings.find("action")->pad, "start");
    EXPECT_EQ(s.bindings.find("pause")->pad, "");
}

// Each bad entry gets one line and its default; a default the file took a key from loses it.
TEST_F(Bindings, ABadEntryGetsOneLineAndItsDefault) {
    struct Case {
        const char* toml;
        const char* message;
    };
    const Case cases[] = {
        {"[keys]\naction = \"Hyper\"",
         R"(settings: keys.action = "Hyper" is not a valid binding (there is no key named "Hyper"); using its default)"},
        {"[keys]\naction = \"E\\u0000; rm -rf ~\"",
         R"(settings: keys.action = "E\u0000; rm -rf ~" is not a valid binding (there is no key named "E\x00; rm -rf ~"); using its default)"},
        {"[keys]\naction = [\"Q\", \"Q\"]", R"(settings: keys.action = a list is not a valid binding (Q is given twice); using its default)"},
        {"[keys]\naction = [\"Q\", \"R\", \"T\"]",
         R"(settings: keys.action = a list is not a valid binding (more than 2 keys); using its default)"},
        {"[keys]\naction = \"F1\"", R"(settings: keys.action = "F1" is not a valid binding (F1 is kept by the window); using its default)"},
        {"[keys]\naction = 5", R"(settings: keys.action = 5 is not a valid binding (not a key name or a list of them); using its default)"},
        {"[keys]\naction = \"W\"",
         R"(settings: keys.action = "W" is not a valid binding (W is already the key of move_forward); using its default)"},
        {"[pad]\naction = \"turbo\"",
         R"(settings: pad.action = "turbo" is not a valid binding (there is no gamepad button named "turbo"); using its default)"},
        {"[keys]\njump = \"J\"", "settings: unknown key keys.jump; ignored"},
        {"keys = 3", "settings: keys = 3 is not a valid value; using the defaults of [keys]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toml);
        std::vector<std::string> messages;
        const Settings s = Settings::fromText(c.toml, "settings.toml", &messages);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], c.message);
        // Comparing the full table also shows that the other actions were left alone.
        EXPECT_EQ(s.bindings, ActionBindings::defaults());
    }

    std::vector<std::string> messages;
    // "Nope" is invalid, so action falls back to its default E. The file has given E to
    // move_forward, though, and a choice from the file outranks a default. action ends without a
    // key, and the loss gets a second line after the one for the bad name.
    const Settings s = Settings::fromText("[keys]\nmove_forward = \"E\"\naction = \"Nope\"\n", "settings.toml", &messages);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1], R"(settings: keys.action loses "E" to keys.move_forward)");
    EXPECT_TRUE(keysOf(s, "action").empty());
    EXPECT_EQ(keysOf(s, "move_forward"), std::vector<std::string>{"E"});
}

TEST_F(Bindings, TheControlsScreensChangesRefuseAClashAndKeepTheSecondKey) {
    ActionBindings t = ActionBindings::defaults();
    std::string message;
    // A refused change returns false, leaves the table as it was and explains itself with the
    // labels of both actions. The comparison with the defaults below covers all three refusals.
    EXPECT_FALSE(t.setKey("run", "E", &message));
    EXPECT_EQ(message, "E is already the key of Action; Run keeps Left Shift");
    EXPECT_FALSE(t.setKey("run", "F5", &message));
    EXPECT_FALSE(t.setPad("run", "a", &message));
    EXPECT_EQ(message, "pad a is already the button of Action; Run keeps pad x");
    EXPECT_EQ(t, ActionBindings::defaults());
    // The new key takes the first place and the second stays, so W / Up becomes I / Up.
    EXPECT_TRUE(t.setKey("move_forward", "i", &message));
    EXPECT_EQ(message, "Move forward: I / Up");
    // Up is already the second key of the same action. That is no clash, but it must not be listed
    // twice, so the two places shrink to one.
    EXPECT_TRUE(t.setKey("move_forward", "Up", &message));  // its own second key: one key left
    EXPECT_EQ(ActionBindings::keysText(*t.find("move_forward")), "Up");
}

TEST_F(Bindings, TheChoicesAreWrittenBackAndReadAgain) {
    TempDir dir;
    const auto file = dir / "settings.toml";
    // The file starts with an unknown action and a volume that the test never changes; both have
    // to survive the saving.
    testutil::writeFile(file, "# mine\n[keys]\njump = \"J\"\n[audio]\nmaster_volume = 0.3\n");
    Settings s = Settings::load(file);
    ASSERT_TRUE(s.bindings.setKey("action", "Q"));
    ASSERT_TRUE(s.bindings.setPad("pause", "y"));
    s.invertLook = true;
    s.touchButtonSize = 1.25f;
    s.recordReplays = true;
    ASSERT_TRUE(Settings::savePlayerChoices(file, s));
    // Reading the file again, instead of looking at its text, proves that what was written is also
    // valid input.
    std::vector<std::string> messages;
    const Settings back = Settings::load(file, &messages);
    ASSERT_EQ(messages.size(), 1u);  // the unknown action kept in the file, reported again
    EXPECT_EQ(back.bindings, s.bindings);
    EXPECT_TRUE(back.invertLook);
    EXPECT_FLOAT_EQ(back.touchButtonSize, 1.25f);
    EXPECT_TRUE(back.recordReplays);
    EXPECT_FLOAT_EQ(back.masterVolume, 0.3f);
}
