/*
 * Counts and cuts UTF-8 text at character borders by telling lead bytes from continuation bytes.
 */
#include "game/levels/Typewriter.h"

#include <algorithm>

namespace game::typewriter {

namespace {
// Continuation bytes have the bits 10 on top: in the pair C3 A9, C3 starts the character and A9
// continues it.
bool continuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

int characterCount(const std::string& text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return !continuationByte(c); }));
}

std::string firstCharacters(const std::string& text, int count) {
    std::size_t i = 0;
    for (int n = 0; n < count && i < text.size(); ++n) {
        if (n == 0)
            while (i < text.size() && continuationByte(text[i])) ++i;
        // Steps over the lead byte, then its continuation bytes: for 61 C3 A9, a count of 1 ends
        // at byte 1 and a count of 2 at byte 3.
        ++i;
        while (i < text.size() && continuationByte(text[i])) ++i;
    }
    return text.substr(0, i);
}

}  // namespace game::typewriter
