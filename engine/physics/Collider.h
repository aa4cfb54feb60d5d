#pragma once
// Colliders: box, capsule and sphere; solid or trigger; switchable on and off (setEnabled).
// A collider joins its scene's physics world while it is enabled on an active object. Without a
// rigid body on its object or a parent it is static: it follows its transform (doors that swing
// still block), but nothing pushes it. Sizes are local and multiply by the object's lossy scale.
// Contact hooks (OnTriggerEnter/Exit, OnCollisionEnter/Exit) go to every component of the
// collider's object and, when it is another one, of the object carrying its rigid body, switched
// off components included (a handler may switch its own component back on).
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
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Physics back end handle (owned by the scene's physics world).
    void* backend = nullptr;
};

class BoxCollider : public Collider {
    TT_COMPONENT(BoxCollider)
public:
    ColliderShape shape() const override { return ColliderShape::Box; }
    Vec3 size{1, 1, 1};
    void reflect(Reflector& r) override;
};

// Capsule along the local Y axis.
class CapsuleCollider : public Collider {
    TT_COMPONENT(CapsuleCollider)
public:
    ColliderShape shape() const override { return ColliderShape::Capsule; }
    float radius = 0.5f;
    float height = 2.0f;  // total, including the caps
    void reflect(Reflector& r) override;
};

class SphereCollider : public Collider {
    TT_COMPONENT(SphereCollider)
public:
    ColliderShape shape() const override { return ColliderShape::Sphere; }
    float radius = 0.5f;
    void reflect(Reflector& r) override;
};

// A contact with a solid collider.
struct Collision {
    Collider* collider = nullptr;  // the other collider
    GameObject* gameObject = nullptr;  // the object of the other's rigid body, else the other collider's
    Rigidbody* rigidbody = nullptr;    // the other's rigid body, if any
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 1, 0};  // the other's surface normal at the contact, pointing toward this side
};

}  // namespace engine
