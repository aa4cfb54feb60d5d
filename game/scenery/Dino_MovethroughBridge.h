#pragma once
// The dinosaur walking its loop through the bridge.
#include "game/scenery/Path_follower.h"

namespace game {

class Dino_MovethroughBridge : public Path_follower {
    TT_COMPONENT(Dino_MovethroughBridge)
};

}  // namespace game
