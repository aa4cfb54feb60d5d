#pragma once
// A one-line text input (the player's name). Typed text is filtered: control characters
// (below U+0020, U+007F and U+0080..U+009F) and bytes that are not valid UTF-8 are dropped, and
// the length is capped at characterLimit characters (code points); a limit of 0 or less means
// kMaxCharacters, so no input grows without bound.
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {

class InputField : public Component {
    TT_COMPONENT(InputField)
public:
    std::string text;
    std::string placeholder;
    static constexpr int kMaxCharacters = 256;
    int characterLimit = 16;
    bool focused = false;
    // Appends typed UTF-8 text (filtered); backspace removes one character.
    void type(std::string_view utf8);
    void backspace();
    void setText(std::string_view utf8);
    // Characters (code points) in the text.
    int characterCount() const;
    // The text made safe: valid UTF-8 without control characters, at most `limit` code points.
    static std::string filtered(std::string_view utf8, int limit);
    void reflect(Reflector& r) override;
};

}  // namespace engine
