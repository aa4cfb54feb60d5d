#pragma once
// A one-line text input (the player's name). Typed text is filtered: control characters are
// dropped and the length is capped.
#include <string>

#include "engine/core/Component.h"

namespace engine {

class InputField : public Component {
    TT_COMPONENT(InputField)
public:
    std::string text;
    std::string placeholder;
    int characterLimit = 16;
    bool focused = false;
    // Appends typed UTF-8 text (filtered); backspace removes one character.
    void type(std::string_view utf8);
    void backspace();
    void setText(std::string_view utf8);
    void reflect(Reflector& r) override;
};

}  // namespace engine
