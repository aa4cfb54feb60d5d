#pragma once
// Moments kept in the saved state as text: local wall-clock time "YYYY-MM-DD HH:MM:SS".
// Whole seconds only; a fraction is dropped (10:15:30.9 is written as 10:15:30).
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class StoredTime {
public:
    static std::string format(std::chrono::system_clock::time_point t);
    // The moment written by format(), or nullopt for any text that is not exactly that form with
    // a real date and time (year 1900..2261); callers treat nullopt as "no stored time".
    static std::optional<std::chrono::system_clock::time_point> parse(std::string_view text);
};

}  // namespace engine
