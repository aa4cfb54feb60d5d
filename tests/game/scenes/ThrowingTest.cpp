// Throwing with the real player and neighbour rigs: a can taken and thrown along the view leaves
// the player's body, carries across a room, and on day 4 the neighbour's body reports its hit.
#include "SceneFixture.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/visual/Camera.h"
#include "game/player/Game_controller.h"
#include "game/watchers/Neighbour_controller.h"
#include "scenes/kit/HouseLoader.h"

using namespace scenetest;

namespace {

// The player on open ground facing +z with a can at his feet; the neighbour standing still
// `distance` metres ahead (he searches for no one: the throw alone is under test).
std::string yard(float distance, const std::string& extra = "") {
    return R"([day]
objective = "Throw"
start = [0, 0]
heading = 0
[[outside]]
name = "Yard"
things = [
  { kind = "ground", area = [-20, -20, 20, 30] },
  { kind = "throwable", name = "Can", at = [0, 0.5] },
  { kind = "offer", offer = "banana", name = "Can_offer", at = [0, 1, 0], size = [1.5, 2, 1.5], subject = "Can" },
)" + extra + R"(]
[[outside]]
name = "Neighbour_doors"
things = []
[[neighbour]]
storey = 0
waypoints = [[0, )" + std::to_string(distance) + R"(], [4, 20]]
closers = "Neighbour_doors"
follow_path = false
open_doors = false
found_distance = 1
turn_distance = 0.5
closeness_searches = false
)";
}

class ThrowingTest : public SceneTest {
protected:
    void build(float distance, int day = 4, const std::string& extra = "") {
        const std::string text = yard(distance, extra);
        Engine::get().loadFixture(
            [&](Scene& s) {
                const auto problems = scenes::kit::HouseLoader::build(s, text, "yard.toml");
                ASSERT_TRUE(problems.empty()) << problems.text();
            },
            day);
        frames(2);
        if (GameObject* close = Engine::get().activeScene().findAny("Objective_close"))
            if (auto* b = close->getComponent<Button>()) b->click();
        frames(2);
        gc = object("Player").getComponent<game::Game_controller>();
        nc = object("Neighbour").getComponent<game::Neighbour_controller>();
        can = &object("Can");
    }
    // Takes the can, looks `pitch` degrees down (negative: up) and throws it.
    void pickAndThrow(float pitch) {
        ASSERT_TRUE(object("Pick_banana").activeInHierarchy());
        ASSERT_TRUE(object("Pick_banana").getComponent<Button>()->click());
        frames(2);
        ASSERT_TRUE(can->isDescendantOf(gc->gameObject()));
        Camera::main()->transform().setLocalEulerAngles({pitch, 0, 0});
        frames(1);
        ASSERT_TRUE(object("drop_button").getComponent<Button>()->click());
    }
    game::Game_controller* gc = nullptr;
    game::Neighbour_controller* nc = nullptr;
    GameObject* can = nullptr;
};

TEST_F(ThrowingTest, ACanThrownAtHimFromAcrossARoomHitsHimOnDayFour) {
    for (const float distance : {2.0f, 4.0f, 6.0f}) {
        SCOPED_TRACE(::testing::Message() << "at " << distance << " m");
        build(distance);
        ASSERT_FALSE(nc->Neighbour_Hitted);
        pickAndThrow(0);
        for (int i = 0; i < 120 && !nc->Neighbour_Hitted; ++i) frames(1);
        EXPECT_TRUE(nc->Neighbour_Hitted);
        EXPECT_FALSE(nc->Follow_path);
    }
}

TEST_F(ThrowingTest, TheThrownCanLeavesThePlayerAheadAlongTheViewAndDoesNotPushHim) {
    struct Case {
        float pitch;       // degrees down
        float landsBeyond;  // metres ahead of his feet
    };
    for (const Case c : {Case{0, 3.0f}, Case{40, 1.0f}, Case{-30, 4.0f}}) {
        SCOPED_TRACE(::testing::Message() << "pitch " << c.pitch);
        build(15, 2);  // he stands well out of reach
        const Vec3 feet = gc->gameObject().transform().position();
        pickAndThrow(c.pitch);
        frames(1);
        const Vec3 eye = Camera::main()->transform().position();
        const Vec3 released = can->transform().position();
        EXPECT_GT(glm::length(Vec3(released.x - eye.x, 0, released.z - eye.z)), 0.3f)
            << "released outside the player's body, ahead of his eyes";
        EXPECT_NEAR(released.x, eye.x, 0.05f);
        const float speed = glm::length(can->getComponent<Rigidbody>()->velocity());
        EXPECT_GT(speed, 6.0f);
        EXPECT_LT(speed, 12.0f);
        frames(90);
        const Vec3 after = gc->gameObject().transform().position();
        EXPECT_LT(glm::length(Vec3(after.x - feet.x, 0, after.z - feet.z)), 0.05f) << "the throw pushed the player";
        EXPECT_GT(can->transform().position().z - feet.z, c.landsBeyond) << "it fell short";
        EXPECT_FALSE(nc->Neighbour_Hitted);
    }
}

TEST_F(ThrowingTest, AThrowWithAWallJustAheadStaysThisSideOfIt) {
    // A thin wall 0.37 m ahead of his eyes, closer than a throw leaves the hand; the neighbour behind it.
    build(4, 4, R"(  { kind = "block", name = "Wall", at = [0, 1, 0.42], size = [4, 2, 0.1], color = "cream" },
)");
    pickAndThrow(0);
    frames(60);
    EXPECT_LT(can->transform().position().z, 0.37f) << "through the wall";
    EXPECT_FALSE(nc->Neighbour_Hitted);
}

}  // namespace
