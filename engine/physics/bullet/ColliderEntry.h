#pragma once
// The physics world's record of one registered collider (private to the physics module).
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/bullet/ChainCache.h"

namespace engine::bullet {

class BulletWorld;
struct BodyEntry;

enum ObjectKind : int { kColliderObject = 1, kBodyObject = 2 };

struct ColliderEntry {
    Collider* collider = nullptr;
    BulletWorld* world = nullptr;
    std::uint64_t serial = 0;
    std::size_t index = 0;      // in the world's list
    BodyEntry* body = nullptr;  // the rigid body that carries it; null while static
    bool trigger = false;
    ColliderShape kind = ColliderShape::Box;

    // The collider's fields the shape was built from, and the lossy scale.
    Vec3 builtCenter{0};
    Vec3 builtSize{0};
    float builtRadius = 0;
    float builtHeight = 0;
    bool builtTrigger = false;
    Vec3 builtScale{1};

    // The shape in world units: box half extents; capsule radius and half its straight part;
    // sphere radius.
    Vec3 halfExtents{0};
    float radius = 0;
    float halfHeight = 0;
    std::unique_ptr<btCollisionShape> shape;

    // Own collision object: static colliders, and triggers carried by a body.
    std::unique_ptr<btCollisionObject> object;
    int childIndex = -1;                              // in the body's compound (solid body colliders)
    btTransform local = btTransform::getIdentity();   // pose relative to the body
    // How the pose came about: a static collider keeps its own object's link and shares its
    // parents' nodes; a body's collider keeps the links up to the body's object.
    ChainLink own;
    ChainNode* up = nullptr;
    std::vector<ChainLink> chain;
    bool warnedPose = false;
    std::uint64_t movedPhase = 0;  // the physics phase in which it was last placed or moved

    bool paramsChanged() const;
    void recordParams();
    // Builds the shape for the given lossy scale; the old one is handed back so that a compound
    // holding it can be rebuilt before it goes.
    std::unique_ptr<btCollisionShape> buildShape(const Vec3& lossyScale);
    ChainState chainState(const GameObject* stopAt) const;
    void recordChain(const GameObject* stopAt);
    ChainState staticState(ChainCache& cache);
    void recordStatic(ChainCache& cache);
    void releaseStatic(ChainCache& cache);
    // Whether a world point lies inside the shape placed at `pose`.
    bool contains(const btTransform& pose, const btVector3& worldPoint) const;
    // Where a ray (unit direction) first enters the shape placed at `pose`, within `maxT`. A ray
    // that starts inside the shape does not see it.
    bool rayHit(const btTransform& pose, const btVector3& from, const btVector3& dir, float maxT, float& t,
                btVector3& normal) const;
    // The collider's frame in the world, from its object's world pose and lossy scale.
    btTransform frameOf(const Vec3& position, const Quat& rotation, const Vec3& lossyScale) const;
};

}  // namespace engine::bullet
