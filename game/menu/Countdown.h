#pragma once
// The countdown line of the reward-video ladder and of the daily reward: with a period of H hours
// and a time span elapsed since the period began, "H-1-h:59-m:59-s" of the span's hours within
// its day, minutes and seconds, without padding (24 h and 1:02:03 elapsed read "22:57:56").
// Stored times come back through parseStoredTime, which counts a text that does not parse as
// absent and a time later than now (the clock was put back) as now.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class Countdown {
public:
    static std::string text(int hoursBetweenFill, std::chrono::seconds elapsed);
    // The stored moment, or nullopt when the text is empty or not a stored time; never later
    // than `now`.
    static std::optional<std::chrono::system_clock::time_point> parseStoredTime(
        std::string_view text, std::chrono::system_clock::time_point now);
    // Whole seconds from `since` to `now`.
    static std::chrono::seconds elapsed(std::chrono::system_clock::time_point since,
                                        std::chrono::system_clock::time_point now);
};

}  // namespace game
