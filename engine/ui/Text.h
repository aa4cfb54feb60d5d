#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

class Text : public Component {
    TT_COMPONENT(Text)
public:
    std::string text;
    Color color{1, 1, 1, 1};
    int fontSize = 28;  // canvas units
    TextAlign align = TextAlign::Center;
    bool bold = false;
    // The text this one grows into while it is typed out: when `text` is the start of it, the
    // whole is laid out and the shown part stands where it will stay. Empty: `text` alone.
    std::string reserve;
    void reflect(Reflector& r) override;
};

}  // namespace engine
