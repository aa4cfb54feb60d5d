#pragma once
// A volume the dog's handler stands in: while the player is inside it, the dog's box-shaped
// detection volume is switched off.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class dogTriggerHandler : public engine::Component {
    TT_COMPONENT(dogTriggerHandler)
public:
    engine::Ref<engine::GameObject> dog;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void reflect(engine::Reflector& r) override;

private:
    void detection(bool on);
};

}  // namespace game
