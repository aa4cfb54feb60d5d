#pragma once
// A scene's physics world, created on demand (scene.system<PhysicsWorld>()). Colliders and rigid
// bodies join it while they are enabled on active objects. Each frame it runs fixed steps of
// 1/50 s of game time (none while the time scale is 0, at most 8 per frame), keeps static and
// kinematic colliders on their transforms, writes dynamic bodies' poses back to their transforms,
// and delivers trigger and collision enter and leave once per pair of colliders. A collider that
// is switched off, or whose object is switched off or destroyed, ends its contacts: the leave is
// delivered in the next physics phase (at once when it is being destroyed).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneSystem.h"
#include "engine/physics/Physics.h"

namespace engine {

class Scene;
class GameObject;
class Collider;
class Rigidbody;

namespace bullet {
class BulletWorld;
}

class PhysicsWorld : public SceneSystem {
public:
    static constexpr float kFixedStep = 0.02f;
    static constexpr int kMaxStepsPerFrame = 8;

    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void physicsPhase(float gameStep) override;
    void objectRemoved(GameObject& object) override;

    bool raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                 unsigned layerMask = Physics::kDefaultMask) const;
    std::vector<Collider*> overlapSphere(const Vec3& center, float radius, unsigned layerMask = Physics::kDefaultMask,
                                         bool includeTriggers = false) const;

    // Whether two colliders touch as of the last physics step.
    bool touching(const Collider& a, const Collider& b) const;
    std::size_t colliderCount() const;
    std::size_t bodyCount() const;
    std::size_t contactCount() const;
    std::int64_t stepCount() const;  // fixed steps run so far

    // Called by the components.
    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void colliderDestroyed(Collider& c);
    void addBody(Rigidbody& rb);
    void removeBody(Rigidbody& rb);

private:
    std::unique_ptr<bullet::BulletWorld> impl_;
};

}  // namespace engine
