/*
 * Expands the palette list into a table of names and pointers to the palette's constants; byName()
 * searches it in order, and named() exposes it as a view.
 */
#include "scenes/kit/PaletteNames.h"

#include "scenes/kit/Palette.h"

namespace scenes::kit::palette {

namespace {
#define TT_PALETTE_NAMED(constant, fileName, hex, alpha) {#fileName, &constant},
const Named kNamed[] = {TT_PALETTE(TT_PALETTE_NAMED)};
#undef TT_PALETTE_NAMED
}  // namespace

std::span<const Named> named() { return kNamed; }

const engine::Color* byName(std::string_view name) {
    for (const Named& n : kNamed)
        if (n.name == name) return n.color;
    return nullptr;
}

}  // namespace scenes::kit::palette
