#pragma once
// Which pairs of collision objects the broadphase keeps (private to the physics module):
// never two parts of one body, never two static colliders; a pair with a trigger needs a rigid
// body on at least one side; two solid colliders need a dynamic body on one side.
#include <btBulletDynamicsCommon.h>

namespace engine::bullet {

class PairFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

}  // namespace engine::bullet
