// A door leaf's swing: where it sweeps, where a body stands clear of it, and its colliders off
// while it moves (so it never shoves anyone) and back once it has held still.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/player/DoorSwing.h"

using namespace engine;
using game::DoorSwing;

namespace {

class DoorSwingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::reset();
        Engine::get().loadFixture([this](Scene& s) {
            GameObject& leaf = s.createObject("Leaf");  // hinge at the origin, closed along +X
            collider = &leaf.addComponent<BoxCollider>();
            swing = &leaf.addComponent<DoorSwing>();
            swing->width = 1.0f;
            swing->openYaw = -90.0f;  // opens towards +Z
        });
        Engine::get().tick(1 / 60.0f);
    }
    void TearDown() override { Engine::reset(); }

    BoxCollider* collider = nullptr;
    DoorSwing* swing = nullptr;
};

TEST_F(DoorSwingTest, TellsWhoStandsInTheSweepAndWhereTheyStandClear) {
    struct Case {
        Vec3 feet;
        bool inTheWay;
    };
    const Case cases[] = {
        {{0.5f, 0, 0.5f}, true},    // in the quarter the leaf sweeps
        {{0.9f, 0, 0.2f}, true},    // by the closed leaf, on the side it opens to
        {{0.5f, 0, -0.5f}, false},  // the other side of the wall
        {{0.5f, 0, -0.34f}, false}, // against the closed leaf from the other side
        {{1.8f, 0, 0.6f}, false},   // beyond its reach
        {{-0.2f, 0, 0.7f}, true},   // where the open leaf comes to rest
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.feet.x << ", " << c.feet.z);
        EXPECT_EQ(swing->inTheWay(c.feet, 0.3f), c.inTheWay);
        if (!c.inTheWay) continue;
        const Vec3 clear = swing->clearSpot(c.feet, 0.3f);
        EXPECT_FALSE(swing->inTheWay(clear, 0.3f));
        EXPECT_GT(clear.z, 0.3f);  // out into the room, off the wall
    }
}

TEST_F(DoorSwingTest, CollidersAreOffWhileTheLeafMovesAndBackOnceItHoldsStill) {
    swing->beginSwing();
    EXPECT_FALSE(collider->enabled());
    for (int i = 1; i <= 10; ++i) {
        swing->transform().setRotation(glm::angleAxis(glm::radians(-9.0f * static_cast<float>(i)), math::kUp));
        Engine::get().tick(1 / 60.0f);
        EXPECT_FALSE(collider->enabled()) << i;
    }
    Engine::get().runFrames(3, 1 / 60.0f);
    EXPECT_TRUE(collider->enabled());
    EXPECT_TRUE(swing->isOpen());
    // Moved by something else (an animation begun elsewhere): it goes off by itself.
    swing->transform().setRotation(glm::angleAxis(glm::radians(-45.0f), math::kUp));
    Engine::get().tick(1 / 60.0f);
    EXPECT_FALSE(collider->enabled());
}

}  // namespace
