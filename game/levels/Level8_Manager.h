#pragma once
// Day 8: wake the reading neighbour with a bang, then make him slip before the countdown ends.
#include "game/levels/Slip_or_fail.h"

namespace game {

class Level8_Manager : public Slip_or_fail {
    TT_COMPONENT(Level8_Manager)
};

}  // namespace game
