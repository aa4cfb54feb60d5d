/*
 * Finds the nearest solid collider along a ray. The constructor fills the fields Bullet's
 * broadphase needs for its box walk, the broadphase calls process for the objects it meets, and
 * test keeps the closest exact hit in the public result fields.
 */
#include "engine/physics/bullet/RayQuery.h"

#include "engine/physics/bullet/BodyEntry.h"
#include "engine/physics/bullet/ColliderEntry.h"

namespace engine::bullet {

namespace {

bool inMask(const ColliderEntry& e, unsigned mask) {
    const int layer = e.collider->gameObject().layer();
    return layer >= 0 && layer < 32 && ((mask >> layer) & 1u) != 0;
}

}  // namespace

// The two points must differ, since a zero-length ray has no direction to normalise.
RayQuery::RayQuery(const btVector3& from, const btVector3& to, unsigned mask)
    : from_(from), dir_((to - from).normalized()), length_((to - from).length()), mask_(mask) {
    for (int i = 0; i < 3; ++i) {
        // An axis the ray does not move along gets a huge inverse in place of a division by zero.
        m_rayDirectionInverse[i] = dir_[i] == 0 ? BT_LARGE_FLOAT : 1.0f / dir_[i];
        m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    m_lambda_max = length_;
}

bool RayQuery::process(const btBroadphaseProxy* proxy) {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (!o) return true;
    if (o->getUserIndex() == kColliderObject) {
        const auto* e = static_cast<const ColliderEntry*>(o->getUserPointer());
        if (!e->trigger) test(*e, o->getWorldTransform());
    } else if (o->getUserIndex() == kBodyObject) {
        const auto* b = static_cast<const BodyEntry*>(o->getUserPointer());
        for (const ColliderEntry* e : b->solids) test(*e, o->getWorldTransform() * e->local);
    }
    return true;
}

void RayQuery::test(const ColliderEntry& e, const btTransform& pose) {
    if (!inMask(e, mask_)) return;
    // After the first hit the search range shrinks to its distance; on a tie the earlier hit
    // stays.
    const float limit = hit ? distance : length_;
    float t;
    btVector3 n;
    if (!e.rayHit(pose, from_, dir_, limit, t, n)) return;
    if (hit && t >= distance) return;
    hit = &e;
    distance = t;
    point = from_ + dir_ * t;
    normal = n;
}

}  // namespace engine::bullet
