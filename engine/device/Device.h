#pragma once
// The device under the game: vibration, web pages, quitting, network reachability and which
// platform runs the game.
//
// Web pages: only "https://" addresses are opened, with a host (letters, digits, '-' and '.', or
// a bracketed IPv6 address, and an optional numeric port), no user part, nothing but URL
// characters (RFC 3986: letters, digits, -._~:/?#[]@!$&'()*+,;= and %) and at most 2048 bytes;
// anything else (whitespace, control characters, quotes, backticks, other schemes) is refused
// with one log line. On the desktop an accepted address is handed to "xdg-open" as an argument
// vector through posix_spawnp, never through a shell, so no character of it is ever interpreted;
// in a browser it opens in a new tab (HostSystem::openInBrowser).
//
// Network reachability and the platform come from the settings in force (device.network and
// device.platform) until set here. The hooks outlive Statics resets (the window sets them once);
// tests put them back with an empty function.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Platform { Desktop, Android, IPhonePlayer };

class Device {
public:
    // Writes "vibrate" to the log and runs the vibrate hook (a gamepad rumble in the window).
    static void vibrate();
    static void setVibrateHook(std::function<void()> hook);

    // Opens a web page; false (and a log line) when the address is refused or cannot be opened.
    static bool openUrl(std::string_view url);
    // Whether openUrl would accept the address.
    static bool acceptableUrl(std::string_view url);
    // Replaces the spawning of the opener: gets the argument vector {"xdg-open", url}; its result
    // is openUrl's. An empty function brings back the real opener.
    static void setUrlOpener(std::function<bool(const std::vector<std::string>&)> opener);

    // Asks the main loop to end; the loop reads quitRequested().
    static void quit();
    static bool quitRequested();

    static bool networkReachable();
    static void setNetworkReachable(bool reachable);

    static Platform platform();
    static void setPlatform(Platform platform);
    // "desktop", "android" or "ios" (anything else reads as desktop).
    static Platform platformFromName(std::string_view name);
    static const char* platformName(Platform platform);
};

}  // namespace engine
