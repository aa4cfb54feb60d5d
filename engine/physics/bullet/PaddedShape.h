#pragma once
// A Bullet shape whose bounding box is a little larger than the shape (private to the physics
// module). A compound body drops a child's contact whenever the child's box and the other's stop
// overlapping, and a walker resting exactly on a floor sits right at that edge: without the
// padding it loses the floor (and walls) for a step now and then.
#include <btBulletDynamicsCommon.h>

namespace engine::bullet {

template <class Shape>
class PaddedShape : public Shape {
public:
    static constexpr float kPadding = 0.02f;
    using Shape::Shape;
    void getAabb(const btTransform& t, btVector3& aabbMin, btVector3& aabbMax) const override {
        Shape::getAabb(t, aabbMin, aabbMax);
        const btVector3 pad(kPadding, kPadding, kPadding);
        aabbMin -= pad;
        aabbMax += pad;
    }
};

}  // namespace engine::bullet
