#pragma once
// The warm low-poly palette every house is painted from: cream and pastel walls, wooden floors,
// terracotta roofs, grass, pavement and asphalt, and a few accents for furniture and valuables.
#include "engine/core/Math.h"

namespace scenes::kit::palette {

using engine::Color;

// Walls.
inline const Color cream = Color::rgb(0xf2e4c6);
inline const Color peach = Color::rgb(0xf3cfb3);
inline const Color mint = Color::rgb(0xcfe6d2);
inline const Color sky = Color::rgb(0xc9dcef);
inline const Color lilac = Color::rgb(0xdcd0ea);
inline const Color butter = Color::rgb(0xf5e3a1);
inline const Color trim = Color::rgb(0xfbf7ee);
inline const Color brick = Color::rgb(0xc8745a);

// Floors, wood and stone.
inline const Color oak = Color::rgb(0xc99a63);
inline const Color walnut = Color::rgb(0x8a5a3b);
inline const Color darkWood = Color::rgb(0x5e3b26);
inline const Color pine = Color::rgb(0xe0bb83);
inline const Color tile = Color::rgb(0xe9e4da);
inline const Color tileDark = Color::rgb(0xb9b2a5);
inline const Color slate = Color::rgb(0x6f7479);

// Roofs and outside.
inline const Color terracotta = Color::rgb(0xc45a3c);
inline const Color terracottaDark = Color::rgb(0x9e4330);
inline const Color grass = Color::rgb(0x86b95b);
inline const Color grassDark = Color::rgb(0x6e9e48);
inline const Color hedge = Color::rgb(0x4f8a3c);
inline const Color pavement = Color::rgb(0xc9c3b8);
inline const Color kerb = Color::rgb(0xa8a298);
inline const Color asphalt = Color::rgb(0x4a4d52);
inline const Color roadLine = Color::rgb(0xf4f0e4);
inline const Color roadYellow = Color::rgb(0xf2c230);
inline const Color soil = Color::rgb(0x8d6a4a);

// Fabrics and accents.
inline const Color sofaBlue = Color::rgb(0x5b7fa6);
inline const Color cushion = Color::rgb(0xf1c27d);
inline const Color bedding = Color::rgb(0xf4f1ea);
inline const Color blanket = Color::rgb(0xd9736a);
inline const Color rug = Color::rgb(0xb35c4f);
inline const Color rugGreen = Color::rgb(0x6f9a7e);
inline const Color metal = Color::rgb(0xb8bec6);
inline const Color darkMetal = Color::rgb(0x3a3f46);
inline const Color white = Color::rgb(0xfafafa);
inline const Color black = Color::rgb(0x25272b);
inline const Color screen = Color::rgb(0x2c3e57);
inline const Color gold = Color::rgb(0xe8b93c);
inline const Color silver = Color::rgb(0xd5d9de);
inline const Color ruby = Color::rgb(0xc23b4e);
inline const Color jade = Color::rgb(0x3fa37a);
inline const Color glass = Color::rgb(0xbfe3f2, 0.35f);
inline const Color curtain = Color::rgb(0xd8536b);
inline const Color leaf = Color::rgb(0x5fa14a);
inline const Color pot = Color::rgb(0xb9673f);
inline const Color lampShade = Color::rgb(0xfff0c2);
inline const Color blood = Color::rgb(0xb3202a);

// Vehicles.
inline const Color busRed = Color::rgb(0xd8433a);
inline const Color busCream = Color::rgb(0xf4ead2);
inline const Color tukGreen = Color::rgb(0x3d9a5b);
inline const Color tukYellow = Color::rgb(0xf2c230);
inline const Color tyre = Color::rgb(0x2a2a2d);
inline const Color windowTint = Color::rgb(0x9ccbe0, 0.8f);

// The HUD.
inline const Color uiDark = Color::rgb(0x1f2733, 0.82f);
inline const Color uiCard = Color::rgb(0xfff8ea);
inline const Color uiInk = Color::rgb(0x2d2a26);
inline const Color uiAccent = Color::rgb(0xf2a541);
inline const Color uiGreen = Color::rgb(0x5cb85c);
inline const Color uiRed = Color::rgb(0xe0574f);
inline const Color uiBlue = Color::rgb(0x4f8fd6);
inline const Color uiGrey = Color::rgb(0x8a8f98);
inline const Color uiShade = Color::rgb(0x10151c, 0.6f);

}  // namespace scenes::kit::palette
