#include "engine/ui/InputField.h"

#include <cstdint>

namespace engine {

namespace {

// Decodes one code point at s[i]; returns its length in bytes, or 0 when the bytes there are not
// valid UTF-8 (bad lead byte, truncated, overlong, a surrogate, or above U+10FFFF).
std::size_t decode(std::string_view s, std::size_t i, std::uint32_t& cp) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    std::size_t n;
    std::uint32_t min;
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    } else if ((b0 & 0xe0) == 0xc0) {
        n = 2, cp = b0 & 0x1f, min = 0x80;
    } else if ((b0 & 0xf0) == 0xe0) {
        n = 3, cp = b0 & 0x0f, min = 0x800;
    } else if ((b0 & 0xf8) == 0xf0) {
        n = 4, cp = b0 & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xc0) != 0x80) return 0;
        cp = (cp << 6) | (b & 0x3f);
    }
    if (cp < min || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return 0;
    return n;
}

bool isControl(std::uint32_t cp) { return cp < 0x20 || (cp >= 0x7f && cp <= 0x9f); }

int limitOf(int characterLimit) {
    return characterLimit > 0 && characterLimit < InputField::kMaxCharacters ? characterLimit
                                                                             : InputField::kMaxCharacters;
}

int countCodePoints(std::string_view s) {
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xc0) != 0x80) ++n;
    return n;
}

}  // namespace

std::string InputField::filtered(std::string_view utf8, int limit) {
    std::string out;
    int count = 0;
    for (std::size_t i = 0; i < utf8.size() && count < limit;) {
        std::uint32_t cp = 0;
        const std::size_t n = decode(utf8, i, cp);
        if (n == 0) {
            ++i;  // skip the offending byte and resynchronise on the next one
            continue;
        }
        if (!isControl(cp)) {
            out.append(utf8.substr(i, n));
            ++count;
        }
        i += n;
    }
    return out;
}

void InputField::type(std::string_view utf8) {
    // The stored text may have been set directly; keep it clean before appending.
    const int limit = limitOf(characterLimit);
    text = filtered(text, limit);
    const int room = limit - countCodePoints(text);
    if (room > 0) text += filtered(utf8, room);
}

void InputField::backspace() {
    if (text.empty()) return;
    // Drop trailing continuation bytes, then the lead byte of that character.
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xc0) == 0x80) text.pop_back();
    if (!text.empty()) text.pop_back();
}

void InputField::setText(std::string_view utf8) { text = filtered(utf8, limitOf(characterLimit)); }

int InputField::characterCount() const { return countCodePoints(text); }

void InputField::reflect(Reflector& r) {
    r.field("text", text);
    r.field("placeholder", placeholder);
    r.field("characterLimit", characterLimit);
    r.field("focused", focused);
    r.operation("type", [this](std::string s) { type(s); });
    r.operation("backspace", [this] { backspace(); });
    r.operation("setText", [this](std::string s) { setText(s); });
}

}  // namespace engine
