#pragma once
// The days of the build list: day N is build index N, built from the house file "dayN"
// (scenes/houses/dayN.toml). A day whose house is not in this build keeps its index as a gap (no
// such scene: the menu says so), and the list ends with the last day that has one.
#include <vector>

#include "engine/core/Engine.h"
#include "game/state/Progress.h"

namespace scenes {

class DayScenes {
public:
    static constexpr int kDays = game::Progress::LastDay;

    // The scene entries of days 1 to the last one built, in order.
    static std::vector<engine::SceneEntry> entries();
};

}  // namespace scenes
