/*
 * Gathers the colliders that a probe object touches in a Bullet contact test. needsCollision
 * rejects whole objects from their broadphase proxy; addSingleResult then maps each contact point
 * to a collider entry and applies the trigger and layer checks.
 */
#include "engine/physics/bullet/OverlapQuery.h"

#include "engine/physics/bullet/BodyEntry.h"
#include "engine/physics/bullet/BulletWorld.h"
#include "engine/physics/bullet/ColliderEntry.h"

namespace engine::bullet {

OverlapQuery::OverlapQuery(const btCollisionObject* probe, unsigned mask, bool includeTriggers)
    : probe_(probe), mask_(mask), triggers_(includeTriggers) {}

bool OverlapQuery::needsCollision(btBroadphaseProxy* proxy) const {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (!o || o == probe_) return false;
    if (o->getUserIndex() == kColliderObject) return triggers_ || !static_cast<const ColliderEntry*>(o->getUserPointer())->trigger;
    if (o->getUserIndex() == kBodyObject) return !static_cast<const BodyEntry*>(o->getUserPointer())->empty();
    return false;
}

btScalar OverlapQuery::addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                                       const btCollisionObjectWrapper* b, int, int indexB) {
    // Contact points can have a positive distance, meaning a gap, so just touching or penetrating
    // ones count.
    if (point.getDistance() > 0) return 0;
    const bool probeIsA = a->getCollisionObject() == probe_;
    // The probe may arrive as either side, so the entry is resolved from the other one.
    const ColliderEntry* e = probeIsA ? BulletWorld::resolve(b->getCollisionObject(), indexB)
                                      : BulletWorld::resolve(a->getCollisionObject(), indexA);
    if (!e || (e->trigger && !triggers_)) return 0;
    const int layer = e->collider->gameObject().layer();
    if (layer < 0 || layer >= 32 || ((mask_ >> layer) & 1u) == 0) return 0;
    // A collider with several contact points is added once for each of them.
    hits.push_back(e);
    return 0;
}

}  // namespace engine::bullet
