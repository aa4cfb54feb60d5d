// Local and world placement through the hierarchy.
#include "CoreFixture.h"

using namespace engine;
using namespace coretest;

namespace {

// Compares each axis on its own, so a failure names the axis that is off.
void expectVecNear(const Vec3& a, const Vec3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

class TransformTest : public CoreTest {};

TEST_F(TransformTest, ChildFollowsItsParent) {
    GameObject* parent = nullptr;
    GameObject* child = nullptr;
    fixture([&](Scene& s) {
        parent = &s.createObject("Body");
        child = &s.createObject("Camera", parent);
    });
    parent->transform().setPosition({1, 0, 2});
    parent->transform().setEulerAngles({0, 90, 0});
    // Turned by 90 degrees about y, the offset (0, 1.6, 1) becomes (1, 1.6, 0); added to the
    // parent's (1, 0, 2) it gives (2, 1.6, 2).
    child->transform().setLocalPosition({0, 1.6f, 1});
    expectVecNear(child->transform().position(), {2, 1.6f, 2});
    expectVecNear(child->transform().forward(), {1, 0, 0});
    child->transform().setLocalEulerAngles({30, 0, 0});
    // Pitch of the child and yaw of the parent combine; the tolerance is wider because these are
    // degrees.
    expectVecNear(child->transform().eulerAngles(), {30, 90, 0}, 1e-2f);

    // Re-parenting keeps the world placement unless told otherwise.
    const Vec3 world = child->transform().position();
    child->setParent(nullptr);
    expectVecNear(child->transform().position(), world);
    // With false the local values stay, so the former world position is now read relative to the
    // parent and the child moves in the world.
    child->setParent(parent, false);
    expectVecNear(child->transform().localPosition(), world);

    // A cycle is refused.
    parent->setParent(child);
    EXPECT_EQ(parent->parent(), nullptr);
}

TEST_F(TransformTest, LookAtAndTranslate) {
    GameObject* g = nullptr;
    fixture([&](Scene& s) { g = &s.createObject("A"); });
    Transform& t = g->transform();
    t.lookAt({0, 0, -5});
    expectVecNear(t.forward(), {0, 0, -1});
    t.translate({0, 0, 2});  // along its own forward
    expectVecNear(t.position(), {0, 0, -2});
    // In world space the object's rotation is ignored: x goes from 0 to 1 although it faces -z.
    t.translate({1, 0, 0}, Space::World);
    expectVecNear(t.position(), {1, 0, -2});
    t.lookAt(t.position());  // onto itself: no change, no NaN
    expectVecNear(t.forward(), {0, 0, -1});
}

}  // namespace
