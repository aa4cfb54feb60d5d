// The look probes: which buttons and labels appear for what lies ahead, and what they leave alone.
#include "PlayerFixture.h"
#include "engine/visual/MeshRenderer.h"

using namespace playertest;

namespace {

// Stands in for the level 11 script: the probe reads its reflected "Sound_played".
class Level11_manager : public Component {
    TT_COMPONENT(Level11_manager)
public:
    bool Sound_played = false;
    void reflect(Reflector& r) override { r.field("Sound_played", Sound_played); }
};

// A lockable door: a parent carrying the Door and a leaf on layer 19.
GameObject& lockableDoor(Scene& s, const std::string& name, Vec3 position, bool locked, bool withDoor = true) {
    GameObject& door = s.createObject(name);
    if (withDoor) door.addComponent<Door>().locked = locked;
    GameObject& leaf = PlayerTest::target(s, name + "_leaf", position, 19, &door);
    (void)leaf;
    return door;
}

class ProbeTest : public PlayerTest {};

TEST_F(ProbeTest, ReachProbeShowsPickAndPriceAndLeavesDoorButtonsUntilSomethingElseIsInReach) {
    GameObject* vase = nullptr;
    GameObject* door = nullptr;
    Rig rig = level(1, [&](Scene& s, Rig&) {
        vase = &collectable(s, "Vase", {0, 0, 1}, 25);
        door = &lockableDoor(s, "Door_A", {1, 0, 0}, false);
        target(s, "Wall", {0, 0, -1}, 0);
    });
    Game_controller& gc = *rig.gc;

    face(rig, 0);  // the vase
    tick();
    EXPECT_TRUE(shown(gc.Pick_button));
    EXPECT_TRUE(rig.priceLabel->activeSelf());
    EXPECT_EQ(rig.priceLabel->getComponent<Text>()->text, "25\n Vase");
    EXPECT_EQ(gc.Object_toPick.get(), vase);
    EXPECT_EQ(gc.rb_objecttoPick.get(), vase->getComponent<Rigidbody>());

    face(rig, 90);  // straight from the vase to a door leaf: pick and price stay as they were
    tick();
    EXPECT_TRUE(shown(gc.openDoorBtn));
    EXPECT_EQ(gc.doorToOpen.get(), door);
    EXPECT_TRUE(shown(gc.Pick_button));
    EXPECT_TRUE(rig.priceLabel->activeSelf());

    face(rig, 270);  // empty space: pick and price go, the open-door button stays
    tick();
    EXPECT_FALSE(shown(gc.Pick_button));
    EXPECT_FALSE(rig.priceLabel->activeSelf());
    EXPECT_TRUE(shown(gc.openDoorBtn));
    EXPECT_EQ(gc.Object_toPick.get(), vase) << "nothing in reach does not clear the object to pick";

    face(rig, 180);  // some other object: the open-door button goes too
    tick();
    EXPECT_FALSE(shown(gc.openDoorBtn));
}

TEST_F(ProbeTest, LockedDoorOffersThePickLockOnlyInThePickLockScenes) {
    struct Case {
        int scene;
        bool offered;
    };
    for (const Case c : {Case{3, true}, Case{5, true}, Case{10, true}, Case{1, false}, Case{6, false}}) {
        SCOPED_TRACE(testing::Message() << "scene " << c.scene);
        Engine::reset();
        GameObject* door = nullptr;
        GameObject* pickLock = nullptr;
        Rig rig = level(c.scene, [&](Scene& s, Rig& r) {
            door = &lockableDoor(s, "Locked", {0, 0, 1}, true);
            target(s, "Wall", {0, 0, -1}, 0);
            pickLock = &button(s, "pick_lock").gameObject();
            r.gc->pick_lock = pickLock;
        });
        tick();
        EXPECT_EQ(pickLock->activeSelf(), c.offered);
        EXPECT_EQ(rig.gc->locked_door.get(), c.offered ? door : nullptr);
        EXPECT_FALSE(shown(rig.gc->openDoorBtn));

        // An opened door offers nothing; the pick-lock button stays as it was.
        door->getComponent<Door>()->opened = true;
        tick();
        EXPECT_EQ(pickLock->activeSelf(), c.offered);

        // Looking at anything else hides the pick lock in the pick-lock scenes.
        face(rig, 180);
        tick();
        EXPECT_FALSE(pickLock->activeSelf());
    }
}

TEST_F(ProbeTest, CarryingKeepsPickAndPriceHiddenAndAnEatHidesTheEatButton) {
    Rig rig = level(1, [&](Scene& s, Rig&) { collectable(s, "Vase", {0, 0, 1}); });
    Game_controller& gc = *rig.gc;
    gc.Picked_Up = true;
    for (int i = 0; i < 5; ++i) {
        tick();
        EXPECT_FALSE(shown(gc.Pick_button));
        EXPECT_FALSE(rig.priceLabel->activeSelf());
    }
    gc.Picked_Up = false;
    gc.Pick_toEat = true;
    gc.Eat_Button->gameObject().setActive(true);
    face(rig, 180);  // nothing in reach
    tick();
    EXPECT_FALSE(shown(gc.Eat_Button));
}

TEST_F(ProbeTest, InnerDoorProbeOffersTheDoorOnlyWhileNoDoorActionIsUnderWay) {
    GameObject* inner = nullptr;
    Rig rig = level(1, [&](Scene& s, Rig&) {
        inner = &target(s, "Kitchen_door", {0, 0, 2.5f}, 10);
        target(s, "Wall", {0, 0, -2.5f}, 0);
    });
    Game_controller& gc = *rig.gc;
    tick();
    EXPECT_TRUE(shown(gc.open_button));
    EXPECT_EQ(gc.Door_toOpenClose.get(), inner);

    face(rig, 90);  // nothing within 3 units: the door is out of reach, its button goes
    tick();
    EXPECT_FALSE(shown(gc.open_button));

    face(rig, 0);
    tick();
    face(rig, 180);  // another layer hides it
    tick();
    EXPECT_FALSE(shown(gc.open_button));

    gc.Door_opened = true;
    gc.Door_toOpenClose.reset();
    face(rig, 0);
    tick();
    EXPECT_FALSE(shown(gc.open_button));
    EXPECT_EQ(gc.Door_toOpenClose.get(), nullptr);
}

TEST_F(ProbeTest, MainDoorOfferStandsUntilPressedAndWaitsForThePeek) {
    GameObject* mainDoor = nullptr;
    GameObject* window = nullptr;
    Rig rig = level(1, [&](Scene& s, Rig& r) {
        mainDoor = &target(s, "MainDoor", {0, 0, 3.5f}, 11);
        window = &target(s, "Window", {3.5f, 0, 0}, 13);
        r.gc->PlayertoOpen_mainDoor = true;
        r.gc->NeedtoPeek_first = true;
    });
    Game_controller& gc = *rig.gc;

    tick();  // the main door while a peek is still required: nothing
    EXPECT_FALSE(shown(gc.open_mainGateButton));
    EXPECT_FALSE(gc.Door_opened);

    face(rig, 90);  // the peek point
    tick();
    EXPECT_TRUE(shown(gc.Peek_nutton));
    EXPECT_EQ(gc.Door_toOpenClose.get(), window);

    gc.NeedtoPeek_first = false;
    face(rig, 0);
    tick();
    EXPECT_TRUE(shown(gc.open_mainGateButton));
    EXPECT_TRUE(gc.Door_opened);
    EXPECT_EQ(gc.Door_toOpenClose.get(), mainDoor);

    face(rig, 90);  // turning to something else withdraws the offer
    tick();
    EXPECT_FALSE(shown(gc.open_mainGateButton));
    EXPECT_FALSE(gc.Door_opened);

    face(rig, 0);
    tick();
    face(rig, 180);  // looking away (nothing ahead) withdraws it as well
    tick();
    EXPECT_FALSE(shown(gc.open_mainGateButton));

    gc.Main_doorOpened = true;  // an opened main door is not offered again
    face(rig, 0);
    tick();
    EXPECT_FALSE(shown(gc.open_mainGateButton));
}

TEST_F(ProbeTest, Level11ProbeNotesDoor3OnceTheLevelSoundHasPlayed) {
    Level11_manager* script = nullptr;
    Rig rig = level(11, [&](Scene& s, Rig& r) {
        target(s, "door_3", {0, 0, 2.5f}, 10);
        script = &s.createObject("Level11").addComponent<Level11_manager>();
        r.gc->Level11_manages = script;
    });
    tick();
    EXPECT_FALSE(rig.gc->Door_Found);
    script->Sound_played = true;
    tick();
    EXPECT_TRUE(rig.gc->Door_Found);
    script->Sound_played = false;
    face(rig, 180);
    tick();
    EXPECT_TRUE(rig.gc->Door_Found) << "never cleared";
}

TEST_F(ProbeTest, Level11ProbeWithoutItsScriptLogsOnceAndGoesOn) {
    Rig rig = level(11, [&](Scene& s, Rig&) { target(s, "door_3", {0, 0, 2.5f}, 10); });
    frames(10);
    EXPECT_FALSE(rig.gc->Door_Found);
    EXPECT_EQ(logCount("Level11_manages"), 1);
}

TEST_F(ProbeTest, ScenesThatBreakTheLayerConventionsGetOneFaultLinePerObjectAndNoAction) {
    Rig rig = level(1, [&](Scene& s, Rig&) {
        GameObject& bare = target(s, "BareVase", {0, 0, 1}, 18);  // no CollectableScript
        bare.addComponent<Rigidbody>().useGravity = false;
        GameObject& heavy = target(s, "NoBody", {1, 0, 0}, 18);  // no rigid body
        heavy.addComponent<CollectableScript>();
        lockableDoor(s, "Loose", {-1, 0, 0}, false, /*withDoor=*/false);
    });
    Game_controller& gc = *rig.gc;
    for (float yaw : {0.0f, 90.0f, 270.0f}) {
        SCOPED_TRACE(testing::Message() << "yaw " << yaw);
        face(rig, yaw);
        frames(10);
        EXPECT_FALSE(shown(gc.Pick_button));
        EXPECT_FALSE(shown(gc.openDoorBtn));
        EXPECT_FALSE(rig.priceLabel->activeSelf());
        EXPECT_EQ(gc.Object_toPick.get(), nullptr);
        EXPECT_EQ(gc.doorToOpen.get(), nullptr);
    }
    EXPECT_EQ(logCount("scene fault: \"BareVase\""), 1);
    EXPECT_EQ(logCount("scene fault: \"NoBody\""), 1);
    EXPECT_EQ(logCount("scene fault: \"Loose_leaf\""), 1);
}

TEST_F(ProbeTest, WhatAProbeOffersShowsBrightenedUntilTheOfferEnds) {
    GameObject* vase = nullptr;
    GameObject* inner = nullptr;
    Rig rig = level(1, [&](Scene& s, Rig&) {
        vase = &collectable(s, "Vase", {0, 0, 1}, 25);
        s.createObject("Vase_body", vase).addComponent<MeshRenderer>().color = Color{0.2f, 0.4f, 0.6f, 1};
        inner = &target(s, "Kitchen_door", {2.5f, 0, 0}, 10);
        inner->addComponent<MeshRenderer>().color = Color{0.5f, 0.3f, 0.1f, 1};
        target(s, "Wall", {0, 0, -1}, 0);
    });
    MeshRenderer* vaseMesh = vase->findChild("Vase_body")->getComponent<MeshRenderer>();
    MeshRenderer* doorMesh = inner->getComponent<MeshRenderer>();
    face(rig, 0);
    tick();
    EXPECT_GT(vaseMesh->color.r, 0.2f + 0.1f);  // lightened towards white
    EXPECT_FLOAT_EQ(vaseMesh->color.a, 1.0f);
    face(rig, 90);  // the inner door: the vase is itself again, the door brightened
    tick();
    EXPECT_EQ(vaseMesh->color, (Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_GT(doorMesh->color.b, 0.1f + 0.1f);
    face(rig, 180);  // the wall offers nothing
    tick();
    EXPECT_EQ(doorMesh->color, (Color{0.5f, 0.3f, 0.1f, 1}));
}

}  // namespace
