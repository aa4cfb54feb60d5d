#pragma once
// A plane flying its loop over the houses.
#include "game/scenery/Path_follower.h"

namespace game {

class Plane_movement : public Path_follower {
    TT_COMPONENT(Plane_movement)
};

}  // namespace game
