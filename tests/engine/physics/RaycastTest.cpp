// Rays and overlap queries: first hit, length, layer masks, triggers, the origin inside a
// collider, what a hit reports, and colliders that move, resize or switch off.
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

constexpr unsigned kAll = ~0u;
constexpr unsigned kNoLayer9 = Physics::kDefaultMask & ~(1u << 9);

// Along +z from the origin: a layer-2 box at 0.9, a trigger from 1.5 to 2.5, a layer-9 box at 2.75,
// a wall at 4.75 (child of "Room") and another at 9.75.
void corridor(Scene& s) {
    GameObject& room = s.createObject("Room");
    room.setTag("Walls");
    box(s, "Near", {0, 0, 5}, {4, 4, 0.5f}, false, &room);
    box(s, "Far", {0, 0, 10}, {4, 4, 0.5f});
    box(s, "Marker", {0, 0, 2}, {4, 4, 1}, true);
    box(s, "Layered", {0, 0, 3}, {0.5f, 0.5f, 0.5f}).setLayer(9);
    box(s, "Ignored", {0, 0, 1}, {0.2f, 0.2f, 0.2f}).setLayer(2);
}

class Raycast : public PhysicsTest {};

TEST_F(Raycast, FirstSolidHitWithinLengthUnderMask) {
    fixture(corridor);
    struct Case {
        unsigned mask;
        float length;
        const char* expected;  // "" for no hit
        float distance;
    };
    const Case cases[] = {
        {Physics::kDefaultMask, 0.95f, "", 0},   // layer 2 is left out by default
        {kAll, 0.95f, "Ignored", 0.9f},
        {kAll, 0.85f, "", 0},                    // too short
        {Physics::kDefaultMask, 2.7f, "", 0},    // the trigger volume is not seen
        {Physics::kDefaultMask, 2.8f, "Layered", 2.75f},
        {kNoLayer9, 4.7f, "", 0},
        {kNoLayer9, 5.0f, "Near", 4.75f},
        {1u << 9, 100.0f, "Layered", 2.75f},
        {0u, 100.0f, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mask " << std::hex << c.mask << " length " << c.length);
        RaycastHit hit;
        const bool found = Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, c.length, c.mask);
        EXPECT_EQ(found, c.expected[0] != '\0');
        EXPECT_EQ(Physics::raycast({0, 0, 0}, {0, 0, 1}, c.length, c.mask), found);
        if (!found) continue;
        EXPECT_EQ(hit.name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit.point.z, c.distance, 1e-3f);
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    }
}

TEST_F(Raycast, HitReportsObjectLayerTagNameAndParent) {
    fixture(corridor);
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 2}, hit, 10, kNoLayer9));  // direction need not be unit
    ASSERT_NE(hit.gameObject, nullptr);
    EXPECT_EQ(hit.name(), "Near");
    EXPECT_EQ(hit.tag(), "Untagged");
    EXPECT_EQ(hit.layer(), 0);
    ASSERT_NE(hit.parent(), nullptr);
    EXPECT_EQ(hit.parent()->name(), "Room");
    EXPECT_EQ(hit.parent()->tag(), "Walls");
    EXPECT_EQ(hit.collider, hit.gameObject->getComponent<BoxCollider>());
    EXPECT_EQ(hit.rigidbody, nullptr);

    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 10));
    EXPECT_EQ(hit.layer(), 9);
    EXPECT_EQ(hit.parent(), nullptr);
}

TEST_F(Raycast, OriginInsideAColliderIgnoresThatCollider) {
    fixture([](Scene& s) {
        corridor(s);
        GameObject& w = walker(s, "Player", {0, 0, 0});
        w.getComponent<Rigidbody>()->useGravity = false;
    });
    RaycastHit hit;
    // From inside the capsule (the camera sits in the player's body).
    ASSERT_TRUE(Physics::raycast({0, 0.1f, 0}, {0, 0, 1}, hit, 10));
    EXPECT_EQ(hit.name(), "Layered");
    // From outside, the same capsule is hit and reports its body.
    ASSERT_TRUE(Physics::raycast({0, 0.1f, -3}, {0, 0, 1}, hit, 10));
    EXPECT_EQ(hit.name(), "Player");
    EXPECT_NEAR(hit.distance, 2.6f, 1e-3f);
    EXPECT_EQ(hit.rigidbody, hit.gameObject->getComponent<Rigidbody>());
    // From inside a static box, looking back: the box itself is skipped.
    ASSERT_TRUE(Physics::raycast({0, 0, 10}, {0, 0, -1}, hit, 20, kNoLayer9));
    EXPECT_EQ(hit.name(), "Near");
    EXPECT_NEAR(hit.distance, 4.75f, 1e-3f);
    // From inside a sphere.
    Engine::get().activeScene().find("Far")->addComponent<SphereCollider>().radius = 3;
    ASSERT_TRUE(Physics::raycast({0, 0, 10}, {0, 0, -1}, hit, 20, kNoLayer9));
    EXPECT_EQ(hit.name(), "Near");
}

TEST_F(Raycast, SeesLayersSizesAndPlacesAsTheyAreNow) {
    Scene& s = fixture(corridor);
    GameObject& layered = *s.find("Layered");
    GameObject& nearWall = *s.find("Near");
    RaycastHit hit;

    layered.setLayer(Physics::kIgnoreRaycastLayer);  // layers are read when the ray is cast
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 20));
    EXPECT_EQ(hit.name(), "Near");

    nearWall.transform().setLocalPosition({0, 0, 7});  // a static collider follows its transform
    frames(1);
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 20));
    EXPECT_NEAR(hit.distance, 6.75f, 1e-3f);

    nearWall.transform().setLocalScale({1, 1, 4});  // sizes multiply by the scale
    frames(1);
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 20));
    EXPECT_NEAR(hit.distance, 6.0f, 1e-3f);

    nearWall.getComponent<BoxCollider>()->size = {4, 4, 1};
    frames(1);
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 20));
    EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);

    s.find("Room")->transform().setEulerAngles({0, 90, 0});  // the parent turns: the wall swings away
    frames(1);
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 20));
    EXPECT_EQ(hit.name(), "Far");
    s.find("Room")->transform().setEulerAngles({0, 0, 0});
    frames(1);

    nearWall.getComponent<BoxCollider>()->setEnabled(false);  // switched off: at once
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 20));
    EXPECT_EQ(hit.name(), "Far");
    s.find("Far")->setActive(false);
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 20));
    nearWall.getComponent<BoxCollider>()->setEnabled(true);
    EXPECT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 20));
    EXPECT_EQ(hit.name(), "Near");
}

TEST_F(Raycast, ChildCollidersOfABodyReportThemselvesAndTheirLayers) {
    fixture([](Scene& s) {
        GameObject& cart = s.createObject("Cart");
        cart.transform().setPosition({0, 0, 5});
        body(cart, false);
        box(s, "Bumper", {0, 0, 4}, {1, 1, 0.5f}, false, &cart);
        box(s, "Shield", {0, 0, 3}, {1, 1, 0.5f}, false, &cart).setLayer(9);
    });
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 10));
    EXPECT_EQ(hit.name(), "Shield");
    EXPECT_NEAR(hit.distance, 2.75f, 1e-3f);
    ASSERT_NE(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.rigidbody->gameObject().name(), "Cart");
    EXPECT_EQ(hit.parent()->name(), "Cart");
    EXPECT_EQ(hit.collider->attachedRigidbody(), hit.rigidbody);
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 10, kNoLayer9));
    EXPECT_EQ(hit.name(), "Bumper");
    EXPECT_NEAR(hit.distance, 3.75f, 1e-3f);
    const auto near = Physics::overlapSphere({0, 0, 3.8f}, 0.2f);
    ASSERT_EQ(near.size(), 1u);
    EXPECT_EQ(near[0]->gameObject().name(), "Bumper");

    // A part that moves on its body (a flap, a door on a vehicle) is found where it is now.
    Engine::get().activeScene().find("Bumper")->transform().setLocalPosition({0, 0, -0.5f});
    frames(1);
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 10, kNoLayer9));
    EXPECT_EQ(hit.name(), "Bumper");
    EXPECT_NEAR(hit.distance, 4.25f, 1e-3f);
}

TEST_F(Raycast, MeetsEachShapeWhereItsSurfaceIs) {
    fixture([](Scene& s) {
        GameObject& turned = box(s, "Turned", {0, 0, 5}, {1, 1, 1});
        turned.transform().setEulerAngles({0, 45, 0});
        GameObject& pill = s.createObject("Pill");
        pill.transform().setPosition({10, 0, 0});
        auto& cap = pill.addComponent<CapsuleCollider>();
        cap.radius = 0.5f;
        cap.height = 3;
        cap.center = {0, 1, 0};
        GameObject& lying = s.createObject("Lying");  // a capsule on its side, scaled
        lying.transform().setPosition({20, 0, 0});
        lying.transform().setEulerAngles({0, 0, 90});
        lying.transform().setLocalScale({2, 3, 2});
        lying.addComponent<CapsuleCollider>();  // radius 0.5 x 2, height 2 x 3, along world x
        GameObject& ball = s.createObject("Ball");
        ball.transform().setPosition({30, 0, 0});
        ball.addComponent<SphereCollider>().radius = 2;
    });
    struct Case {
        const char* name;
        Vec3 from, dir;
        float distance;
        Vec3 normal;
    };
    const float diag = std::sqrt(0.5f);
    const Case cases[] = {
        {"Turned", {-0.3f, 0, 0}, {0, 0, 1}, 5 - diag + 0.3f, {-diag, 0, -diag}},  // a face beside the corner
        {"Turned", {0.6f, 0, 0}, {0, 0, 1}, 5 - diag + 0.6f, {diag, 0, -diag}},
        {"Pill", {10, 10, 0}, {0, -1, 0}, 7.5f, {0, 1, 0}},               // top of the upper cap
        {"Pill", {10, 1, -4}, {0, 0, 1}, 3.5f, {0, 0, -1}},               // the side
        {"Pill", {10, -3, 0}, {0, 1, 0}, 2.5f, {0, -1, 0}},               // bottom cap, shifted by the centre
        {"Lying", {20, 10, 0}, {0, -1, 0}, 9.0f, {0, 1, 0}},              // radius 1 after scaling
        {"Lying", {27, 0, 0}, {-1, 0, 0}, 4.0f, {1, 0, 0}},               // ends 3 from the middle
        {"Ball", {30, 0, -10}, {0, 0, 1}, 8.0f, {0, 0, -1}},
        {"Ball", {30, 2, -10}, {0, 0, 1}, 10.0f, {0, 1, 0}},              // grazing the top
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " from " << c.from.x << "," << c.from.y << "," << c.from.z);
        RaycastHit hit;
        ASSERT_TRUE(Physics::raycast(c.from, c.dir, hit, 20));
        EXPECT_EQ(hit.name(), c.name);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        EXPECT_NEAR(glm::length(hit.normal - c.normal), 0.0f, 2e-2f);
        EXPECT_NEAR(glm::length(hit.point - (c.from + c.dir * c.distance)), 0.0f, 1e-3f);
    }
}

TEST_F(Raycast, BadArgumentsFindNothing) {
    fixture(corridor);
    RaycastHit hit;
    const float nan = std::nanf("");
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 0}, hit, 10));
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 0));
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, -5));
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, nan));
    EXPECT_FALSE(Physics::raycast({nan, 0, 0}, {0, 0, 1}, hit, 10));
    EXPECT_EQ(hit.gameObject, nullptr);
    EXPECT_EQ(hit.name(), "");
    EXPECT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, INFINITY));
    EXPECT_TRUE(Physics::overlapSphere({0, 0, 0}, nan).empty());
}

TEST_F(Raycast, OverlapSphereListsSolidsAndOptionallyTriggers) {
    fixture(corridor);
    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (Collider* c : cs) out.push_back(c->gameObject().name());
        std::sort(out.begin(), out.end());
        return out;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(names(Physics::overlapSphere({0, 0, 2}, 0.3f)), V{});
    EXPECT_EQ(names(Physics::overlapSphere({0, 0, 2}, 0.3f, Physics::kDefaultMask, true)), V{"Marker"});
    EXPECT_EQ(names(Physics::overlapSphere({0, 0, 2}, 1.0f)), V{"Layered"});
    EXPECT_EQ(names(Physics::overlapSphere({0, 0, 2}, 1.0f, kNoLayer9)), V{});
    EXPECT_EQ(names(Physics::overlapSphere({0, 0, 1}, 1.0f, kAll, true)), (V{"Ignored", "Marker"}));
}

}  // namespace
}  // namespace physics_test
