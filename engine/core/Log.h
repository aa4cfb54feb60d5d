#pragma once
// The debug log: every line goes to stderr (when echo is on) and to an in-memory capture that
// tests and scenario scripts read back.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    static void info(std::string_view line);
    static void warn(std::string_view line);
    static void error(std::string_view line);
    static void write(LogLevel level, std::string_view line);

    // Lines written since the last clear (all levels, text only).
    static const std::vector<std::string>& lines();
    static bool contains(std::string_view text);
    static void clear();
    // Echo to stderr: off in tests and headless runs unless asked for.
    static void setEcho(bool on);
    static void setMinimumEchoLevel(LogLevel level);

    // A copy of `text` that is safe to print on one line of a terminal: control characters and
    // bytes that are not valid UTF-8 are written as \xNN. The echo uses it; so do messages that
    // repeat what a file or a player typed.
    static std::string printable(std::string_view text);
};

}  // namespace engine
