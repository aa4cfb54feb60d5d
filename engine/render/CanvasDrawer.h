#pragma once
// Lays the active canvases out as UI shapes in window pixels, in the canvases' draw order
// (Canvas::elementsInDrawOrder): for each element its Image (colour, sprite, fill), its Text, an
// InputField's text with its caret, and the joystick. A Button tints the Image on its own object:
// darker while pressed, greyed (with everything under it) while not interactable. The Joystick's
// object draws the joystick base and knob in place of its own Image. Panels and buttons cast a
// soft shadow. An image as large as the whole canvas (a backdrop, a dimming panel) fills the whole
// window, the bars beside or above the canvas included.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/JoystickView.h"
#include "engine/render/UiBatch.h"
#include "engine/ui/Text.h"

namespace engine {

class TextCache;

class CanvasDrawer {
public:
    struct Frame {
        int width = 1280;   // window pixels
        int height = 720;
        double seconds = 0;  // real time, for the caret's blink
        JoystickView joystick;
    };

    // `text` may be null: texts are then left out (tests, a machine without the font).
    static void draw(UiBatch& batch, TextCache* text, const Frame& frame);

    // One line of text as it is drawn: what it says, at what size, and where.
    struct PlacedLine {
        std::string text;
        int px = 0;
        PxRect where;
    };
    // Where text lands in a pixel rectangle: wrapped at its width, lines centred on it vertically,
    // aligned horizontally; text that would still stick out at the sides is made smaller until it
    // fits. When `s` is the start of `whole` (text being typed out), `whole` is laid out and only
    // the part that `s` covers is placed, each line where it will stand once complete.
    static std::vector<PlacedLine> placeText(TextCache& text, std::string_view s, const PxRect& r, int px, bool bold,
                                             TextAlign align, bool wrap = true, std::string_view whole = {});
    // Draws placed text; light text gets a dark outline, so it reads on any background.
    static void drawText(UiBatch& batch, TextCache& text, std::string_view s, const PxRect& r, int px, bool bold,
                         TextAlign align, const Color& color, bool wrap = true, std::string_view whole = {});
};

}  // namespace engine
