#pragma once
// Keeps its object at a fixed place and turn in another object's frame without being its child:
// a trigger that rides along with someone but whose contacts stay its own (a child collider of a
// body would report them to the body).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace scenes::kit {

class Follower : public engine::Component {
    TT_COMPONENT(Follower)
public:
    engine::Ref<engine::GameObject> target;
    engine::Vec3 offset{0, 0, 0};  // in the target's frame: +z ahead of it, -z behind

    // Puts the object in its place now (also done every frame).
    void follow();

    void Start() override { follow(); }
    void LateUpdate() override { follow(); }
    void reflect(engine::Reflector& r) override;
};

}  // namespace scenes::kit
