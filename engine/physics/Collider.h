#pragma once
// Colliders: box, capsule and sphere; solid or trigger; switchable on and off (setEnabled).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Rigidbody;

enum class ColliderShape { Box, Capsule, Sphere };

class Collider : public Component {
public:
    virtual ColliderShape shape() const = 0;
    bool isTrigger = false;
    Vec3 center{0, 0, 0};
    // The rigid body that carries this collider (on its object or a parent), if any.
    Rigidbody* attachedRigidbody() const;
    void reflect(Reflector& r) override;
    // Physics back end handle (owned by the scene's physics world).
    void* backend = nullptr;
};

class BoxCollider : public Collider {
    TT_COMPONENT(BoxCollider)
public:
    ColliderShape shape() const override { return ColliderShape::Box; }
    Vec3 size{1, 1, 1};
};

// Capsule along the local Y axis.
class CapsuleCollider : public Collider {
    TT_COMPONENT(CapsuleCollider)
public:
    ColliderShape shape() const override { return ColliderShape::Capsule; }
    float radius = 0.5f;
    float height = 2.0f;  // total, including the caps
};

class SphereCollider : public Collider {
    TT_COMPONENT(SphereCollider)
public:
    ColliderShape shape() const override { return ColliderShape::Sphere; }
    float radius = 0.5f;
};

// A contact with a solid collider.
struct Collision {
    Collider* collider = nullptr;  // the other collider
    GameObject* gameObject = nullptr;
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 1, 0};
};

}  // namespace engine
