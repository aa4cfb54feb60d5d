#pragma once
// A lockable door: sits on the parent of a layer-19 door leaf.
#include "engine/core/Component.h"

namespace game {

class Door : public engine::Component {
    TT_COMPONENT(Door)
public:
    bool opened = false;  // opened by the player; never closes again
    bool locked = false;  // needs the pick lock first

    void reflect(engine::Reflector& r) override {
        r.field("opened", opened);
        r.field("locked", locked);
    }
};

}  // namespace game
