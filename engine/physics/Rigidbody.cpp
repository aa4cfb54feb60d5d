/*
 * Gives a rigid body component its velocity, force and movement calls on top of a Bullet body.
 * While it is registered, backend leads to the entry with the live body, and reads and pushes go
 * there. Without one, velocities are held in the pending fields until OnEnable applies them, while
 * forces and torques are dropped. Pushes go through dynamicBody(), which refreshes the settings
 * first and refuses kinematic bodies.
 */
#include "engine/physics/Rigidbody.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/bullet/BodyEntry.h"
#include "engine/physics/bullet/BulletWorld.h"
#include "engine/physics/bullet/Convert.h"

namespace engine {

using bullet::toBt;
using bullet::toVec3;

namespace {

bullet::BodyEntry* entry(const Rigidbody& rb) { return static_cast<bullet::BodyEntry*>(rb.backend); }

// The body with the component's current settings (constraints released, kinematic switched off
// earlier in the frame count at once), or null when it cannot be pushed.
btRigidBody* dynamicBody(const Rigidbody& rb) {
    auto* e = entry(rb);
    if (!e) return nullptr;
    e->world->pollSettings(*e);
    return e->kinematic ? nullptr : e->body.get();
}

// Keeps NaN and infinity out of the simulation; the caller's change is skipped and the log names
// the object.
bool usable(const Vec3& v, const Rigidbody& rb, const char* what) {
    if (bullet::finite(v)) return true;
    Log::warn(std::string("rigid body on ") + rb.gameObject().name() + ": " + what + " is not a number; ignored");
    return false;
}

}  // namespace

Vec3 Rigidbody::velocity() const {
    if (auto* e = entry(*this)) return toVec3(e->body->getLinearVelocity());
    return pendingVelocity_;
}

void Rigidbody::setVelocity(const Vec3& v) {
    if (!usable(v, *this, "velocity")) return;
    if (!backend) {
        pendingVelocity_ = v;
        return;
    }
    if (btRigidBody* b = dynamicBody(*this)) {
        // The linear factor is 0 on locked axes: with (1, 0, 1), a velocity of (2, 5, 0) becomes
        // (2, 0, 0).
        b->setLinearVelocity(toBt(v) * b->getLinearFactor());
        // Bullet does not wake a sleeping body when its velocity is set, so without this it would
        // stay put.
        b->activate(true);
    }
}

Vec3 Rigidbody::angularVelocity() const {
    if (auto* e = entry(*this)) return toVec3(e->body->getAngularVelocity());
    return pendingAngularVelocity_;
}

void Rigidbody::setAngularVelocity(const Vec3& v) {
    if (!usable(v, *this, "angular velocity")) return;
    if (!backend) {
        pendingAngularVelocity_ = v;
        return;
    }
    if (btRigidBody* b = dynamicBody(*this)) {
        b->setAngularVelocity(toBt(v) * b->getAngularFactor());
        b->activate(true);
    }
}

void Rigidbody::addForce(const Vec3& force, ForceMode mode) {
    if (!usable(force, *this, "force")) return;
    btRigidBody* pb = dynamicBody(*this);
    if (!pb) return;
    btRigidBody& b = *pb;
    const btVector3 f = toBt(force);
    switch (mode) {
        // Bullet clears forces after every step: a force acts over the next step only.
        case ForceMode::Force: b.applyCentralForce(f); break;
        // Bullet divides a force by the mass, so it is multiplied by the mass first: an inverse
        // mass of 0.25 scales by 4, and the body accelerates by f. An inverse mass of 0 yields no
        // force.
        case ForceMode::Acceleration: b.applyCentralForce(f * (b.getInvMass() > 0 ? 1.0f / b.getInvMass() : 0.0f)); break;
        case ForceMode::Impulse: b.applyCentralImpulse(f); break;
        case ForceMode::VelocityChange: b.setLinearVelocity(b.getLinearVelocity() + f * b.getLinearFactor()); break;
    }
    b.activate(true);
}

void Rigidbody::addTorque(const Vec3& torque, ForceMode mode) {
    if (!usable(torque, *this, "torque")) return;
    btRigidBody* pb = dynamicBody(*this);
    if (!pb) return;
    btRigidBody& b = *pb;
    const btVector3 t = toBt(torque);
    switch (mode) {
        case ForceMode::Force: b.applyTorque(t); break;
        case ForceMode::Impulse: b.applyTorqueImpulse(t); break;
        case ForceMode::Acceleration:
            // Applied at once as one step's worth of speed, without involving the inertia: 10
            // rad/s² adds 10 * 0.02 = 0.2 rad/s per call, so a lasting effect needs a call per
            // fixed step.
            b.setAngularVelocity(b.getAngularVelocity() + t * b.getAngularFactor() * PhysicsWorld::kFixedStep);
            break;
        case ForceMode::VelocityChange: b.setAngularVelocity(b.getAngularVelocity() + t * b.getAngularFactor()); break;
    }
    b.activate(true);
}

void Rigidbody::movePosition(const Vec3& p) {
    if (!usable(p, *this, "position")) return;
    // Sets the transform directly, with no sweep for obstacles on the way; the Bullet body is
    // merely woken here.
    transform().setPosition(p);
    wakeUp();
}

void Rigidbody::moveRotation(const Quat& q) {
    if (!bullet::finite(q)) return;
    transform().setRotation(q);
    wakeUp();
}

void Rigidbody::wakeUp() {
    if (auto* e = entry(*this)) e->body->activate(true);
}

bool Rigidbody::isSleeping() const {
    auto* e = entry(*this);
    // False for a body that is unregistered, kinematic or out of the world, so false does not mean
    // it is moving.
    return e && !e->kinematic && e->inWorld && !e->body->isActive();
}

void Rigidbody::reflect(Reflector& r) {
    r.field("mass", mass);
    r.field("drag", drag);
    r.field("angularDrag", angularDrag);
    r.field("useGravity", useGravity);
    r.field("isKinematic", isKinematic);
}

void Rigidbody::OnEnable() {
    gameObject().scene().system<PhysicsWorld>().addBody(*this);
    if (!backend) return;
    // Copied and cleared before use, so the stored velocities are applied once. With backend now
    // set, the setters write to the Bullet body, and a kinematic one ignores them.
    const Vec3 v = pendingVelocity_, w = pendingAngularVelocity_;
    pendingVelocity_ = pendingAngularVelocity_ = Vec3(0);
    if (v != Vec3(0)) setVelocity(v);
    if (w != Vec3(0)) setAngularVelocity(w);
}

void Rigidbody::OnDisable() {
    if (auto* e = entry(*this)) e->world->removeBody(*this);
    // A body enabled again starts at rest, unless a velocity is set while it is off.
    pendingVelocity_ = pendingAngularVelocity_ = Vec3(0);
}

}  // namespace engine
