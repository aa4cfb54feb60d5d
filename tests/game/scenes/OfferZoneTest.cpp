// Offer zones: the button shows while the player stands in the zone and the thing is there, goes
// when he leaves or the thing is used up, and a press acts on the zone's own thing even when the
// reach probe pointed the controller at something else meanwhile.
#include "SceneFixture.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "game/player/Game_controller.h"
#include "scenes/kit/LevelRig.h"
#include "scenes/kit/ThrowCounterRig.h"
#include "scenes/kit/Valuables.h"

using namespace scenetest;
using scenes::kit::LevelRig;
using scenes::kit::OfferZone;

namespace {

class OfferZoneTest : public SceneTest {
protected:
    // A level rig on an open floor, a banana in its zone at the origin, a valuable a step ahead;
    // with `neighbour`, a second banana in a zone of its own touching the first along x = 1.5;
    // with `tin`, a tin on a window sill at z = 6, offered from the narrow standing place behind it
    // (as the houses offer their junk to throw out), with the floor beyond it as the terrace, walled at z = 10.5.
    void build(bool neighbour = false, bool withTin = false) {
        Engine::get().loadFixture(
            [&](Scene& s) {
                scenes::kit::LevelRig::Setup setup;
                setup.objective = "test";
                setup.start = {0, 0, -3};
                LevelRig rig = LevelRig::build(s, setup);
                GameObject& floor = s.createObject("Floor");
                floor.transform().setPosition({0, -0.5f, 0});
                floor.addComponent<BoxCollider>().size = {30, 1, 30};
                banana = &scenes::kit::valuables::banana(s, "Banana", nullptr, {0.6f, 0.8f, 0});
                GameObject& stand = s.createObject("Stand");
                stand.transform().setPosition({0.6f, 0.4f, 0});
                stand.addComponent<BoxCollider>().size = {0.5f, 0.8f, 0.5f};
                zone = &rig.offer(OfferZone::Offer::Banana, "Banana_offer", {0, 1, 0}, {3, 2, 3}, *banana);
                vase = &scenes::kit::valuables::collectable(s, nullptr, 0, {0, 1.3f, 1.0f}, 0.0f);
                if (neighbour) {
                    banana2 = &scenes::kit::valuables::banana(s, "Banana_2", nullptr, {3.6f, 0.05f, 1.2f});
                    zone2 = &rig.offer(OfferZone::Offer::Banana, "Banana_2_offer", {3, 1, 0}, {3, 2, 3}, *banana2);
                }
                if (withTin) {
                    tin = &scenes::kit::ThrowCounterRig::throwable(s, nullptr, "Tin", {0, 0.9f, 6.0f});
                    GameObject& sill = s.createObject("Sill");
                    sill.transform().setPosition({0, 0.45f, 6.0f});
                    sill.addComponent<BoxCollider>().size = {0.5f, 0.9f, 0.4f};
                    GameObject& terraceWall = s.createObject("Terrace_wall");
                    terraceWall.transform().setPosition({0, 1, 10.5f});
                    terraceWall.addComponent<BoxCollider>().size = {12, 2, 0.3f};
                    tinZone = &rig.offer(OfferZone::Offer::Banana, "Tin_offer", {0, 1, 5.4f}, {0.6f, 2, 0.9f}, *tin);
                }
                gc = rig.player.controller;
                button = rig.hud.pickBanana;
            },
            20);
        frames(2);
    }
    void standAt(Vec3 feet, float yaw) {
        gc->gameObject().transform().setPosition(feet);
        gc->gameObject().transform().setEulerAngles({0, yaw, 0});
        frames(3);
    }
    // Clicks the drop and lets what was dropped come to rest.
    void dropAndSettle() {
        GameObject& drop = *Engine::get().activeScene().findAny("drop_button");
        ASSERT_TRUE(drop.getComponent<Button>()->click());
        frames(150);
    }
    // Stands the player half a metre off `thing` on the side of `from`, at its floor.
    void standBy(const GameObject& thing, Vec3 from) {
        const Vec3 at = thing.transform().position();
        Vec3 away = Vec3(from.x - at.x, 0, from.z - at.z);
        away = glm::length(away) > 1e-3f ? glm::normalize(away) : Vec3(1, 0, 0);
        standAt({at.x + away.x * 0.5f, 0, at.z + away.z * 0.5f}, 180);
    }
    GameObject* banana = nullptr;
    GameObject* vase = nullptr;
    GameObject* banana2 = nullptr;
    GameObject* tin = nullptr;
    OfferZone* zone = nullptr;
    OfferZone* tinZone = nullptr;
    OfferZone* zone2 = nullptr;
    game::Game_controller* gc = nullptr;
    Button* button = nullptr;
};

TEST_F(OfferZoneTest, ShowsItsButtonOnlyWhileThePlayerStandsInIt) {
    build();
    EXPECT_FALSE(button->gameObject().activeSelf());
    standAt({-0.5f, 0, -0.5f}, 180);
    EXPECT_TRUE(zone->playerInside());
    EXPECT_TRUE(button->gameObject().activeSelf());
    EXPECT_EQ(gc->Object_toPick.get(), banana);
    standAt({0, 0, -4}, 180);
    EXPECT_FALSE(button->gameObject().activeSelf());
}

TEST_F(OfferZoneTest, APressTakesTheZonesThingEvenWhenTheProbeFoundAnother) {
    build();
    standAt({0, 0, 0}, 0);  // in the zone, facing the vase a step ahead
    ASSERT_TRUE(button->gameObject().activeSelf());
    ASSERT_EQ(gc->Object_toPick.get(), vase) << "the reach probe should have found the vase";
    ASSERT_TRUE(button->click());
    EXPECT_TRUE(gc->Picked_Up);
    EXPECT_TRUE(banana->isDescendantOf(gc->gameObject())) << "the banana is carried, not the vase";
    EXPECT_TRUE(vase->activeSelf());
    frames(1);
    EXPECT_FALSE(button->gameObject().activeSelf()) << "nothing to take while carrying";
}

TEST_F(OfferZoneTest, TheDropIsOfferedWhereverSomethingIsCarriedAndComesBackIfAProbeHidIt) {
    build();
    standAt({-0.5f, 0, -0.5f}, 180);
    ASSERT_TRUE(button->click());
    frames(1);
    GameObject& drop = Engine::get().activeScene().findAny("drop_button")->transform().gameObject();
    EXPECT_TRUE(drop.activeSelf());
    standAt({0, 0, 0}, 0);  // looking at the vase: the reach probe hides the drop button each frame
    EXPECT_TRUE(drop.activeSelf());
    ASSERT_TRUE(drop.getComponent<Button>()->click());
    frames(1);
    EXPECT_FALSE(drop.activeSelf());
    EXPECT_FALSE(banana->isDescendantOf(gc->gameObject()));
}

// Zones share the HUD's button: stepping from one zone into the next, through the place where the
// player stands in both, the first one's leaving must not take the button from the second.
TEST_F(OfferZoneTest, SteppingIntoTheNextZoneKeepsItsButton) {
    build(true);
    for (const float x : {-0.5f, 1.5f, 3.5f}) standAt({x, 0, -0.5f}, 180);
    ASSERT_FALSE(zone->playerInside());
    ASSERT_TRUE(zone2->offered());
    ASSERT_TRUE(button->gameObject().activeSelf());
    ASSERT_TRUE(button->click());
    EXPECT_TRUE(banana2->isDescendantOf(gc->gameObject())) << "the second zone's banana is carried";
    standAt({0, 0, -4}, 180);
    EXPECT_FALSE(button->gameObject().activeSelf()) << "out of both zones, the button goes";
}

// A taken valuable stays hidden under the eyes; the drop must act on what the hands hold, not on
// the first body it finds there.
TEST_F(OfferZoneTest, AfterAValuableIsTakenTheDropActsOnTheCarriedThing) {
    build();
    standAt({0, 0, 0}, 0);  // facing the vase a step ahead
    GameObject& pick = *Engine::get().activeScene().findAny("Pick_button");
    ASSERT_TRUE(pick.activeSelf());
    ASSERT_TRUE(pick.getComponent<Button>()->click());
    frames(40);  // the take happens half a second after the press
    ASSERT_TRUE(vase->isDescendantOf(gc->gameObject()));
    ASSERT_FALSE(vase->activeSelf());
    standAt({-0.5f, 0, -0.5f}, 180);
    ASSERT_TRUE(button->click());
    frames(1);
    GameObject& drop = *Engine::get().activeScene().findAny("drop_button");
    ASSERT_TRUE(drop.activeSelf());
    ASSERT_TRUE(drop.getComponent<Button>()->click());
    frames(1);
    EXPECT_FALSE(banana->isDescendantOf(gc->gameObject())) << "the banana leaves the hands";
    EXPECT_FALSE(vase->activeSelf()) << "the taken vase stays taken";
    frames(60);  // the banana comes to rest
    standBy(*banana, {-0.5f, 0, -0.5f});
    EXPECT_TRUE(button->gameObject().activeSelf()) << "the dropped banana is offered again";
}

// A banana carried off and dropped elsewhere is taken up again where it lies, and no longer from
// the place it started at.
TEST_F(OfferZoneTest, ADroppedBananaIsOfferedWhereItLiesAndOnlyThere) {
    build();
    standAt({-0.5f, 0, -0.5f}, 180);
    ASSERT_TRUE(button->click());
    standAt({8, 0, -6}, 90);
    dropAndSettle();
    ASSERT_FALSE(banana->isDescendantOf(gc->gameObject()));
    ASSERT_GT(glm::length(banana->transform().position() - Vec3(0.6f, 0.8f, 0)), 5.0f) << "the banana lies far off";
    standAt({-0.5f, 0, -0.5f}, 180);
    EXPECT_FALSE(button->gameObject().activeSelf()) << "nothing lies at the start any more";
    standBy(*banana, {8, 0, -6});
    ASSERT_TRUE(button->gameObject().activeSelf()) << "the banana is offered where it lies";
    ASSERT_TRUE(button->click());
    EXPECT_TRUE(banana->isDescendantOf(gc->gameObject())) << "and taken up again from there";
}

// A tin thrown out of the window lands on the terrace: it is offered there, not again from the
// window, where it could be thrown out over and over.
TEST_F(OfferZoneTest, AThrownTinIsNotOfferedAgainFromTheWindow) {
    build(false, true);
    standAt({0, 0, 5.4f}, 0);  // behind the sill, facing out
    ASSERT_TRUE(tinZone->offered());
    ASSERT_TRUE(button->click());
    frames(1);
    ASSERT_TRUE(tin->isDescendantOf(gc->gameObject()));
    dropAndSettle();
    ASSERT_GT(tin->transform().position().z, 7.0f) << "the tin should have flown out on to the terrace";
    standAt({0, 0, 0}, 0);
    standAt({0, 0, 5.4f}, 0);  // back at the window
    EXPECT_FALSE(tinZone->offered());
    EXPECT_FALSE(button->gameObject().activeSelf()) << "the tin is no longer at the window";
    standBy(*tin, {0, 0, 5.4f});
    EXPECT_TRUE(button->gameObject().activeSelf());
}

}  // namespace

// A marker shows where the thing lies: it stays while the thing lies there, goes once it is taken
// up and stays off after the drop, though the banana may be offered again.
TEST_F(OfferZoneTest, TheMarkerGoesOnceTheThingIsTakenUpAndStaysOffAfterTheDrop) {
    build();
    GameObject& marker = Engine::get().activeScene().createObject("Banana_marker");
    zone->marker = &marker;
    standAt({-0.5f, 0, -0.5f}, 180);
    EXPECT_TRUE(marker.activeSelf()) << "the banana still lies in its zone";
    ASSERT_TRUE(button->click());
    frames(1);
    EXPECT_FALSE(marker.activeSelf());
    GameObject& drop = *Engine::get().activeScene().findAny("drop_button");
    ASSERT_TRUE(drop.getComponent<Button>()->click());
    frames(5);
    EXPECT_FALSE(banana->isDescendantOf(gc->gameObject()));
    EXPECT_FALSE(marker.activeSelf());
}
