// The settings reader on any text: never crashes, and whatever it returns is within the limits
// every reader of the settings relies on.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/config/Settings.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> messages;
    const engine::Settings s = engine::Settings::fromText(text, "settings.toml", &messages);
    engine::Log::clear();
    const bool sane = s.windowWidth >= 320 && s.windowWidth <= 7680 && s.windowHeight >= 240 &&
                      s.windowHeight <= 4320 && std::isfinite(s.masterVolume) && s.masterVolume >= 0 &&
                      s.masterVolume <= 1 && std::isfinite(s.lookSensitivity) && s.lookSensitivity >= 0.05f &&
                      s.advertSeconds >= 0 && s.advertSeconds <= 120 && s.storePage.starts_with("https://") &&
                      (s.platform == "desktop" || s.platform == "android" || s.platform == "ios");
    if (!sane) std::abort();
    return 0;
}
