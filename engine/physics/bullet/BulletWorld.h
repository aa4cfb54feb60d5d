#pragma once
// The Bullet side of a scene's physics world (private to the physics module): registered
// colliders and bodies, the fixed steps, the sync with the scene's transforms, contacts and
// queries.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Physics.h"
#include "engine/physics/bullet/BodyEntry.h"
#include "engine/physics/bullet/ChainCache.h"
#include "engine/physics/bullet/ColliderEntry.h"
#include "engine/physics/bullet/Dispatcher.h"
#include "engine/physics/bullet/PairFilter.h"

namespace engine::bullet {

class BulletWorld {
public:
    static constexpr float kFixedStep = 0.02f;
    static constexpr int kMaxStepsPerFrame = 8;

    BulletWorld();
    ~BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void colliderDestroyed(Collider& c);
    void objectRemoved(const GameObject& g) { chains_.objectRemoved(g); }
    void addBody(Rigidbody& rb);
    void removeBody(Rigidbody& rb);

    // Fixed steps for this frame's game time, then contact delivery.
    void phase(float gameStep);

    bool raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance, unsigned mask) const;
    std::vector<Collider*> overlapSphere(const Vec3& center, float radius, unsigned mask, bool includeTriggers) const;

    // Body settings read from the component (mass, drag, gravity, constraints, kinematic).
    void applySettings(BodyEntry& b);
    // Applies the component's settings if they changed since (before a force or a velocity, so a
    // release of constraints in the same frame counts).
    void pollSettings(BodyEntry& b);

    static ColliderEntry* resolve(const btCollisionObject* object, int child);
    static BodyEntry* entryOf(const Rigidbody& rb) { return static_cast<BodyEntry*>(rb.backend); }
    static ColliderEntry* entryOf(const Collider& c) { return static_cast<ColliderEntry*>(c.backend); }

    std::size_t colliderCount() const { return colliders_.size(); }
    std::size_t bodyCount() const { return bodies_.size(); }
    std::size_t contactCount() const { return contacts_.size(); }
    std::int64_t stepCount() const { return steps_; }
    const ContactTracker& contacts() const { return contacts_; }

private:
    BodyEntry* nearestBody(const Collider& c) const;
    // Puts a collider into the world, static or as part of `body`; an object on its way out (being
    // switched off or destroyed) is left out.
    void attach(ColliderEntry& e, BodyEntry* body, bool rebuild = true);
    void detach(ColliderEntry& e, bool rebuild = true);
    void rehome(ColliderEntry& e, BodyEntry* body);
    void placeStatic(ColliderEntry& e, bool wake);
    void relativePose(ColliderEntry& e, const BodyEntry& b, Vec3& scale);
    void rebuildCompound(BodyEntry& b);
    void addToWorld(BodyEntry& b);
    void removeFromWorld(BodyEntry& b);
    void placeTriggers(BodyEntry& b, bool updateAabbs);
    void wakeBodiesNear(const btCollisionObject& moved);

    void syncStatics();
    void syncBodies(int steps);
    void writeBack();
    void collectContacts();
    struct Part {
        ColliderEntry* entry;
        btTransform pose;
    };
    void partsOf(const btCollisionObject* o, std::vector<Part>& out) const;
    bool isStill(const btCollisionObject* o) const;
    // A trigger contact lasts while the shapes are at most this far apart.
    static constexpr float kTriggerKeepDistance = 0.01f;

    PairFilter filter_;
    btDefaultCollisionConfiguration config_;
    Dispatcher dispatcher_;
    mutable btDbvtBroadphase broadphase_;  // rays walk it without changing the world
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    btEmptyShape emptyShape_;

    ChainCache chains_;
    std::vector<std::unique_ptr<ColliderEntry>> colliders_;
    std::vector<std::unique_ptr<BodyEntry>> bodies_;
    ContactTracker contacts_;
    std::vector<FoundContact> found_;
    std::vector<Part> partsA_, partsB_;
    std::vector<ColliderEntry*> carried_;
    std::vector<BodyEntry*> frozen_;  // bodies written back with a frozen axis, this phase
    double accumulator_ = 0;
    std::uint64_t nextSerial_ = 1;
    std::int64_t steps_ = 0;
    Vec3 gravity_{0, -9.81f, 0};
};

}  // namespace engine::bullet
