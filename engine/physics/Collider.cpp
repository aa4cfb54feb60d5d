/*
 * Connects collider components to their scene's physics world and lists their fields for
 * reflection. Enabling a collider registers it, creating the world if needed; while backend is
 * set, the entry behind it answers for the attached body and the world to leave.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/BodyEntry.h"
#include "engine/physics/bullet/BulletWorld.h"
#include "engine/physics/bullet/ColliderEntry.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const {
    // A registered collider trusts its entry, where a null body means static; otherwise the object
    // and its parents are searched.
    if (const auto* e = static_cast<const bullet::ColliderEntry*>(backend)) return e->body ? e->body->rb : nullptr;
    return gameObject().getComponentInParent<Rigidbody>();
}

void Collider::reflect(Reflector& r) {
    r.field("isTrigger", isTrigger);
    r.field("center", center);
}

void Collider::OnEnable() { gameObject().scene().system<PhysicsWorld>().addCollider(*this); }

void Collider::OnDisable() {
    if (auto* e = static_cast<bullet::ColliderEntry*>(backend)) e->world->removeCollider(*this);
}

void Collider::OnDestroy() {
    // Uses findSystem so that destroying a collider does not create a world.
    if (auto* w = gameObject().scene().findSystem<PhysicsWorld>()) w->colliderDestroyed(*this);
}

void BoxCollider::reflect(Reflector& r) {
    Collider::reflect(r);
    r.field("size", size);
}

void CapsuleCollider::reflect(Reflector& r) {
    Collider::reflect(r);
    r.field("radius", radius);
    r.field("height", height);
}

void SphereCollider::reflect(Reflector& r) {
    Collider::reflect(r);
    r.field("radius", radius);
}

}  // namespace engine
