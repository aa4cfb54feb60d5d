#pragma once
// Every collider touching a probe shape under a layer mask (private to the physics module).
#include <btBulletDynamicsCommon.h>

#include <vector>

namespace engine::bullet {

struct ColliderEntry;

class OverlapQuery : public btCollisionWorld::ContactResultCallback {
public:
    OverlapQuery(const btCollisionObject* probe, unsigned mask, bool includeTriggers);
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int partA, int indexA,
                             const btCollisionObjectWrapper* b, int partB, int indexB) override;

    std::vector<const ColliderEntry*> hits;

private:
    const btCollisionObject* probe_;
    unsigned mask_;
    bool triggers_;
};

}  // namespace engine::bullet
