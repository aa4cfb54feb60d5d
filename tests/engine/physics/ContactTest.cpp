// Trigger and collision contacts: enter and leave once per pair, to the collider's object and its
// body's object, ended by switching off or destroying, and only where a body takes part.
#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using Events = std::vector<std::string>;

// Uses findAny because some tests read the log of an object that is switched off. Both the object
// and its log must exist, as the results are dereferenced unchecked.
ContactLog& logOf(const char* name) { return *Engine::get().activeScene().findAny(name)->getComponent<ContactLog>(); }

// A static trigger "Zone" around z = 3 and a ball that floats through it (or rests in it).
void zoneAndBall(Scene& s, const Vec3& ballAt) {
    // Spans z from 2 to 4. With the ball's radius of 0.5 they touch while the ball's centre lies
    // between about 1.5 and 4.5.
    box(s, "Zone", {0, 0, 3}, {2, 2, 2}, true).addComponent<ContactLog>();
    GameObject& ball = s.createObject("Ball");
    ball.transform().setPosition(ballAt);
    ball.addComponent<SphereCollider>().radius = 0.5f;
    // Without gravity the ball keeps its height and speed, so its place follows from the velocity
    // and the time alone.
    body(ball, false);
    ball.addComponent<ContactLog>();
}

class Contacts : public PhysicsTest {};

// Switches a collider off while something is inside its own trigger volume.
class SwitchOff : public Component {
    TT_COMPONENT(SwitchOff)
public:
    // Not owned; it must be set before the first contact and live as long as this component.
    Collider* target = nullptr;
    // Changes another collider while contacts are being delivered, which the delivery has to
    // withstand.
    void OnTriggerEnter(Collider&) override { target->setEnabled(false); }
    void OnTriggerExit(Collider&) override { target->setEnabled(true); }
};

TEST_F(Contacts, TriggerEnterAndLeaveOncePerContactToBothSides) {
    Scene& s = fixture([](Scene& sc) { zoneAndBall(sc, {0, 0, 0}); });
    // At speed 3, sixty frames make one second and carry the ball 3 units: into the zone's centre,
    // then out at z = 6.
    s.find("Ball")->getComponent<Rigidbody>()->setVelocity({0, 0, 3});
    frames(60);  // z = 3: inside
    EXPECT_EQ(logOf("Zone").events, Events{"enter Ball"});
    EXPECT_EQ(logOf("Ball").events, Events{"enter Zone"});
    // The contact can also be asked for directly while it lasts, apart from the events.
    EXPECT_TRUE(world().touching(*s.find("Zone")->getComponent<Collider>(), *s.find("Ball")->getComponent<Collider>()));
    frames(60);  // z = 6: out again
    EXPECT_EQ(logOf("Zone").events, (Events{"enter Ball", "exit Ball"}));
    EXPECT_EQ(logOf("Ball").events, (Events{"enter Zone", "exit Zone"}));
    EXPECT_EQ(world().contactCount(), 0u);
    EXPECT_NEAR(s.find("Ball")->transform().position().z, 6.0f, 0.05f);
}

TEST_F(Contacts, QuickPassWithinOneFrameStillEntersAndLeaves) {
    Scene& s = fixture([](Scene& sc) {
        box(sc, "Gate", {0, 0, 1}, {2, 2, 0.2f}, true).addComponent<ContactLog>();
        GameObject& ball = sc.createObject("Ball");
        ball.addComponent<SphereCollider>().radius = 0.1f;
        body(ball, false).setVelocity({0, 0, 10});
    });
    // Each step is 0.02 s and moves the ball 0.2. Gate and ball overlap while the centre is
    // between 0.8 and 1.2, so the fifth step, at 1.0, is inside. Checking once per frame would
    // miss it, as the ball ends near z = 2.
    frames(1, 0.2f);  // ten steps in one frame: in at the fifth, out at the sixth
    EXPECT_EQ(logOf("Gate").events, (Events{"enter Ball", "exit Ball"}));
    EXPECT_GT(s.find("Ball")->transform().position().z, 1.5f);
}

TEST_F(Contacts, SolidTurnedIntoATriggerLetsBodiesThrough) {
    Scene& s = fixture([](Scene& sc) {
        box(sc, "Floor", {0, -0.5f, 0}, {10, 1, 10}).addComponent<ContactLog>();
        GameObject& crate = box(sc, "Crate", {0, 0.5f, 0}, {1, 1, 1});
        body(crate);
        crate.addComponent<ContactLog>();
    });
    frames(30);
    ASSERT_EQ(logOf("Crate").events, Events{"hit Floor"});
    // Changed on a live contact: the solid contact has to end and a trigger contact begin, in that
    // order.
    s.find("Floor")->getComponent<Collider>()->isTrigger = true;
    frames(30);
    EXPECT_EQ(logOf("Crate").events, (Events{"hit Floor", "unhit Floor", "enter Floor"}));
    EXPECT_LT(s.find("Crate")->transform().position().y, 0.0f);  // falling through
}

TEST_F(Contacts, EnterGoesToTheColliderObjectAndToItsBodyObject) {
    Scene& s = fixture([](Scene& sc) {
        box(sc, "Zone", {0, 0, 3}, {2, 2, 2}, true).addComponent<ContactLog>();
        GameObject& cart = sc.createObject("Cart");
        body(cart, false);
        cart.addComponent<ContactLog>();
        // The cart has the body and no collider; the collider sits on its child. The zone
        // therefore names Nose as what entered, while both Nose and Cart hear about the zone.
        box(sc, "Nose", {0, 0, 0.5f}, {0.5f, 0.5f, 0.5f}, false, &cart).addComponent<ContactLog>();
    });
    s.find("Cart")->getComponent<Rigidbody>()->setVelocity({0, 0, 3});
    frames(60);
    EXPECT_EQ(logOf("Zone").events, Events{"enter Nose"});
    EXPECT_EQ(logOf("Nose").events, Events{"enter Zone"});
    EXPECT_EQ(logOf("Cart").events, Events{"enter Zone"});
    frames(60);
    EXPECT_EQ(logOf("Cart").events, (Events{"enter Zone", "exit Zone"}));
    EXPECT_EQ(logOf("Nose").events, (Events{"enter Zone", "exit Zone"}));
}

TEST_F(Contacts, EndingAContactDeliversTheLeaveOnce) {
    struct Case {
        const char* what;
        // Ends the contact in one particular way; the two lists after it are the whole logs
        // expected from then on.
        std::function<void(Scene&)> end;
        Events zone;  // what the trigger's object hears after the end
        Events ball;
        std::function<void(Scene&)> restart;  // empty: cannot come back
    };
    const Case cases[] = {
        {"trigger switched off", [](Scene& s) { s.find("Zone")->getComponent<Collider>()->setEnabled(false); },
         {"enter Ball", "exit Ball"}, {"enter Zone", "exit Zone"},
         [](Scene& s) { s.find("Zone")->getComponent<Collider>()->setEnabled(true); }},
        {"ball's collider switched off", [](Scene& s) { s.find("Ball")->getComponent<Collider>()->setEnabled(false); },
         {"enter Ball", "exit Ball"}, {"enter Zone", "exit Zone"},
         [](Scene& s) { s.find("Ball")->getComponent<Collider>()->setEnabled(true); }},
        {"ball's object switched off", [](Scene& s) { s.find("Ball")->setActive(false); },
         {"enter Ball", "exit Ball"}, {"enter Zone"},  // an inactive object hears nothing
         [](Scene& s) { s.findAny("Ball")->setActive(true); }},
        {"ball's body switched off", [](Scene& s) { s.find("Ball")->getComponent<Rigidbody>()->setEnabled(false); },
         {"enter Ball", "exit Ball"}, {"enter Zone", "exit Zone"},  // two static colliders do not touch
         [](Scene& s) { s.find("Ball")->getComponent<Rigidbody>()->setEnabled(true); }},
        {"ball destroyed", [](Scene& s) { s.destroy(*s.find("Ball")); }, {"enter Ball", "exit Ball"}, {"enter Zone"}, {}},
        {"zone destroyed", [](Scene& s) { s.destroy(*s.find("Zone")); }, {"enter Ball"}, {"enter Zone", "exit Zone"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh world, since some destroy the objects or leave them switched
        // off.
        Engine::reset();
        // The ball starts at rest in the middle of the zone, so an overlap present from the
        // beginning must count as an enter too.
        Scene& s = fixture([](Scene& sc) { zoneAndBall(sc, {0, 0, 3}); });
        frames(3);
        const Events entered{"enter Ball"};
        ASSERT_EQ(logOf("Zone").events, entered);
        c.end(s);
        frames(3);
        // A destroyed object took its log with it, so only those still there are checked. An
        // inactive ball is still found and compared.
        if (s.findAny("Zone")) {
            EXPECT_EQ(logOf("Zone").events, c.zone);
        }
        if (s.findAny("Ball")) {
            EXPECT_EQ(logOf("Ball").events, c.ball);
        }
        // Whichever way it ended, no stale pair may stay behind in the world.
        EXPECT_EQ(world().contactCount(), 0u);
        if (!c.restart) continue;
        c.restart(s);
        frames(3);
        // Coming back is a new contact: a second enter, and still the single exit from before.
        EXPECT_EQ(logOf("Zone").count("enter Ball"), 2);
        EXPECT_EQ(logOf("Zone").count("exit Ball"), 1);
    }
}

TEST_F(Contacts, HandlersMaySwitchCollidersOffDuringDelivery) {
    // Like a handler volume that switches the watcher's detection off when the player walks in.
    Scene& s = fixture([](Scene& sc) {
        zoneAndBall(sc, {0, 0, 0});
        GameObject& detector = box(sc, "Detector", {0, 0, 3}, {1, 1, 1}, true);
        detector.addComponent<ContactLog>();
        GameObject& handler = box(sc, "Handler", {0, 0, 2}, {2, 2, 6}, true);  // z from -1 to 5, around the detector
        // The handler's volume holds the ball from the start, so the detector goes off well before
        // the ball reaches it at about z = 2.
        handler.addComponent<SwitchOff>().target = detector.getComponent<Collider>();
    });
    s.find("Ball")->getComponent<Rigidbody>()->setVelocity({0, 0, 3});
    frames(60);
    // The ball is now at z = 3, in the middle of the detector, which stays silent because it is
    // off.
    EXPECT_FALSE(s.find("Detector")->getComponent<Collider>()->enabled());
    // The ball reaches z = 6 and leaves the handler at about 5.5, past the detector's end at 3.5,
    // so switching the detector on again finds nothing inside.
    frames(60);
    // The detector was off while the ball crossed it, and is on again once the ball has left.
    EXPECT_EQ(logOf("Detector").events, Events{});
    EXPECT_TRUE(s.find("Detector")->getComponent<Collider>()->enabled());
    EXPECT_EQ(logOf("Zone").events, (Events{"enter Ball", "exit Ball"}));
}

TEST_F(Contacts, TriggersNeedABodyOnOneSide) {
    Scene& s = fixture([](Scene& sc) {
        box(sc, "Zone", {0, 0, 0}, {2, 2, 2}, true).addComponent<ContactLog>();
        box(sc, "Crate", {0, 0, 0}, {1, 1, 1}).addComponent<ContactLog>();      // static inside: nothing
        box(sc, "Marker", {0, 0, 0.5f}, {1, 1, 1}, true).addComponent<ContactLog>();  // static trigger: nothing
        GameObject& walkerBox = box(sc, "Mover", {0, 0, -5}, {0.5f, 0.5f, 0.5f});
        // The body makes the mover able to trigger the zone, although its place is set by game
        // code and not by forces.
        body(walkerBox, false, true);  // kinematic, moved by its transform
        walkerBox.addComponent<ContactLog>();
    });
    // Zone, Crate and Marker overlap from the first frame, but none of them has a body, so nothing
    // may be reported.
    frames(10);
    EXPECT_EQ(logOf("Zone").events, Events{});
    EXPECT_EQ(logOf("Crate").events, Events{});
    GameObject& mover = *s.find("Mover");
    for (int i = 0; i < 50; ++i) {
        // Moves in small steps from z = -5, so contacts are found along the way; the zone begins
        // at z = -1.
        mover.transform().translate({0, 0, 0.1f});  // z = 0 after 50 frames
        frames(1);
    }
    EXPECT_EQ(logOf("Zone").events, Events{"enter Mover"});
    // Marker spans z from 0 to 1 and the mover ends between -0.25 and 0.25, so they overlap.
    EXPECT_EQ(logOf("Marker").events, Events{"enter Mover"});
    // A kinematic body and a static solid do not collide.
    EXPECT_EQ(logOf("Crate").events, Events{});
    // Counted and not compared as a list, since the mover's log also holds its contact with
    // Marker.
    EXPECT_EQ(logOf("Mover").count("enter Zone"), 1);
    // Passing through the solid crate did not push the mover off the place its transform was
    // given.
    EXPECT_NEAR(mover.transform().position().z, 0.0f, 1e-4f);
    // A jump straight out of the zone must end the contact just like moving out gradually.
    mover.transform().setPosition({0, 10, 0});
    frames(2);
    EXPECT_EQ(logOf("Zone").events, (Events{"enter Mover", "exit Mover"}));
}

TEST_F(Contacts, EachColliderOfABodyIsItsOwnContact) {
    // The guard's box and capsule both enter a turn volume; the volume can tell them apart.
    Scene& s = fixture([](Scene& sc) {
        box(sc, "Turn", {0, 0, 3}, {2, 2, 2}, true).addComponent<ContactLog>();
        GameObject& guard = sc.createObject("Guard");
        auto& cap = guard.addComponent<CapsuleCollider>();
        cap.radius = 0.3f;
        cap.height = 1.0f;
        auto& detect = guard.addComponent<BoxCollider>();
        detect.size = {1, 1, 1};
        // A trigger and a solid collider share one body; neither may hide the other's contact.
        detect.isTrigger = true;
        body(guard, false, true);
    });
    GameObject& guard = *s.find("Guard");
    // Thirty steps of 0.1 bring the guard to z = 3, the centre of the volume, with both shapes
    // inside.
    for (int i = 0; i < 30; ++i) {
        guard.transform().translate({0, 0, 0.1f});
        frames(1);
    }
    ContactLog& turn = logOf("Turn");
    // Both entries carry the same name, as the colliders sit on one object; the recorded shapes
    // tell them apart.
    EXPECT_EQ(turn.events, (Events{"enter Guard", "enter Guard"}));
    ASSERT_EQ(turn.enteredShapes.size(), 2u);
    // Counted by shape, so the test does not depend on which of the two entered first.
    EXPECT_EQ(std::count(turn.enteredShapes.begin(), turn.enteredShapes.end(), ColliderShape::Capsule), 1);
    EXPECT_EQ(std::count(turn.enteredShapes.begin(), turn.enteredShapes.end(), ColliderShape::Box), 1);
}

TEST_F(Contacts, SleepingBodiesStillMeetVolumesThatComeToThem) {
    Scene& s = fixture([](Scene& sc) {
        box(sc, "Floor", {0, -0.5f, 0}, {10, 1, 10});
        GameObject& crate = box(sc, "Crate", {0, 0.5f, 0}, {1, 1, 1});
        body(crate);
        crate.addComponent<ContactLog>();
        box(sc, "Zone", {5, 0.5f, 0}, {1, 1, 1}, true);
        GameObject& late = box(sc, "Late", {0, 0.5f, 0}, {2, 2, 2}, true);
        // Lies around the crate from the start but is switched off, so it can be switched on later
        // without moving anything.
        late.getComponent<Collider>()->setEnabled(false);
    });
    frames(300);
    // The rest of the test says something only if the crate really sleeps, hence the ASSERT.
    ASSERT_TRUE(s.find("Crate")->getComponent<Rigidbody>()->isSleeping());
    ContactLog& crate = *s.find("Crate")->getComponent<ContactLog>();
    // The zone now spans x from 0 to 1 and the crate from -0.5 to 0.5, so they overlap though the
    // crate itself did not move.
    s.find("Zone")->transform().setPosition({0.5f, 0.5f, 0});  // a volume moved onto it
    frames(3);
    EXPECT_EQ(crate.count("enter Zone"), 1);
    frames(60);  // asleep inside: no news
    EXPECT_EQ(crate.count("enter Zone"), 1);
    EXPECT_EQ(crate.count("exit Zone"), 0);
    s.find("Late")->getComponent<Collider>()->setEnabled(true);  // a volume switched on around it
    frames(3);
    EXPECT_EQ(crate.count("enter Late"), 1);
    // Leaving is noticed in the same way, and Late, which is still around the crate, must not be
    // ended along with it.
    s.find("Zone")->transform().setPosition({5, 0.5f, 0});
    frames(3);
    EXPECT_EQ(crate.count("exit Zone"), 1);
    EXPECT_EQ(crate.count("exit Late"), 0);
}

TEST_F(Contacts, FallingBoxHitsTheFloorOnce) {
    Scene& s = fixture([](Scene& sc) {
        box(sc, "Floor", {0, -0.5f, 0}, {10, 1, 10}).addComponent<ContactLog>();
        GameObject& crate = box(sc, "Crate", {0, 3, 0}, {1, 1, 1});
        body(crate);
        crate.addComponent<ContactLog>();
    });
    frames(300);  // lands and goes to sleep
    GameObject& crate = *s.find("Crate");
    // The crate rests on the floor's top at y = 0, so its centre is half its height above that.
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.03f);
    EXPECT_EQ(logOf("Crate").events, Events{"hit Floor"});
    EXPECT_EQ(logOf("Floor").events, Events{"hit Crate"});
    // Refers to the record inside the log, so it will show a later collision once one arrives.
    const Collision& onCrate = logOf("Crate").lastCollision;
    EXPECT_EQ(onCrate.gameObject, s.find("Floor"));
    // The record describes the other side; the floor has no body, so there is none to give.
    EXPECT_EQ(onCrate.rigidbody, nullptr);
    // The normal points towards the object that hears of the hit: up for the crate, down for the
    // floor.
    EXPECT_NEAR(onCrate.normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(onCrate.point.y, 0.0f, 0.15f);  // as first touched, while still falling fast
    const Collision& onFloor = logOf("Floor").lastCollision;
    EXPECT_EQ(onFloor.rigidbody, crate.getComponent<Rigidbody>());
    EXPECT_NEAR(onFloor.normal.y, -1.0f, 1e-3f);
    EXPECT_TRUE(crate.getComponent<Rigidbody>()->isSleeping());

    crate.transform().setPosition({0, 4, 0});  // lifted by game code: the contact ends, it falls again
    // Long enough for the old contact to end, but too short for the crate to land again.
    frames(5);
    EXPECT_EQ(logOf("Crate").events, (Events{"hit Floor", "unhit Floor"}));
    // Moving the transform must also have woken the sleeping crate, or it would hang in the air
    // and the second hit would not come.
    frames(120);
    EXPECT_EQ(logOf("Crate").events, (Events{"hit Floor", "unhit Floor", "hit Floor"}));
}

}  // namespace
}  // namespace physics_test
