#pragma once
// Settings read from settings.toml. Every value has a built-in default, so the game runs with no
// file at all; a bad value is reported by name and replaced by its default.
//
// Keys (section.key = default):
//   [pages]       web pages opened from the menu; each must be an "https://" address
//     store     = "https://play.google.com/store/apps/details?id=com.tiptoe.game"
//     facebook  = "https://www.facebook.com/tiptoegame"
//     twitter   = "https://twitter.com/tiptoegame"
//     instagram = "https://www.instagram.com/tiptoegame"
//   [adverts]     the two advert services (ids: non-empty, printable, no spaces)
//     android_app_id       = "ca-app-pub-3940256099942544~3347511713"  unit-based service, app id
//     android_unit_id      = "ca-app-pub-3940256099942544/5224354917"  rewarded-video unit id
//     ios_app_id           = "ca-app-pub-3940256099942544~1458002511"
//     ios_unit_id          = "ca-app-pub-3940256099942544/1712485313"
//     android_test_app_id  = "ca-app-pub-3940256099942544~3347511713"  the service's published
//     android_test_unit_id = "ca-app-pub-3940256099942544/5224354917"  test ids, used while
//     ios_test_app_id      = "ca-app-pub-3940256099942544~1458002511"  test_Ad is true
//     ios_test_unit_id     = "ca-app-pub-3940256099942544/1712485313"
//     android_game_id      = "1234567"        placement-based service, game id
//     ios_game_id          = "1234568"
//     placement_id         = "rewardedVideo"  placement of the reward video
//     test_Ad              = true             test mode for both services
//     seconds              = 5.0              how long a simulated advert runs, 0..120
//     available            = true             whether the simulated services have a video
//   [device]
//     network  = true        whether the network counts as reachable
//     platform = "desktop"   one of "desktop", "android", "ios"
//   [controls]
//     look_sensitivity  = 1.0    0.05..20
//     invert_look       = false  looking up and down the other way round
//     touch_button_size = 1.0    0.75..1.5, the size of the on-screen buttons in play
//   [keys]        per action the game names (ActionBindings): one key or a list of up to two,
//     move_forward = ["W", "Up"]   [] for none; a bad or clashing entry keeps that default
//   [pad]         per action: one gamepad button ("a", "start", "dpup", ...) or "" for none
//     action = "a"
//   [replays]
//     record = false   every game in the window is written as a scenario under replays/
//   [window]
//     width      = 1280    320..7680
//     height     = 720     240..4320
//     fullscreen = false
//   [audio]
//     master_volume = 0.8  0..1
//   [accessibility]
//     captions   = "auto"  "auto" (shown while the sound is off), "on" or "off"
//     threat_cue = true    the arc at the screen's edge toward a searching watcher
//     assist     = false   more room for a first-time player (applied when a day loads)
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/config/ActionBindings.h"

namespace engine {

struct Settings {
    // [pages]
    std::string storePage = "https://play.google.com/store/apps/details?id=com.tiptoe.game";
    std::string facebookPage = "https://www.facebook.com/tiptoegame";
    std::string twitterPage = "https://twitter.com/tiptoegame";
    std::string instagramPage = "https://www.instagram.com/tiptoegame";

    // [adverts]
    std::string androidAppId = "ca-app-pub-3940256099942544~3347511713";
    std::string androidUnitId = "ca-app-pub-3940256099942544/5224354917";
    std::string iosAppId = "ca-app-pub-3940256099942544~1458002511";
    std::string iosUnitId = "ca-app-pub-3940256099942544/1712485313";
    std::string androidTestAppId = "ca-app-pub-3940256099942544~3347511713";
    std::string androidTestUnitId = "ca-app-pub-3940256099942544/5224354917";
    std::string iosTestAppId = "ca-app-pub-3940256099942544~1458002511";
    std::string iosTestUnitId = "ca-app-pub-3940256099942544/1712485313";
    std::string androidPlacementGameId = "1234567";
    std::string iosPlacementGameId = "1234568";
    std::string placementId = "rewardedVideo";
    bool testAd = true;
    float advertSeconds = 5.0f;
    bool advertsAvailable = true;

    // [device]
    bool networkReachable = true;
    std::string platform = "desktop";

    // [controls]
    float lookSensitivity = 1.0f;
    bool invertLook = false;
    float touchButtonSize = 1.0f;
    // [keys] and [pad]: starts as the game's defaults.
    ActionBindings bindings = ActionBindings::defaults();

    // [replays]
    bool recordReplays = false;

    // [window]
    int windowWidth = 1280;
    int windowHeight = 720;
    bool fullscreen = false;

    // [audio]
    float masterVolume = 0.8f;

    // [accessibility]
    std::string captions = "auto";
    bool threatCue = true;
    bool assist = false;

    bool operator==(const Settings&) const = default;

    // Reads `file`. A missing file gives the defaults silently. Anything wrong in it (unreadable,
    // not TOML, a bad value, an unknown key) gives one line each, in `messages` when given and
    // always in the log as a warning; bad values keep their defaults.
    static Settings load(const std::filesystem::path& file, std::vector<std::string>* messages = nullptr);
    // The same for the text of a file, named `name` in the messages.
    static Settings fromText(std::string_view text, const std::string& name,
                             std::vector<std::string>* messages = nullptr);

    // Every value as the text of a settings file that reads back to these settings.
    std::string toToml() const;

    // The settings in force for the game (the defaults until use() is called).
    static Settings& current();
    static void use(const Settings& settings);

    // The file the player's choices go to (empty: nowhere, as in headless and scenario runs).
    static void useFile(const std::filesystem::path& file);
    static const std::filesystem::path& file();
    // Writes the choices the menu offers (the [controls], [keys] and [pad] sections,
    // master_volume, fullscreen, replays.record and the [accessibility] switches) of `settings`
    // into `file`, keeping
    // everything else in it; a file that is not TOML is left alone. False (one log line, and
    // `error` when given) when nothing was written.
    static bool savePlayerChoices(const std::filesystem::path& file, const Settings& settings,
                                  std::string* error = nullptr);
    // The player's choices of the settings in force into file(), when the run has one.
    static void keepChoices();
};

}  // namespace engine
