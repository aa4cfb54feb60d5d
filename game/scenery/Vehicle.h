#pragma once
// A bus or a tuk-tuk driving its loop along the street.
#include "game/scenery/Path_follower.h"

namespace game {

class Vehicle : public Path_follower {
    TT_COMPONENT(Vehicle)
};

}  // namespace game
