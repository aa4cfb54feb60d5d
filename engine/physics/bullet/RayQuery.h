#pragma once
// The closest solid collider along a ray under a layer mask, skipping trigger volumes and the
// collider the ray starts inside (private to the physics module). It walks the broadphase's boxes
// and tests the shapes exactly itself (boxes, spheres and capsules are simple enough).
#include <btBulletDynamicsCommon.h>

namespace engine::bullet {

struct ColliderEntry;

class RayQuery : public btBroadphaseRayCallback {
public:
    RayQuery(const btVector3& from, const btVector3& to, unsigned mask);
    bool process(const btBroadphaseProxy* proxy) override;

    const ColliderEntry* hit = nullptr;
    float distance = 0;
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 0, 0};

private:
    void test(const ColliderEntry& e, const btTransform& pose);
    btVector3 from_, dir_;
    float length_;
    unsigned mask_;
};

}  // namespace engine::bullet
