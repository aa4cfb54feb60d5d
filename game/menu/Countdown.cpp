/*
 * Turns a stored start time and the current time into countdown text, without keeping state. The
 * caller passes the current time in, so one clock reading can serve several calls.
 */
#include "game/menu/Countdown.h"

#include "engine/store/StoredTime.h"

namespace game {

// Each part is taken from its highest value, so 24 h with nothing elapsed reads 23:59:59. A
// negative span counts as zero.
std::string Countdown::text(int hoursBetweenFill, std::chrono::seconds elapsed) {
    const long long total = elapsed.count() < 0 ? 0 : elapsed.count();
    const long long hours = (total / 3600) % 24;
    const long long minutes = (total / 60) % 60;
    const long long seconds = total % 60;
    return std::to_string(hoursBetweenFill - 1 - hours) + ":" + std::to_string(59 - minutes) + ":" +
           std::to_string(59 - seconds);
}

std::optional<std::chrono::system_clock::time_point> Countdown::parseStoredTime(
    std::string_view text, std::chrono::system_clock::time_point now) {
    auto t = engine::StoredTime::parse(text);
    if (!t) return std::nullopt;
    return *t > now ? now : *t;
}

std::chrono::seconds Countdown::elapsed(std::chrono::system_clock::time_point since,
                                        std::chrono::system_clock::time_point now) {
    return std::chrono::duration_cast<std::chrono::seconds>(now - since);
}

}  // namespace game
