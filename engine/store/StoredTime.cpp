#include "engine/store/StoredTime.h"

#include <cerrno>
#include <ctime>

namespace engine {
namespace {

// Reads `count` decimal digits at `at`; -1 when any of them is not a digit.
int digits(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The span a system_clock time point can hold (nanosecond ticks reach into 2262), cut to whole years.
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2261;

int daysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

}  // namespace

std::string StoredTime::format(std::chrono::system_clock::time_point t) {
    // floor, not truncation toward zero: a moment just before a whole second belongs to the
    // second before it, on either side of the epoch.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(t.time_since_epoch()).count();
    const auto whole = static_cast<std::time_t>(seconds);
    std::tm tm{};
    if (!localtime_r(&whole, &tm)) return {};
    char buf[64];
    if (std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm) == 0) return {};
    return buf;
}

std::optional<std::chrono::system_clock::time_point> StoredTime::parse(std::string_view text) {
    // "YYYY-MM-DD HH:MM:SS", nothing before or after.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    const int year = digits(text, 0, 4), month = digits(text, 5, 2), day = digits(text, 8, 2);
    const int hour = digits(text, 11, 2), minute = digits(text, 14, 2), second = digits(text, 17, 2);
    if (year < kFirstYear || year > kLastYear || month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    if (day > daysInMonth(year, month)) return std::nullopt;

    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;  // let the zone rules say whether summer time applied then
    errno = 0;
    const std::time_t when = std::mktime(&tm);
    if (when == static_cast<std::time_t>(-1) && errno != 0) return std::nullopt;
    return std::chrono::system_clock::time_point(std::chrono::seconds(when));
}

}  // namespace engine
