#pragma once
// The kinds of the house files' watcher sections ([[neighbour]], [[dog]], [[cat]], [[cctv_camera]],
// [[throw_counter]]) and of the closing volumes a watcher's doors use ("closing_volumes"), each
// bound to its kit rig.
#include <vector>

#include "scenes/kit/HouseKinds.h"

namespace scenes::kit {

class WatcherKinds {
public:
    static std::vector<HouseKind> all();
};

}  // namespace scenes::kit
