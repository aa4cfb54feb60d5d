#pragma once
// A turn trigger at an end of the dog's beat: the dog's capsule walking in starts its left or right
// turn, hosted here, so switching this trigger off ends a turn under way.
#include "engine/core/Component.h"

namespace game {

class turnDog : public engine::Component {
    TT_COMPONENT(turnDog)
public:
    bool left = false;  // true: turns the dog left; false: right

    void OnTriggerEnter(engine::Collider& other) override;
    void reflect(engine::Reflector& r) override;
};

}  // namespace game
