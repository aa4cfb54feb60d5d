#pragma once
// A rigid body: mass, gravity on and off, constraints that freeze position and rotation axes,
// forces. Kinematic bodies are moved by their transform; dynamic bodies write their pose to their
// transform after each physics step, and a transform moved by game code moves the body with it.
// The colliders on the object and on children without a body of their own form its shape.
// Fields are read at every physics phase, so they may be changed at any time (isKinematic too).
// A body whose shapes are all capsules has no friction, so a walking capsule slides along walls.
// A body below another one in the hierarchy (an object carried by the player) does not push it.
// Along a frozen axis a body keeps its transform's place, so a body frozen in place below a moving
// object (the player's camera) goes along with it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum Constraints : unsigned {
    FreezeNone = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

class Rigidbody : public Component {
    TT_COMPONENT(Rigidbody)
public:
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    unsigned constraints = FreezeNone;

    Vec3 velocity() const;
    void setVelocity(const Vec3& v);
    Vec3 angularVelocity() const;
    void setAngularVelocity(const Vec3& v);
    // Force and Acceleration act over the next physics step; Impulse and VelocityChange at once.
    // Kinematic bodies ignore forces. Setting a velocity or adding a force wakes the body.
    void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void addTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    // Teleport / move (kinematic bodies follow their transform every step anyway).
    void movePosition(const Vec3& p);
    void moveRotation(const Quat& q);
    void wakeUp();
    bool isSleeping() const;

    void reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;
    void* backend = nullptr;

private:
    // Kept while the body is not in a physics world (inactive), handed over when it joins.
    Vec3 pendingVelocity_{0, 0, 0};
    Vec3 pendingAngularVelocity_{0, 0, 0};
};

}  // namespace engine
