/*
 * Forwards the scene's physics calls to a BulletWorld that it owns, which keeps Bullet's types out
 * of the public header. It holds no other state, so stepping, queries and contact events are all
 * decided in that object.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/bullet/BulletWorld.h"

namespace engine {

// The header repeats these constants because it merely forward-declares BulletWorld. A mismatch
// stops the build; otherwise Rigidbody::addTorque, which scales by kFixedStep, would use the wrong
// step length.
static_assert(PhysicsWorld::kFixedStep == bullet::BulletWorld::kFixedStep);
static_assert(PhysicsWorld::kMaxStepsPerFrame == bullet::BulletWorld::kMaxStepsPerFrame);

PhysicsWorld::PhysicsWorld(Scene&) : impl_(std::make_unique<bullet::BulletWorld>()) {}
// Defined here because unique_ptr needs the complete BulletWorld type to delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::physicsPhase(float gameStep) { impl_->phase(gameStep); }
void PhysicsWorld::objectRemoved(GameObject& object) { impl_->objectRemoved(object); }

bool PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                           unsigned layerMask) const {
    return impl_->raycast(origin, direction, hit, maxDistance, layerMask);
}

std::vector<Collider*> PhysicsWorld::overlapSphere(const Vec3& center, float radius, unsigned layerMask,
                                                   bool includeTriggers) const {
    return impl_->overlapSphere(center, radius, layerMask, includeTriggers);
}

bool PhysicsWorld::touching(const Collider& a, const Collider& b) const { return impl_->contacts().touching(a, b); }
std::size_t PhysicsWorld::colliderCount() const { return impl_->colliderCount(); }
std::size_t PhysicsWorld::bodyCount() const { return impl_->bodyCount(); }
std::size_t PhysicsWorld::contactCount() const { return impl_->contactCount(); }
std::int64_t PhysicsWorld::stepCount() const { return impl_->stepCount(); }

void PhysicsWorld::addCollider(Collider& c) { impl_->addCollider(c); }
void PhysicsWorld::removeCollider(Collider& c) { impl_->removeCollider(c); }
void PhysicsWorld::colliderDestroyed(Collider& c) { impl_->colliderDestroyed(c); }
void PhysicsWorld::addBody(Rigidbody& rb) { impl_->addBody(rb); }
// Rigidbody::OnDisable calls the world in its entry directly, so bookkeeping added to this wrapper
// would miss those removals.
void PhysicsWorld::removeBody(Rigidbody& rb) { impl_->removeBody(rb); }

}  // namespace engine
