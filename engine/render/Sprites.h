#pragma once
// The named sprites an Image can show, drawn from simple shapes at any size. Shapes fill the
// image's rectangle; icons sit in the largest square centred in it.
//
// Shapes: "" (plain rectangle, Image::cornerRadius), "rounded", "panel", "pill", "circle", "ring".
// Icons: "joystick_base" and "joystick_knob" (the virtual joystick), and every icon the game has
// handed in (Icons::add, engine/ui/IconPen.h). Glyphs take the Image colour (holes show the colour
// of the image below); pictures keep their own colours, multiplied by it.
// An unknown name draws a rounded rectangle.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/UiBatch.h"

namespace engine {

class Sprites {
public:
    static std::vector<std::string> names();
    static bool known(std::string_view name);
    // Shapes that cast a soft shadow under them (panels and buttons).
    static bool castsShadow(std::string_view name);
    // The corner radius, in pixels, of a shape sprite drawn in `rect` (for its shadow).
    static float cornerRadiusOf(std::string_view name, const PxRect& rect, float scale, float cornerRadius);
    // `scale` is canvas-to-window pixels; `cutout` is the colour seen through a glyph's holes
    // (alpha 0: the holes are drawn a darker shade of the tint).
    static void draw(UiBatch& batch, std::string_view name, const PxRect& rect, const Color& tint,
                     const Color& cutout, float scale, float cornerRadius);
};

}  // namespace engine
