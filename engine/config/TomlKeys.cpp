/*
 * Scans TOML text once, character by character, and finds the largest number of dot-separated
 * parts, giving up as soon as the limit is passed.
 */
#include "engine/config/TomlKeys.h"

#include <algorithm>

namespace engine {

int TomlKeys::deepest(std::string_view text, int limit) {
    int parts = 1, most = 1;
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto skipString = [&](char quote) {
        const bool multi = i + 2 < n && text[i + 1] == quote && text[i + 2] == quote;
        i += multi ? 3 : 1;
        while (i < n) {
            if (quote == '"' && text[i] == '\\') {
                // The backslash and the character after it are skipped together, so an escaped
                // quote does not end the string.
                i += 2;
                continue;
            }
            if (text[i] == quote && (!multi || (i + 2 < n && text[i + 1] == quote && text[i + 2] == quote))) {
                i += multi ? 3 : 1;
                return;
            }
            // An unclosed one-line string ends here without consuming the newline, so the main
            // loop still resets the count.
            if (!multi && text[i] == '\n') return;
            ++i;
        }
    };
    while (i < n && most <= limit) {
        const char c = text[i];
        if (c == '"' || c == '\'') {
            skipString(c);
            continue;
        }
        if (c == '#') {
            while (i < n && text[i] != '\n') ++i;
            continue;
        }
        if (c == '.') {
            // For a.b.c the count goes 1, 2, 3. Dots in values count too, so 5.0 reads as two
            // parts.
            most = std::max(most, ++parts);
        } else if (c == '=' || c == ',' || c == '[' || c == ']' || c == '{' || c == '}' || c == '\n') {
            parts = 1;
        }
        ++i;
    }
    return most;
}

bool TomlKeys::tooDeep(std::string_view text) { return deepest(text, kMaxParts) > kMaxParts; }

}  // namespace engine
