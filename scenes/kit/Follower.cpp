/*
 * Copies a target's pose to its own object, with the offset turned by the target's rotation, at
 * the start and in every LateUpdate.
 */
#include "scenes/kit/Follower.h"

#include "engine/core/GameObject.h"

namespace scenes::kit {

void Follower::follow() {
    const engine::GameObject* t = target.get();
    // Without a live target the object keeps its last pose.
    if (!t || t->destroyed()) return;
    const engine::Transform& from = t->transform();
    transform().setPosition(from.position() + from.rotation() * offset);
    transform().setRotation(from.rotation());
}

void Follower::reflect(engine::Reflector& r) {
    r.field("target", target);
    r.field("offset", offset);
}

}  // namespace scenes::kit
