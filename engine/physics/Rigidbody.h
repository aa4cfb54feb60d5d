#pragma once
// A rigid body: mass, gravity on and off, constraints that freeze position and rotation axes,
// forces. Kinematic bodies are moved by their transform.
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
    void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void addTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    // Teleport / move (kinematic bodies follow their transform every step anyway).
    void movePosition(const Vec3& p);
    void moveRotation(const Quat& q);
    void wakeUp();

    void reflect(Reflector& r) override;
    void* backend = nullptr;
};

}  // namespace engine
