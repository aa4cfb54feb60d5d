#include "game/watchers/turnDog.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/watchers/Dog.h"

namespace game {

void turnDog::OnTriggerEnter(engine::Collider& other) {
    // Only the dog's capsule turns it; its box-shaped detection volume passes unnoticed.
    if (other.gameObject().name() != "Dog" || other.shape() != engine::ColliderShape::Capsule) return;
    Dog* dog = engine::scene::findObjectOfType<Dog>();
    if (!dog) return;
    startRoutine(left ? dog->Turn_Left() : dog->Turn_Right());
}

void turnDog::reflect(engine::Reflector& r) { r.field("left", left); }

}  // namespace game
