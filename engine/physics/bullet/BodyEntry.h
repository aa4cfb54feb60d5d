#pragma once
// The physics world's record of one registered rigid body (private to the physics module).
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/ChainCache.h"

namespace engine::bullet {

class BulletWorld;
struct ColliderEntry;

struct BodyEntry {
    Rigidbody* rb = nullptr;
    BulletWorld* world = nullptr;
    std::uint64_t serial = 0;
    std::size_t index = 0;  // in the world's list

    std::unique_ptr<btCompoundShape> compound;  // the solid colliders, in `solids` order
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderEntry*> solids;
    std::vector<ColliderEntry*> triggers;  // own collision objects that follow the body
    bool inWorld = false;

    // The settings last applied to the Bullet body.
    float mass = 1;
    float drag = 0;
    float angularDrag = 0;
    bool useGravity = true;
    bool kinematic = false;
    unsigned constraints = FreezeNone;
    bool warnedMass = false;
    bool warnedPose = false;

    // The transform's world pose after the world last wrote or read it; anything else means game
    // code moved the object.
    Vec3 syncedPosition{0};
    Quat syncedRotation{1, 0, 0, 0};
    // The path of a kinematic body over this frame's steps.
    btTransform from = btTransform::getIdentity();
    btTransform to = btTransform::getIdentity();
    Vec3 ownerScale{1};  // the lossy scale of the body's object, which its shapes were built for
    // The body's object as last seen (after the world's own writes), to tell game code's moves.
    ChainLink own;
    ChainNode* up = nullptr;
    bool seen = false;
    std::uint64_t movedPhase = 0;  // the physics phase in which it was last moved or put back

    bool dynamic() const { return !kinematic; }
    bool empty() const { return solids.empty(); }
    btVector3 linearFactor() const {
        return {constraints & FreezePositionX ? 0.0f : 1.0f, constraints & FreezePositionY ? 0.0f : 1.0f,
                constraints & FreezePositionZ ? 0.0f : 1.0f};
    }
    btVector3 angularFactor() const {
        return {constraints & FreezeRotationX ? 0.0f : 1.0f, constraints & FreezeRotationY ? 0.0f : 1.0f,
                constraints & FreezeRotationZ ? 0.0f : 1.0f};
    }
};

}  // namespace engine::bullet
