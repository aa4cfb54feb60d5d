/*
 * These tests feed settings texts to the loader and check both results: the values and the
 * messages about what was refused. Most cases go through loadText(), which writes the text to a
 * temporary file, loads it and returns settings and messages as a pair to unpack. The rule behind
 * the checks is that loading always yields usable settings: a missing file gives defaults
 * silently, a bad value falls back alone with one line, and a file that cannot be parsed gives
 * nothing but defaults. The log is shared state, so tests that inspect it clear it first. The last
 * test goes the other way and saves choices into an existing file.
 */
#include "engine/config/Settings.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/store/TempDir.h"

using engine::Log;
using engine::Settings;
using testutil::TempDir;

namespace {

// The order of the members matters: callers unpack this as [s, messages].
struct Loaded {
    Settings settings;
    std::vector<std::string> messages;
};

// The file is named settings.toml because the messages for unparseable files quote that name. The
// directory belongs to this call, so the file has to be read before returning.
Loaded loadText(const std::string& toml) {
    TempDir dir;
    const auto file = dir / "settings.toml";
    testutil::writeFile(file, toml);
    Loaded out;
    out.settings = Settings::load(file, &out.messages);
    return out;
}

// Used as failure text, so that a wrong number of messages also shows what they were.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

}  // namespace

TEST(Settings, MissingFileGivesTheBuiltInDefaultsSilently) {
    TempDir dir;
    Log::clear();
    std::vector<std::string> messages;
    const Settings s = Settings::load(dir / "settings.toml", &messages);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(Log::lines().empty());
    // This comparison would follow any change of a default in the struct. The literal values after
    // it are there to catch such a change.
    EXPECT_EQ(s, Settings{});
    EXPECT_EQ(s.storePage, "https://play.google.com/store/apps/details?id=com.tiptoe.game");
    EXPECT_EQ(s.androidUnitId, "ca-app-pub-3940256099942544/5224354917");
    EXPECT_EQ(s.iosUnitId, "ca-app-pub-3940256099942544/1712485313");
    EXPECT_EQ(s.placementId, "rewardedVideo");
    EXPECT_TRUE(s.testAd);
    EXPECT_EQ(s.advertSeconds, 5.0f);
    EXPECT_EQ(s.platform, "desktop");
    EXPECT_EQ(s.windowWidth, 1280);
    EXPECT_EQ(s.windowHeight, 720);
}

TEST(Settings, GoodFileSetsEveryValue) {
    // The values mostly differ from the defaults, so a key that is not read shows up. Some test
    // what is allowed at the edges: a volume of exactly 1.0, zero seconds written as a whole
    // number, and a height of 240, where 100 is refused below.
    const auto [s, messages] = loadText(R"(
[pages]
store = "https://example.org/store"
facebook = "https://example.org/f"
twitter = "https://example.org/t"
instagram = "https://example.org/i"

[adverts]
android_app_id = "app-a"
android_unit_id = "unit-a"
ios_app_id = "app-i"
ios_unit_id = "unit-i"
android_test_app_id = "test-app-a"
android_test_unit_id = "test-unit-a"
ios_test_app_id = "test-app-i"
ios_test_unit_id = "test-unit-i"
android_game_id = "111"
ios_game_id = "222"
placement_id = "video"
test_Ad = false
seconds = 0          # whole numbers are fine where fractions are allowed
available = false

[device]
network = false
platform = "android"

[controls]
look_sensitivity = 2.5

[window]
width = 7680
height = 240
fullscreen = true

[audio]
master_volume = 1.0

[accessibility]
captions = "on"
threat_cue = false
assist = true
)");
    EXPECT_TRUE(messages.empty()) << joined(messages);
    EXPECT_EQ(s.storePage, "https://example.org/store");
    EXPECT_EQ(s.facebookPage, "https://example.org/f");
    EXPECT_EQ(s.twitterPage, "https://example.org/t");
    EXPECT_EQ(s.instagramPage, "https://example.org/i");
    EXPECT_EQ(s.androidAppId, "app-a");
    EXPECT_EQ(s.androidUnitId, "unit-a");
    EXPECT_EQ(s.iosAppId, "app-i");
    EXPECT_EQ(s.iosUnitId, "unit-i");
    EXPECT_EQ(s.androidTestAppId, "test-app-a");
    EXPECT_EQ(s.androidTestUnitId, "test-unit-a");
    EXPECT_EQ(s.iosTestAppId, "test-app-i");
    EXPECT_EQ(s.iosTestUnitId, "test-unit-i");
    EXPECT_EQ(s.androidPlacementGameId, "111");
    EXPECT_EQ(s.iosPlacementGameId, "222");
    EXPECT_EQ(s.placementId, "video");
    EXPECT_FALSE(s.testAd);
    EXPECT_EQ(s.advertSeconds, 0.0f);
    EXPECT_FALSE(s.advertsAvailable);
    EXPECT_FALSE(s.networkReachable);
    EXPECT_EQ(s.platform, "android");
    EXPECT_EQ(s.lookSensitivity, 2.5f);
    EXPECT_EQ(s.windowWidth, 7680);
    EXPECT_EQ(s.windowHeight, 240);
    EXPECT_TRUE(s.fullscreen);
    EXPECT_EQ(s.masterVolume, 1.0f);
    EXPECT_EQ(s.captions, "on");
    EXPECT_FALSE(s.threatCue);
    EXPECT_TRUE(s.assist);
}

TEST(Settings, EachBadValueIsNamedOnceAndDefaulted) {
    struct Case {
        const char* toml;
        const char* message;  // the whole line
    };
    const Case cases[] = {
        {"[window]\nwidth = \"big\"", R"(settings: window.width = "big" is not a valid value; using 1280)"},
        {"[window]\nwidth = 1280.5", "settings: window.width = 1280.5 is not a valid value; using 1280"},
        {"[window]\nwidth = 99999999999", "settings: window.width = 99999999999 is not a valid value; using 1280"},
        {"[window]\nheight = 100", "settings: window.height = 100 is not a valid value; using 720"},
        {"[window]\nfullscreen = [true]", "settings: window.fullscreen = a list is not a valid value; using false"},
        {"[pages]\nstore = \"http://example.org\"",
         R"(settings: pages.store = "http://example.org" is not a valid value; using "https://play.google.com/store/apps/details?id=com.tiptoe.game")"},
        {"[pages]\nfacebook = \"https://\"",
         R"(settings: pages.facebook = "https://" is not a valid value; using "https://www.facebook.com/tiptoegame")"},
        {"[pages]\ntwitter = \"https://x.org/a b\"",
         R"(settings: pages.twitter = "https://x.org/a b" is not a valid value; using "https://twitter.com/tiptoegame")"},
        {"[pages]\ninstagram = \"https://x.org/\\n; rm -rf ~\"",
         R"(settings: pages.instagram = "https://x.org/\u000A; rm -rf ~" is not a valid value; using "https://www.instagram.com/tiptoegame")"},
        {"[pages]\nstore = 5",
         R"(settings: pages.store = 5 is not a valid value; using "https://play.google.com/store/apps/details?id=com.tiptoe.game")"},
        {"[adverts]\ntest_Ad = \"yes\"", R"(settings: adverts.test_Ad = "yes" is not a valid value; using true)"},
        {"[adverts]\nseconds = -1", "settings: adverts.seconds = -1 is not a valid value; using 5"},
        {"[adverts]\nseconds = nan", "settings: adverts.seconds = nan is not a valid value; using 5"},
        {"[adverts]\nseconds = inf", "settings: adverts.seconds = inf is not a valid value; using 5"},
        {"[adverts]\nandroid_unit_id = \"\"",
         R"(settings: adverts.android_unit_id = "" is not a valid value; using "ca-app-pub-3940256099942544/5224354917")"},
        {"[adverts]\nplacement_id = \"two words\"",
         R"(settings: adverts.placement_id = "two words" is not a valid value; using "rewardedVideo")"},
        {"[device]\nplatform = \"windows\"", R"(settings: device.platform = "windows" is not a valid value; using "desktop")"},
        {"[device]\nnetwork = 1", "settings: device.network = 1 is not a valid value; using true"},
        {"[controls]\nlook_sensitivity = 0.0", "settings: controls.look_sensitivity = 0 is not a valid value; using 1"},
        {"[audio]\nmaster_volume = 1.5", "settings: audio.master_volume = 1.5 is not a valid value; using 0.8"},
        {"[accessibility]\ncaptions = \"loud\"",
         R"(settings: accessibility.captions = "loud" is not a valid value; using "auto")"},
        {"[accessibility]\ncaptions = true", R"(settings: accessibility.captions = true is not a valid value; using "auto")"},
        {"[accessibility]\nthreat_cue = \"off\"",
         R"(settings: accessibility.threat_cue = "off" is not a valid value; using true)"},
        {"[accessibility]\nassist = 0.8", "settings: accessibility.assist = 0.8 is not a valid value; using false"},
        {"window = 5", "settings: window = 5 is not a valid value; using the defaults of [window]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toml);
        // Without this, a line left by an earlier row could satisfy the check of the log below.
        Log::clear();
        const auto [s, messages] = loadText(c.toml);
        ASSERT_EQ(messages.size(), 1u) << joined(messages);
        EXPECT_EQ(messages[0], c.message);
        // The whole struct is compared, so a bad value must not disturb any other setting either.
        EXPECT_EQ(s, Settings{});
        EXPECT_TRUE(Log::contains(c.message));  // the same line reaches the log
    }

    // A bad value costs only itself: its neighbours still apply.
    const auto [s, messages] = loadText("[window]\nwidth = -3\nheight = 1000\nfullscreen = true\n");
    // Width falls back to 1280 because of the -3, while the height and fullscreen given after it
    // are still read.
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(s.windowWidth, 1280);
    EXPECT_EQ(s.windowHeight, 1000);
    EXPECT_TRUE(s.fullscreen);
}

TEST(Settings, UnparseableFileIsNamedWithItsLineAndAllDefaultsApply) {
    // The texts fail in different ways: an unclosed header, a missing value, bytes that are not
    // UTF-8, and a repeated table. In all of them a valid width of 1000 comes before the error, so
    // a loader that kept what it had read so far would fail the comparison with the defaults.
    const std::string texts[] = {
        "[window]\nwidth = 1000\n[audio\nmaster_volume = 0.5\n",
        "[window]\nwidth = 1000\nheight = \n",
        std::string("[window]\nwidth = 1000\ntitle = \"\xff\xfe\"\n"),
        "[window]\nwidth = 1000\n[window]\nheight = 300\n",  // a table given twice
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        const auto [s, messages] = loadText(text);
        // Has to stop the case on a wrong count, because messages[0] is used next.
        ASSERT_EQ(messages.size(), 1u) << joined(messages);
        EXPECT_NE(messages[0].find("settings.toml line "), std::string::npos) << messages[0];
        EXPECT_NE(messages[0].find("using defaults"), std::string::npos) << messages[0];
        EXPECT_EQ(s, Settings{});  // nothing taken from a half-read file
    }
    // The header left open is on the third line, and the message must point there.
    EXPECT_NE(loadText("[window]\nwidth = 1000\n[audio\n").messages[0].find("line 3"), std::string::npos);
}

TEST(Settings, UnknownKeysAreNamedOneLineEachAndIgnored) {
    const auto [s, messages] = loadText(
        "top = 1\n"
        "[window]\nwidth = 800\ndepth = 3\n"
        "[sound]\nx = 1\ny = 2\n"
        "[audio]\n\"odd\\nkey\" = 1\n");
    // The full list is compared, so order counts as well as text. The unknown table sound gets a
    // single line although it holds two keys, while window and audio are known and have their
    // stray keys named one by one. A key with a line break is quoted and escaped to keep its
    // message on one line.
    const std::vector<std::string> expected = {
        "settings: unknown key top; ignored",
        "settings: unknown key window.depth; ignored",
        "settings: unknown key sound; ignored",
        R"(settings: unknown key audio."odd\u000Akey"; ignored)",
    };
    EXPECT_EQ(messages, expected);
    // Unknown neighbours do not cost a valid key its value.
    EXPECT_EQ(s.windowWidth, 800);
}

TEST(Settings, UnreadablePlacesGiveOneLineAndDefaults) {
    TempDir dir;
    std::vector<std::string> messages;
    // A directory exists but cannot be read as a file, so unlike a missing file it earns a
    // message.
    EXPECT_EQ(Settings::load(dir.path(), &messages), Settings{});
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("cannot read"), std::string::npos);

    messages.clear();
    // 2 << 20 is 2,097,152 bytes. The text is one long comment and valid TOML, so the message
    // cannot come from its syntax.
    testutil::writeFile(dir / "huge.toml", std::string(2 << 20, '#'));
    EXPECT_EQ(Settings::load(dir / "huge.toml", &messages), Settings{});
    EXPECT_EQ(messages.size(), 1u);
}

// The example file (docs/settings.example.toml) binds the game's actions, so it is read back in
// the game's tests (tests/game/player/PlayerActionsTest.cpp).

TEST(Settings, DeeplyNestedKeysAreRefusedBeforeReading) {
    std::string deep = "a";
    // Gives a key of 35,001 parts, far over the limit of 16.
    for (int i = 0; i < 35'000; ++i) deep += ".a";
    // The key appears in the places where TOML allows a dotted one: a table header, an
    // array-of-tables header, a plain assignment and an inline table. In the last text a valid
    // width comes first and must be dropped with the rest.
    const std::string texts[] = {
        "[" + deep + "]\n",
        "[[" + deep + "]]\n",
        deep + " = 1\n",
        "[window]\nwidth = 1000\nx = { " + deep + " = 1 }\n",
    };
    for (const auto& text : texts) {
        // The traces and failure texts are cut short because these inputs are over 70,000
        // characters long.
        SCOPED_TRACE(text.substr(0, 20));
        const auto [s, messages] = loadText(text);
        ASSERT_EQ(messages.size(), 1u) << joined(messages).substr(0, 300);
        EXPECT_TRUE(messages[0].starts_with("settings: ")) << messages[0].substr(0, 300);
        EXPECT_TRUE(messages[0].ends_with("settings.toml has a key of more than 16 parts; using defaults"))
            << messages[0].substr(0, 300);
        EXPECT_EQ(s, Settings{});
    }
    // Dots inside texts, comments and numbers are no key parts.
    const std::string host = deep.substr(0, 80);
    // The 80 characters of the host hold 40 dots, more than a key may have, and the comment holds
    // the full 35,000. Counting dots without regard to where they stand would refuse this valid
    // file.
    const auto [s, messages] = loadText("# " + deep + "\n[pages]\nstore = \"https://" + host +
                                        "\"\n[audio]\nmaster_volume = 0.5\n");
    EXPECT_TRUE(messages.empty()) << joined(messages).substr(0, 300);
    EXPECT_EQ(s.storePage, "https://" + host);
    EXPECT_FLOAT_EQ(s.masterVolume, 0.5f);
}

// The menu writes the player's choices back: the rest of the file stays, the values read
// back as written, a file that is not TOML is never overwritten, and no file means nothing written.
TEST(Settings, PlayerChoicesAreWrittenBackKeepingTheRestOfTheFile) {
    TempDir dir;
    const auto file = dir / "settings.toml";
    // The store page is not among the player's choices and must come through the saving untouched.
    // The volume is, so its 0.3 has to be replaced by 0.6.
    testutil::writeFile(file, "[pages]\nstore = \"https://example.org/s\"\n[audio]\nmaster_volume = 0.3\n");
    Settings s = Settings::load(file);
    s.lookSensitivity = 2.5f;
    s.masterVolume = 0.6f;
    s.fullscreen = true;
    s.captions = "off";
    s.threatCue = false;
    s.assist = true;
    ASSERT_TRUE(Settings::savePlayerChoices(file, s));
    std::vector<std::string> messages;
    const Settings back = Settings::load(file, &messages);
    // No messages means that the written values pass the loader's own checks, including the text
    // form of captions.
    EXPECT_TRUE(messages.empty()) << joined(messages);
    EXPECT_EQ(back.storePage, "https://example.org/s");
    EXPECT_FLOAT_EQ(back.lookSensitivity, 2.5f);
    EXPECT_FLOAT_EQ(back.masterVolume, 0.6f);
    EXPECT_TRUE(back.fullscreen);
    EXPECT_EQ(back.captions, "off");
    EXPECT_FALSE(back.threatCue);
    EXPECT_TRUE(back.assist);

    const auto broken = dir / "broken.toml";
    testutil::writeFile(broken, "[audio\nmaster_volume = ");
    std::string error;
    // Saving has to parse the old content to keep the rest of it. Where that fails it returns
    // false with a reason, and the file must hold the same bytes as before, so a player's typing
    // error does not cost the whole file.
    EXPECT_FALSE(Settings::savePlayerChoices(broken, s, &error));
    EXPECT_NE(error.find("not TOML"), std::string::npos);
    EXPECT_EQ(testutil::readFile(broken), "[audio\nmaster_volume = ");
    // An empty path means there is no settings file, which is reported as false. The error
    // argument may be left out.
    EXPECT_FALSE(Settings::savePlayerChoices({}, s));

    // Neither the file nor its directory "sub" has been made here, so saving has to create both.
    const auto fresh = dir / "sub" / "settings.toml";
    ASSERT_TRUE(Settings::savePlayerChoices(fresh, s));
    EXPECT_TRUE(Settings::load(fresh).fullscreen);
}
