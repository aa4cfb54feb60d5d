// Rigid bodies: the fixed steps, forces by mode, frozen axes, kinematic switching, time scale 0,
// game code moving bodies, sleeping, bad values, and a walker sliding along a wall.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

class Bodies : public PhysicsTest {};

GameObject& floorAndCrate(Scene& s, const Vec3& crateAt = {0, 3, 0}) {
    box(s, "Floor", {0, -0.5f, 0}, {40, 1, 40});
    GameObject& crate = box(s, "Crate", crateAt, {1, 1, 1});
    body(crate);
    return crate;
}

TEST_F(Bodies, FixedStepsOfGameTimeCappedPerFrame) {
    fixture([](Scene& s) { floorAndCrate(s); });
    frames(60);  // one second at 60 frames a second: 50 steps
    EXPECT_EQ(world().stepCount(), 50);
    frames(1, 1.0f);  // a long frame counts as 1/3 s of game time, run as at most 8 steps
    EXPECT_EQ(world().stepCount(), 58);
    frames(1, 0.01f);  // half a step: none yet
    EXPECT_EQ(world().stepCount(), 58);
    frames(1, 0.01f);
    EXPECT_EQ(world().stepCount(), 59);
}

TEST_F(Bodies, NothingMovesAtTimeScaleZero) {
    Scene& s = fixture([](Scene& sc) {
        floorAndCrate(sc);
        GameObject& ball = sc.createObject("Ball");
        ball.transform().setPosition({5, 5, 0});
        ball.addComponent<SphereCollider>();
        body(ball, false).setVelocity({1, 0, 0});
    });
    frames(10);
    GameObject& crate = *s.find("Crate");
    GameObject& ball = *s.find("Ball");
    const Vec3 crateAt = crate.transform().position(), ballAt = ball.transform().position();
    const auto steps = world().stepCount();
    Time::setTimeScale(0);
    crate.getComponent<Rigidbody>()->addForce({0, 1000, 0});
    frames(60);
    EXPECT_EQ(world().stepCount(), steps);
    EXPECT_EQ(crate.transform().position(), crateAt);
    EXPECT_EQ(ball.transform().position(), ballAt);
    EXPECT_NEAR(ball.getComponent<Rigidbody>()->velocity().x, 1.0f, 1e-5f);  // kept for later
    Time::setTimeScale(1);
    frames(30);
    EXPECT_GT(ball.transform().position().x, ballAt.x + 0.4f);
    EXPECT_GT(crate.transform().position().y, crateAt.y);  // the force waited for the next step
}

TEST_F(Bodies, ForceModes) {
    struct Case {
        ForceMode mode;
        float atOnce;      // velocity right after the call
        float afterStep;   // velocity after one step of 1/50 s
    };
    // mass 2, a push of 10 along x
    const Case cases[] = {
        {ForceMode::Force, 0, 0.1f},
        {ForceMode::Acceleration, 0, 0.2f},
        {ForceMode::Impulse, 5, 5},
        {ForceMode::VelocityChange, 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Engine::reset();
        Scene& s = fixture([](Scene& sc) {
            GameObject& g = sc.createObject("Puck");
            g.addComponent<SphereCollider>();
            body(g, false).mass = 2;
        });
        Rigidbody& rb = *s.find("Puck")->getComponent<Rigidbody>();
        frames(1, 0.02f);
        rb.addForce({10, 0, 0}, c.mode);
        EXPECT_NEAR(rb.velocity().x, c.atOnce, 1e-4f);
        frames(1, 0.02f);
        EXPECT_NEAR(rb.velocity().x, c.afterStep, 1e-4f);
        frames(1, 0.02f);  // a force acts over one step only
        EXPECT_NEAR(rb.velocity().x, c.afterStep, 1e-4f);
    }
}

TEST_F(Bodies, FrozenAxesStayFrozenUnderForce) {
    Scene& s = fixture([](Scene& sc) {
        GameObject& g = sc.createObject("Held");
        g.transform().setPosition({1, 2, 3});
        g.addComponent<BoxCollider>();
        body(g).constraints = FreezePositionX | FreezePositionY | FreezeRotation;
    });
    GameObject& held = *s.find("Held");
    Rigidbody& rb = *held.getComponent<Rigidbody>();
    const Quat turned = held.transform().rotation();
    for (int i = 0; i < 30; ++i) {
        rb.addForce({500, 500, 50});
        rb.addTorque({100, 100, 100});
        frames(1);
    }
    rb.setVelocity({3, 3, 1});
    frames(10);
    EXPECT_FLOAT_EQ(held.transform().position().x, 1.0f);
    EXPECT_FLOAT_EQ(held.transform().position().y, 2.0f);  // gravity too
    EXPECT_GT(std::fabs(held.transform().position().z - 3.0f), 1.0f);
    EXPECT_LT(math::angle(held.transform().rotation(), turned), 1e-3f);
    EXPECT_EQ(rb.velocity().x, 0.0f);

    // Released and pushed in the same frame (a drop): the push counts on the freed axes.
    rb.constraints = FreezeNone;
    rb.setVelocity({0, 0, 0});
    rb.addForce({500, 0, 0});
    frames(1, 0.02f);
    EXPECT_NEAR(rb.velocity().x, 10.0f, 1e-3f);
    frames(30);
    EXPECT_LT(held.transform().position().y, 1.5f);
}

TEST_F(Bodies, KinematicSwitchedAtRunTime) {
    Scene& s = fixture([](Scene& sc) { floorAndCrate(sc, {0, 10, 0}); });
    GameObject& crate = *s.find("Crate");
    Rigidbody& rb = *crate.getComponent<Rigidbody>();
    frames(30);
    const float falling = crate.transform().position().y;
    EXPECT_LT(falling, 9.0f);
    rb.isKinematic = true;
    frames(30);
    EXPECT_FLOAT_EQ(crate.transform().position().y, falling);
    rb.setVelocity({0, 5, 0});  // ignored while kinematic
    rb.addForce({0, 5000, 0});
    crate.transform().setPosition({3, 6, 0});  // moved by its transform
    frames(2);
    EXPECT_EQ(crate.transform().position(), Vec3(3, 6, 0));
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({3, 10, 0}, {0, -1, 0}, hit, 10));
    EXPECT_EQ(hit.name(), "Crate");
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
    rb.isKinematic = false;
    frames(120);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(crate.transform().position().x, 3.0f, 1e-3f);
}

TEST_F(Bodies, KinematicBodyPushesDynamicOnes) {
    Scene& s = fixture([](Scene& sc) {
        floorAndCrate(sc, {2, 0.5f, 0});
        GameObject& pusher = box(sc, "Pusher", {0, 0.5f, 0}, {1, 1, 1});
        body(pusher, false, true);
        pusher.addComponent<ContactLog>();
    });
    GameObject& pusher = *s.find("Pusher");
    for (int i = 0; i < 60; ++i) {
        pusher.transform().translate({2.0f / 60.0f, 0, 0});  // 2 units a second
        frames(1);
    }
    EXPECT_GT(s.find("Crate")->transform().position().x, 2.9f);  // pushed ahead of it
    EXPECT_EQ(pusher.getComponent<ContactLog>()->count("hit Crate"), 1);
    EXPECT_EQ(pusher.getComponent<ContactLog>()->count("hit Floor"), 0);  // kinematic and static: nothing
}

TEST_F(Bodies, GameCodeMovesADynamicBodyWithItsTransform) {
    Scene& s = fixture([](Scene& sc) {
        GameObject& cam = sc.createObject("Camera");
        GameObject& held = box(sc, "Banana", {0, 0, 0}, {0.2f, 0.2f, 0.2f}, false, &cam);
        auto& rb = body(held, false);
        rb.constraints = FreezePosition;
    });
    GameObject& cam = *s.find("Camera");
    GameObject& banana = *s.find("Banana");
    for (int i = 1; i <= 20; ++i) {
        cam.transform().setPosition({0.1f * i, 1, 0});  // a carried object follows its carrier
        frames(1);
        EXPECT_NEAR(banana.transform().position().x, 0.1f * i, 1e-4f);
    }
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({2, 1, -5}, {0, 0, 1}, hit, 10));
    EXPECT_EQ(hit.name(), "Banana");
    // Released and dropped: it falls from where it was carried.
    Rigidbody& rb = *banana.getComponent<Rigidbody>();
    rb.constraints = FreezeNone;
    rb.useGravity = true;
    banana.setParent(nullptr);
    frames(30);
    EXPECT_NEAR(banana.transform().position().x, 2.0f, 1e-3f);
    EXPECT_LT(banana.transform().position().y, 0.0f);
}

TEST_F(Bodies, CarriedBodyDoesNotPushItsCarrier) {
    Scene& s = fixture([](Scene& sc) {
        box(sc, "Floor", {0, -0.5f, 0}, {40, 1, 40});
        GameObject& player = walker(sc, "Player", {0, 0.91f, 0});
        GameObject& cam = sc.createObject("Camera", &player);
        cam.transform().setLocalPosition({0, 0.7f, 0});
        GameObject& held = box(sc, "Banana", {0, 1.6f, 0.1f}, {0.3f, 0.3f, 0.3f}, false, &cam);  // inside the capsule
        body(held, false).constraints = FreezePosition;
    });
    frames(60);
    const Vec3 p = s.find("Player")->transform().position();
    EXPECT_NEAR(p.x, 0.0f, 1e-3f);
    EXPECT_NEAR(p.z, 0.0f, 1e-3f);
    EXPECT_NEAR(p.y, 0.9f, 0.03f);
    EXPECT_EQ(s.find("Player")->getComponent<ContactLog>()->count("hit Banana"), 0);
}

// The player's pick: a body frozen in place under the camera of a walker that the physics moves.
// It keeps its place in front of the camera while he walks and turns, and a drop lets it fall from
// there. (The walker is registered first, so its pose is written back before the carried body's.)
TEST_F(Bodies, CarriedBodyFollowsAWalkingCarrier) {
    Scene& s = fixture([](Scene& sc) {
        box(sc, "Floor", {0, -0.5f, 0}, {80, 1, 80});
        GameObject& player = walker(sc, "Player", {0, 0.91f, 0});
        GameObject& cam = sc.createObject("Camera", &player);
        cam.transform().setLocalPosition({0, 0.7f, 0});
        GameObject& held = box(sc, "Banana", {0, 1.6f, 0.8f}, {0.2f, 0.2f, 0.2f}, false, &cam);
        body(held, false).constraints = FreezePosition;
    });
    GameObject& player = *s.find("Player");
    GameObject& cam = *s.find("Camera");
    GameObject& banana = *s.find("Banana");
    Rigidbody& walk = *player.getComponent<Rigidbody>();
    const auto offset = [&] {
        return glm::inverse(cam.transform().rotation()) * (banana.transform().position() - cam.transform().position());
    };
    const Vec3 start = offset();
    const auto inFront = [&] {
        const Vec3 now = offset();
        EXPECT_NEAR(now.x, start.x, 1e-3f);
        EXPECT_NEAR(now.y, start.y, 1e-3f);
        EXPECT_NEAR(now.z, start.z, 1e-3f);
    };
    for (int i = 0; i < 60; ++i) {
        walk.setVelocity({0, 0, 3});  // the joystick's walk
        frames(1);
    }
    EXPECT_GT(player.transform().position().z, 2.5f);
    inFront();
    player.transform().setRotation(math::fromEuler({0, 90, 0}));  // a turn toward +X
    for (int i = 0; i < 30; ++i) {
        walk.setVelocity({3, 0, 0});
        frames(1);
    }
    inFront();
    EXPECT_GT(banana.transform().position().x, player.transform().position().x + 0.7f);

    // Dropped: released and let go, it falls from where it was held.
    walk.setVelocity({0, 0, 0});
    const Vec3 held = banana.transform().position();
    Rigidbody& rb = *banana.getComponent<Rigidbody>();
    rb.constraints = FreezeNone;
    rb.useGravity = true;
    banana.setParent(nullptr);
    frames(90);
    EXPECT_NEAR(banana.transform().position().x, held.x, 0.05f);
    EXPECT_NEAR(banana.transform().position().z, held.z, 0.05f);
    EXPECT_NEAR(banana.transform().position().y, 0.1f, 0.03f);  // on the floor
}

TEST_F(Bodies, ColliderReparentedUnderABodyMovesWithIt) {
    Scene& s = fixture([](Scene& sc) {
        box(sc, "Lid", {5, 0, 0}, {1, 1, 1});
        GameObject& cart = sc.createObject("Cart");
        cart.addComponent<SphereCollider>().radius = 0.5f;
        body(cart, false);
    });
    GameObject& lid = *s.find("Lid");
    GameObject& cart = *s.find("Cart");
    lid.setParent(&cart);
    cart.getComponent<Rigidbody>()->setVelocity({0, 0, 1});
    frames(60);
    EXPECT_EQ(lid.getComponent<Collider>()->attachedRigidbody(), cart.getComponent<Rigidbody>());
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({5, 5, 1}, {0, -1, 0}, hit, 10));
    EXPECT_EQ(hit.name(), "Lid");
    EXPECT_EQ(hit.rigidbody, cart.getComponent<Rigidbody>());
    lid.setParent(nullptr);  // let go: static again, stays where it was left
    frames(60);
    EXPECT_EQ(lid.getComponent<Collider>()->attachedRigidbody(), nullptr);
    ASSERT_TRUE(Physics::raycast({5, 5, 1}, {0, -1, 0}, hit, 10));
    EXPECT_EQ(hit.name(), "Lid");
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_NEAR(cart.transform().position().z, 2.0f, 0.02f);
}

TEST_F(Bodies, SettingAVelocityWakesASleepingBody) {
    Scene& s = fixture([](Scene& sc) { floorAndCrate(sc, {0, 0.5f, 0}); });
    Rigidbody& rb = *s.find("Crate")->getComponent<Rigidbody>();
    frames(300);
    ASSERT_TRUE(rb.isSleeping());
    rb.setVelocity({2, 0, 0});
    EXPECT_FALSE(rb.isSleeping());
    frames(10);
    EXPECT_GT(s.find("Crate")->transform().position().x, 0.1f);
}

TEST_F(Bodies, BadValuesAreReplacedNotFatal) {
    Log::clear();
    Scene& s = fixture([](Scene& sc) {
        floorAndCrate(sc);
        GameObject& odd = box(sc, "Odd", {5, 3, 0}, {-1, -1, -1});  // negative size: taken as 1
        body(odd).mass = std::nanf("");
        GameObject& flat = box(sc, "Flat", {8, 3, 0}, {1, 0, 1});  // no thickness: still a thin box
        flat.addComponent<SphereCollider>().radius = std::nanf("");
    });
    EXPECT_TRUE(Log::contains("mass"));
    Rigidbody& rb = *s.find("Crate")->getComponent<Rigidbody>();
    rb.setVelocity({std::nanf(""), 0, 0});
    rb.addForce({INFINITY, 0, 0});
    frames(120);
    EXPECT_NEAR(s.find("Crate")->transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(s.find("Odd")->transform().position().y, 0.5f, 0.03f);
    RaycastHit hit;
    EXPECT_TRUE(Physics::raycast({8, 10, 0}, {0, -1, 0}, hit, 20));
    EXPECT_EQ(hit.name(), "Flat");

    Log::clear();
    s.find("Flat")->transform().setPosition({std::nanf(""), 0, 0});  // stays put; one warning per collider
    s.find("Odd")->transform().setPosition({5, std::nanf(""), 0});   // a body: put back where it is
    frames(10);
    EXPECT_EQ(std::count_if(Log::lines().begin(), Log::lines().end(),
                            [](const std::string& l) { return l.find("Flat") != std::string::npos; }),
              2);
    EXPECT_TRUE(Physics::raycast({8, 10, 0}, {0, -1, 0}, hit, 20));
    EXPECT_NEAR(s.find("Odd")->transform().position().y, 0.5f, 0.03f);
}

// Sets the walker's horizontal velocity every frame, as the joystick does.
class Walk : public Component {
    TT_COMPONENT(Walk)
public:
    Vec3 direction{0};
    void Update() override {
        Rigidbody* rb = getComponent<Rigidbody>();
        const Vec3 v = rb->velocity();
        rb->setVelocity({direction.x, v.y, direction.z});
    }
};

TEST_F(Bodies, WalkerSlidesAlongAWallAndStopsAtIt) {
    struct Case {
        const char* what;
        Vec3 direction;
        float x;  // after 2 s
    };
    const Case cases[] = {
        {"diagonal: slides", {3, 0, 3}, 6.0f},
        {"straight on: stops", {0, 0, 3}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::reset();
        Scene& s = fixture([&](Scene& sc) {
            box(sc, "Floor", {0, -0.5f, 0}, {40, 1, 40});
            box(sc, "Wall", {0, 1, 2}, {40, 2, 0.2f});  // face at z = 1.9
            walker(sc, "Player", {0, 0.91f, 0}).addComponent<Walk>().direction = c.direction;
        });
        GameObject& player = *s.find("Player");
        const Quat facing = player.transform().rotation();
        frames(120);
        const Vec3 p = player.transform().position();
        EXPECT_NEAR(p.x, c.x, 0.15f);
        EXPECT_NEAR(p.z, 1.5f, 0.03f);  // the capsule's radius short of the wall
        EXPECT_NEAR(p.y, 0.9f, 0.03f);  // stands on the floor
        EXPECT_LT(math::angle(player.transform().rotation(), facing), 1e-3f);
        EXPECT_EQ(player.getComponent<ContactLog>()->count("hit Wall"), 1);
        EXPECT_EQ(player.getComponent<ContactLog>()->count("hit Floor"), 1);
    }
}

}  // namespace
}  // namespace physics_test
