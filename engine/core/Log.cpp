#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
struct LogState {
    std::vector<std::string> lines;
    bool echo = false;
    LogLevel minEcho = LogLevel::Info;
};
LogState& state() {
    static LogState s;
    return s;
}
constexpr std::size_t kMaxLines = 100000;
}  // namespace

void Log::info(std::string_view line) { write(LogLevel::Info, line); }
void Log::warn(std::string_view line) { write(LogLevel::Warning, line); }
void Log::error(std::string_view line) { write(LogLevel::Error, line); }

void Log::write(LogLevel level, std::string_view line) {
    auto& s = state();
    if (s.lines.size() >= kMaxLines) s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxLines / 2);
    s.lines.emplace_back(line);
    if (s.echo && level >= s.minEcho) {
        const char* tag = level == LogLevel::Info ? "" : level == LogLevel::Warning ? "warning: " : "error: ";
        std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(line.size()), line.data());
    }
}

const std::vector<std::string>& Log::lines() { return state().lines; }

bool Log::contains(std::string_view text) {
    for (const auto& l : state().lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

void Log::clear() { state().lines.clear(); }
void Log::setEcho(bool on) { state().echo = on; }
void Log::setMinimumEchoLevel(LogLevel level) { state().minEcho = level; }

}  // namespace engine
