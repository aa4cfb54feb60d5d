/*
 * Orders searches by looking up the neighbour's target waypoint in two lists, with the caller's
 * flag deciding which list may fire.
 */
#include "game/levels/SearchPoints.h"

#include <algorithm>

#include "game/watchers/Neighbour_controller.h"
#include "game/watchers/Searching_forPlayer.h"

namespace game {

bool SearchPoints::contains(const std::vector<int>& list, int index) {
    return std::find(list.begin(), list.end(), index) != list.end();
}

bool SearchPoints::isPoint(int index) const { return contains(set_, index) || contains(clear_, index); }

bool SearchPoints::update(const Neighbour_controller& neighbour, Searching_forPlayer& search, bool& flag) const {
    const int i = neighbour.targetIndex();
    bool ordered = false;
    if (contains(set_, i) && !flag) {
        search.ShouldSearchfor_palyer = true;
        flag = true;
        ordered = true;
    }
    // This sees the flag as the step above left it, so the lists must not share an index: a shared
    // one would set and clear the flag in one call and order a search every frame.
    if (contains(clear_, i) && flag) {
        search.ShouldSearchfor_palyer = true;
        flag = false;
        ordered = true;
    }
    return ordered;
}

}  // namespace game
