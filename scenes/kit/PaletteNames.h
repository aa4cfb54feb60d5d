#pragma once
// The palette's colours by the names house files use ("oak", "rug_green", "ui_blue"): the
// constants of Palette.h in snake case.
#include <span>
#include <string_view>

#include "engine/core/Math.h"

namespace scenes::kit::palette {

struct Named {
    std::string_view name;
    const engine::Color* color;
};

std::span<const Named> named();
// The colour of that name; null when there is none.
const engine::Color* byName(std::string_view name);

}  // namespace scenes::kit::palette
