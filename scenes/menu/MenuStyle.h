#pragma once
// The look of the menu's screens: colours, and the building blocks every screen shares (a shaded
// card with a title and a close button, a stat chip, a binding to the menu controller).
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "scenes/kit/Ui.h"

namespace scenes::menu {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Vec2;

namespace colors {
inline const Color night = Color::rgb(0x141b2d, 0.94f);
inline const Color card = Color::rgb(0x1f2940);
inline const Color cardLight = Color::rgb(0x2c3a58);
inline const Color slot = Color::rgb(0x34456a);
inline const Color ink = Color::rgb(0xf4f1e8);
inline const Color muted = Color::rgb(0xa9b4cc);
inline const Color gold = Color::rgb(0xf5c542);
inline const Color orange = Color::rgb(0xf2953a);
inline const Color green = Color::rgb(0x4cc26b);
inline const Color red = Color::rgb(0xe0574f);
inline const Color blue = Color::rgb(0x4f8fd6);
inline const Color purple = Color::rgb(0x8e6ad8);
inline const Color chip = Color::rgb(0x0e1422, 0.78f);
inline const Color shadeColor = Color::rgb(0x070a12, 0.62f);
}  // namespace colors

// Binds a click to an operation of the scene's MenuController (on the object "MenuController").
void onMenu(engine::Button& b, GameObject& controller, const std::string& operation, const std::string& argument = {});

// A screen: a full shade named `name` with a card in the middle; returns the card. The screen
// starts hidden.
GameObject& screenCard(Scene& s, const std::string& name, GameObject* parent, Vec2 size, const std::string& title,
                       GameObject** screenOut = nullptr);
// A round close button at the card's top-right corner.
engine::Button& closeButton(Scene& s, const std::string& name, GameObject& card);
// A dark pill with an icon and a value text; returns the text.
engine::Text& chip(Scene& s, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size,
                   const std::string& glyph, Color glyphColor, const std::string& text = "0");

}  // namespace scenes::menu
