#pragma once
// Day 13: day 8's slip-or-fail, on an oil slick the banana lays; once he has slipped the player's
// closeness no longer starts searches, and his being spotted also hides the slipped figure.
#include "game/levels/Slip_or_fail.h"

namespace game {

class Level13_Manager : public Slip_or_fail {
    TT_COMPONENT(Level13_Manager)

protected:
    void afterCountdown(Neighbour_controller& neighbour) override;
    bool spottedHidesSlipped() const override { return true; }
};

}  // namespace game
