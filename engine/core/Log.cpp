/*
 * Keeps log lines in one process-wide LogState and can echo them to stderr. info, warn and error
 * all go through write, which stores the text as given and, if echo is on and the level is high
 * enough, prints a copy passed through printable. Echo settings do not affect what is stored.
 */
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
    // At 100000 lines the oldest 50000 go in one step, so the cost of shifting the vector is not
    // paid on every write.
    if (s.lines.size() >= kMaxLines) s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxLines / 2);
    s.lines.emplace_back(line);
    if (s.echo && level >= s.minEcho) {
        const char* tag = level == LogLevel::Info ? "" : level == LogLevel::Warning ? "warning: " : "error: ";
        const std::string safe = printable(line);
        std::fprintf(stderr, "%s%s\n", tag, safe.c_str());
    }
}

// Refers to the live list, so later writes and clear change what the caller sees.
const std::vector<std::string>& Log::lines() { return state().lines; }

bool Log::contains(std::string_view text) {
    for (const auto& l : state().lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

void Log::clear() { state().lines.clear(); }

std::string Log::printable(std::string_view text) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    auto escape = [&](unsigned char c) {
        out += "\\x";
        // The high four bits come first: byte 0x1b is written as \x1b.
        out += hex[c >> 4];
        out += hex[c & 15];
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            // Newlines and tabs fall below 0x20 and are escaped too, which keeps the output on one
            // line.
            if (c < 0x20 || c == 0x7f) escape(c);
            else out += static_cast<char>(c);
            ++i;
            continue;
        }
        // A multi-byte UTF-8 sequence: lead byte, then 1 to 3 continuation bytes, shortest form,
        // no surrogates, at most U+10FFFF.
        const int len = c >= 0xc2 && c <= 0xdf ? 2 : c >= 0xe0 && c <= 0xef ? 3 : c >= 0xf0 && c <= 0xf4 ? 4 : 0;
        // Length 0 marks a byte that cannot start a sequence. A sequence cut off by the end of the
        // text is invalid as well.
        bool valid = len > 0 && i + len <= text.size();
        // Continuation bytes have the bits 10 at the top.
        for (int k = 1; valid && k < len; ++k) valid = (static_cast<unsigned char>(text[i + k]) & 0xc0) == 0x80;
        if (valid && len >= 3) {
            // The remaining limits can all be decided from the second byte.
            const auto c1 = static_cast<unsigned char>(text[i + 1]);
            if (c == 0xe0 && c1 < 0xa0) valid = false;   // overlong
            if (c == 0xed && c1 >= 0xa0) valid = false;  // surrogate
            if (c == 0xf0 && c1 < 0x90) valid = false;   // overlong
            if (c == 0xf4 && c1 >= 0x90) valid = false;  // beyond U+10FFFF
        }
        // U+0080 to U+009F are encoded as c2 80 to c2 9f.
        if (valid && len == 2 && c == 0xc2 && static_cast<unsigned char>(text[i + 1]) < 0xa0) {
            escape(c);  // C1 control characters
            escape(static_cast<unsigned char>(text[i + 1]));
            i += 2;
            continue;
        }
        if (!valid) {
            // Only one byte is consumed, so a good character after a broken lead byte survives: e2
            // 41 becomes \xe2A.
            escape(c);
            ++i;
            continue;
        }
        out.append(text.substr(i, len));
        i += len;
    }
    return out;
}
void Log::setEcho(bool on) { state().echo = on; }
void Log::setMinimumEchoLevel(LogLevel level) { state().minEcho = level; }

}  // namespace engine
