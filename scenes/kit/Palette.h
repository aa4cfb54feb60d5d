#pragma once
// The warm low-poly palette every house is painted from: cream and pastel walls, wooden floors,
// terracotta roofs, grass, pavement and asphalt, and a few accents for furniture and valuables.
// One list: each entry is a constant here (`palette::rugGreen`) and a name house files use
// ("rug_green", see PaletteNames.h).
#include "engine/core/Math.h"

// X(constant, file name, hex rgb, alpha)
#define TT_PALETTE(X) \
    /* Walls */ \
    X(cream, cream, 0xf2e4c6, 1.0f) \
    X(peach, peach, 0xf3cfb3, 1.0f) \
    X(mint, mint, 0xcfe6d2, 1.0f) \
    X(sky, sky, 0xc9dcef, 1.0f) \
    X(lilac, lilac, 0xdcd0ea, 1.0f) \
    X(butter, butter, 0xf5e3a1, 1.0f) \
    X(trim, trim, 0xfbf7ee, 1.0f) \
    X(brick, brick, 0xc8745a, 1.0f) \
    /* Floors, wood and stone */ \
    X(oak, oak, 0xc99a63, 1.0f) \
    X(walnut, walnut, 0x8a5a3b, 1.0f) \
    X(darkWood, dark_wood, 0x5e3b26, 1.0f) \
    X(pine, pine, 0xe0bb83, 1.0f) \
    X(tile, tile, 0xe9e4da, 1.0f) \
    X(tileDark, tile_dark, 0xb9b2a5, 1.0f) \
    X(slate, slate, 0x6f7479, 1.0f) \
    /* Roofs and outside */ \
    X(terracotta, terracotta, 0xc45a3c, 1.0f) \
    X(terracottaDark, terracotta_dark, 0x9e4330, 1.0f) \
    X(grass, grass, 0x86b95b, 1.0f) \
    X(grassDark, grass_dark, 0x6e9e48, 1.0f) \
    X(hedge, hedge, 0x4f8a3c, 1.0f) \
    X(pavement, pavement, 0xc9c3b8, 1.0f) \
    X(kerb, kerb, 0xa8a298, 1.0f) \
    X(asphalt, asphalt, 0x4a4d52, 1.0f) \
    X(roadLine, road_line, 0xf4f0e4, 1.0f) \
    X(roadYellow, road_yellow, 0xf2c230, 1.0f) \
    X(soil, soil, 0x8d6a4a, 1.0f) \
    /* Fabrics and accents */ \
    X(sofaBlue, sofa_blue, 0x5b7fa6, 1.0f) \
    X(cushion, cushion, 0xf1c27d, 1.0f) \
    X(bedding, bedding, 0xf4f1ea, 1.0f) \
    X(blanket, blanket, 0xd9736a, 1.0f) \
    X(rug, rug, 0xb35c4f, 1.0f) \
    X(rugGreen, rug_green, 0x6f9a7e, 1.0f) \
    X(metal, metal, 0xb8bec6, 1.0f) \
    X(darkMetal, dark_metal, 0x3a3f46, 1.0f) \
    X(white, white, 0xfafafa, 1.0f) \
    X(black, black, 0x25272b, 1.0f) \
    X(screen, screen, 0x2c3e57, 1.0f) \
    X(gold, gold, 0xe8b93c, 1.0f) \
    X(silver, silver, 0xd5d9de, 1.0f) \
    X(ruby, ruby, 0xc23b4e, 1.0f) \
    X(jade, jade, 0x3fa37a, 1.0f) \
    X(glass, glass, 0xbfe3f2, 0.35f) \
    X(curtain, curtain, 0xd8536b, 1.0f) \
    X(leaf, leaf, 0x5fa14a, 1.0f) \
    X(pot, pot, 0xb9673f, 1.0f) \
    X(lampShade, lamp_shade, 0xfff0c2, 1.0f) \
    X(blood, blood, 0xb3202a, 1.0f) \
    /* Vehicles */ \
    X(busRed, bus_red, 0xd8433a, 1.0f) \
    X(busCream, bus_cream, 0xf4ead2, 1.0f) \
    X(tukGreen, tuk_green, 0x3d9a5b, 1.0f) \
    X(tukYellow, tuk_yellow, 0xf2c230, 1.0f) \
    X(tyre, tyre, 0x2a2a2d, 1.0f) \
    X(windowTint, window_tint, 0x9ccbe0, 0.8f) \
    /* The HUD */ \
    X(uiDark, ui_dark, 0x1f2733, 0.82f) \
    X(uiCard, ui_card, 0xfff8ea, 1.0f) \
    X(uiInk, ui_ink, 0x2d2a26, 1.0f) \
    X(uiAccent, ui_accent, 0xf2a541, 1.0f) \
    X(uiGreen, ui_green, 0x5cb85c, 1.0f) \
    X(uiRed, ui_red, 0xe0574f, 1.0f) \
    X(uiBlue, ui_blue, 0x4f8fd6, 1.0f) \
    X(uiGrey, ui_grey, 0x8a8f98, 1.0f) \
    X(uiShade, ui_shade, 0x10151c, 0.6f)

namespace scenes::kit::palette {

using engine::Color;

#define TT_PALETTE_CONSTANT(constant, fileName, hex, alpha) inline const Color constant = Color::rgb(hex, alpha);
TT_PALETTE(TT_PALETTE_CONSTANT)
#undef TT_PALETTE_CONSTANT

}  // namespace scenes::kit::palette
