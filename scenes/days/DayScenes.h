#pragma once
// The fifteen days of the build list: day N is build index N and is built from the house file
// "dayN" (scenes/houses/dayN.toml). A day whose house is not in this build yet says so in the log
// and sends the player back to the menu.
#include <vector>

#include "engine/core/Engine.h"

namespace scenes {

class DayScenes {
public:
    static constexpr int kDays = 15;

    // The scene entries of days 1 to kDays, in order.
    static std::vector<engine::SceneEntry> entries();
    static void build(engine::Scene& s, int day);
};

}  // namespace scenes
