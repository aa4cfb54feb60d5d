/*
 * Pairs each day with its house file and gives a build function only to days whose file is found.
 */
#include "scenes/days/DayScenes.h"

#include <string>

#include "scenes/houses/HouseFiles.h"
#include "scenes/houses/HouseScene.h"

namespace scenes {

std::vector<engine::SceneEntry> DayScenes::entries() {
    std::vector<engine::SceneEntry> out;
    std::size_t built = 0;
    for (int day = 1; day <= kDays; ++day) {
        const std::string house = "day" + std::to_string(day);
        engine::SceneEntry entry{"Day_" + std::to_string(day), {}};
        if (HouseFiles::find(house)) {
            entry.build = [house](engine::Scene& s) { HouseScene::buildNamed(s, house); };
            // With houses for days 1 and 3 only, this ends at 3, and day 2 stays without a build.
            built = out.size() + 1;
        }
        out.push_back(std::move(entry));
    }
    out.resize(built);
    return out;
}

}  // namespace scenes
