#pragma once
// The named sprites an Image can show, drawn from simple shapes at any size. Shapes fill the
// image's rectangle; icons sit in the largest square centred in it.
//
// Shapes:   "" (plain rectangle, Image::cornerRadius), "rounded", "panel", "pill", "circle", "ring"
// Glyphs (single colour: they take the Image colour; holes show the colour of the image below):
//   "arrow_up", "arrow_down", "arrow_left", "arrow_right", "back", "close", "check", "plus",
//   "minus", "hand", "door", "key", "eye", "pause", "play", "home", "restart", "next", "run",
//   "walk", "lock", "rope", "lamp", "flashlight", "lighter", "binoculars", "picklock", "gear",
//   "sound_on", "sound_off", "music_on", "music_off", "cart", "video", "bolt", "clock", "info",
//   "case", "list", "user", "drop", "oil"
// Pictures (own colours, multiplied by the Image colour; use white to show them as drawn):
//   "coin", "star", "food", "banana", "bomb", "gift", "trophy", "cash",
//   "avatar0", "avatar1", "avatar2", "avatar3", "avatar4", "avatar5",
//   "joystick_base", "joystick_knob",
//   "item_vase", "item_picture", "item_clock", "item_trophy", "item_device", "item_casket",
//   "item_globe", "item_figure", "item_instrument", "item_bottle" (drawn light, to take a colour)
// An unknown name draws a rounded rectangle.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/UiBatch.h"

namespace engine {

class Sprites {
public:
    static const std::vector<std::string>& names();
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
