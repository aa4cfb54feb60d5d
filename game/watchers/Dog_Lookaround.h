#pragma once
// Keeps its object (the dog's head) turned toward the player.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class Dog_Lookaround : public engine::Component {
    TT_COMPONENT(Dog_Lookaround)
public:
    engine::Ref<engine::GameObject> Player_obj;

    void Update() override;
    void reflect(engine::Reflector& r) override;
};

}  // namespace game
