/*
 * Answers the game's questions about its device and carries out its requests, through one shared
 * state of flags, optional overrides and hooks. Network and platform queries prefer an override
 * and otherwise read the current settings. openUrl sends an address through refusal first; only an
 * accepted one reaches the replacement opener or the host's browser. acceptableUrl uses the same
 * check, so the two cannot disagree. quit merely raises a flag for the caller's loop to read.
 */
#include "engine/device/Device.h"

#include <optional>

#include "engine/config/Settings.h"
#include "engine/core/HostSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace engine {

namespace {

struct DeviceState {
    bool quit = false;
    // Empty means "not set here", which differs from a stored false: only an empty value falls
    // back to the settings.
    std::optional<bool> network;
    std::optional<Platform> platform;
    std::function<void()> vibrateHook;
    std::function<bool(const std::vector<std::string>&)> urlOpener;
};

// Built on the first call, so code running during static initialisation can use it whatever the
// order of the source files.
DeviceState& state() {
    static DeviceState s;
    return s;
}

// Flags go back to the settings; hooks stay (see the header).
const Statics::Registration resetDevice([] {
    state().quit = false;
    state().network.reset();
    state().platform.reset();
});

constexpr std::size_t kMaxUrl = 2048;
constexpr std::string_view kScheme = "https://";

// Plain ASCII ranges keep the answer independent of the locale, and bytes above 127 simply fail.
bool isAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool isUrlChar(char c) {
    if (isAlnum(c)) return true;
    return std::string_view("-._~:/?#[]@!$&'()*+,;=%").find(c) != std::string_view::npos;
}

bool isHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Why an address is refused, or empty when it is fine.
std::string refusal(std::string_view url) {
    if (url.size() > kMaxUrl) return "too long";
    if (url.substr(0, kScheme.size()) != kScheme) return "not an https:// address";
    for (char c : url)
        if (!isUrlChar(c)) return "it holds a character that does not belong in an address";
    for (std::size_t i = 0; i < url.size(); ++i)
        if (url[i] == '%' && (i + 2 >= url.size() || !isHex(url[i + 1]) || !isHex(url[i + 2])))
            return "a bad %-escape";
    const std::string_view rest = url.substr(kScheme.size());
    // The authority ends at the first '/', '?' or '#', or at the end of the address. An '@' later
    // in the path is therefore still allowed.
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.find('@') != std::string_view::npos) return "a user part is not accepted";
    std::string_view host = authority;
    std::string_view port;
    // Bracketed hosts are split apart first, because the colons inside them would otherwise be
    // taken for the start of a port.
    if (!host.empty() && host.front() == '[') {
        const auto close = host.find(']');
        if (close == std::string_view::npos || close == 1) return "a bad host";
        for (char c : host.substr(1, close - 1))
            if (!isHex(c) && c != ':' && c != '.') return "a bad host";
        // "[::1]:8443" has its bracket at 4, leaving host "[::1]" and port ":8443"; the colon is
        // then checked and removed.
        port = host.substr(close + 1);
        host = host.substr(0, close + 1);
        if (!port.empty()) {
            if (port.front() != ':') return "a bad host";
            port.remove_prefix(1);
            if (port.empty()) return "a bad port";
        }
    } else {
        const auto colon = host.find(':');
        if (colon != std::string_view::npos) {
            // Splits at the first colon, so "a:1:2" yields port "1:2", which the digit check below
            // refuses.
            port = host.substr(colon + 1);
            host = host.substr(0, colon);
            if (port.empty()) return "a bad port";
        }
        if (host.empty()) return "no host";
        if (host.front() == '-' || host.front() == '.') return "a bad host";
        for (char c : host)
            if (!isAlnum(c) && c != '-' && c != '.') return "a bad host";
    }
    // An absent port is an empty view here and passes both checks; a colon with nothing after it
    // was refused above.
    if (port.size() > 5) return "a bad port";
    for (char c : port)
        if (c < '0' || c > '9') return "a bad port";
    return {};
}

// Printable form of an address for the log (it may hold anything).
std::string printable(std::string_view s) {
    std::string out;
    // Unsigned, so that bytes from 0x80 up compare as large values and give table indexes within 0
    // to 15. A newline (0x0a) comes out as "\x0a", which keeps the log entry on one line.
    for (unsigned char c : s.substr(0, 200)) {
        if (c < 0x20 || c >= 0x7f) {
            static constexpr char hex[] = "0123456789abcdef";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    if (s.size() > 200) out += "...";
    return out;
}

}  // namespace

void Device::vibrate() {
    Log::info("vibrate");
    if (state().vibrateHook) state().vibrateHook();
}

void Device::setVibrateHook(std::function<void()> hook) { state().vibrateHook = std::move(hook); }

bool Device::acceptableUrl(std::string_view url) { return refusal(url).empty(); }

bool Device::openUrl(std::string_view url) {
    // Checked before the opener is chosen, so a replacement opener never sees a refused address
    // either.
    const std::string why = refusal(url);
    if (!why.empty()) {
        Log::warn("web page refused (" + why + "): " + printable(url));
        return false;
    }
    const std::vector<std::string> args{"xdg-open", std::string(url)};
    // Logged without printable(), since an accepted address holds only visible ASCII characters.
    Log::info("web page: " + args[1]);
    if (state().urlOpener) return state().urlOpener(args);
    std::string error;
    if (HostSystem::openInBrowser(args[1], error)) return true;
    Log::warn("web page: " + error);
    return false;
}

void Device::setUrlOpener(std::function<bool(const std::vector<std::string>&)> opener) {
    state().urlOpener = std::move(opener);
}

void Device::quit() {
    // Repeated requests log once; the flag stays up until a Statics reset.
    if (!state().quit) Log::info("quit");
    state().quit = true;
}

bool Device::quitRequested() { return state().quit; }

bool Device::networkReachable() { return state().network.value_or(Settings::current().networkReachable); }
void Device::setNetworkReachable(bool reachable) { state().network = reachable; }

Platform Device::platform() {
    if (state().platform) return *state().platform;
    return platformFromName(Settings::current().platform);
}

void Device::setPlatform(Platform platform) { state().platform = platform; }

Platform Device::platformFromName(std::string_view name) {
    if (name == "android") return Platform::Android;
    if (name == "ios") return Platform::IPhonePlayer;
    // Names match exactly and in lower case, so "Android" also reads as Desktop.
    return Platform::Desktop;
}

const char* Device::platformName(Platform platform) {
    switch (platform) {
        case Platform::Android: return "android";
        case Platform::IPhonePlayer: return "ios";
        // Desktop shares the return after the switch, which also covers a value outside the enum.
        case Platform::Desktop: break;
    }
    return "desktop";
}

}  // namespace engine
