// Doors, keys, the case, peeking and the trigger contacts of the player body.
#include "PlayerFixture.h"
#include "game/levels/Level_failed.h"
#include "game/watchers/Neighbour_controller.h"

using namespace playertest;

namespace {

// The smallest controller that can play: one state, which is also the entry state. The tests tell
// controllers apart by name alone.
AnimatorControllerPtr controller(const std::string& name) {
    auto c = std::make_shared<AnimatorController>();
    c->name = name;
    c->entryState = "play";
    c->states.push_back(AnimState{"play"});
    return c;
}

// Looks through the source's one-shot voices for a clip by name and skips voices that have no
// clip.
bool playedOneShot(const AudioSource* source, const std::string& clipName) {
    for (const auto& voice : source->oneShots())
        if (voice.clip && voice.clip->name == clipName) return true;
    return false;
}

class DoorTest : public PlayerTest {
protected:
    // Every asset has a name of its own, so a test can see which one was chosen. Shutting depends
    // on the volume walked through: Door0, Door01, Door02 and Door03 lead to close_0, close_1,
    // close_2 and close_3. For opening, door_3 has its own controller and the other inner doors
    // tested here share open_0.
    static void giveDoorAssets(Game_controller& gc) {
        gc.open_controller_0 = controller("open_0");
        gc.open_controllerdoor_3 = controller("open_door_3");
        gc.close_controller_0 = controller("close_0");
        gc.close_controller_1 = controller("close_1");
        gc.close_controller_2 = controller("close_2");
        gc.close_controller_3 = controller("close_3");
        gc.Door_open = clip("door_open", 1.0f);
        gc.Door_close = clip("door_close", 0.8f);
        gc.main_door_open = clip("main_door_open", 1.0f);
        gc.Scream_sound = clip("scream", 1.0f);
    }
    // The group of doorway closers, inactive, with the four volumes under it.
    static GameObject& closers(Scene& s) {
        GameObject& group = s.createObject("close_colliders");
        group.transform().setPosition({50, 0, -50});  // out of the player's way: the tests walk through them
        for (const char* name : {"Door0", "Door01", "Door02", "Door03"}) {
            GameObject& v = s.createObject(name, &group);
            v.addComponent<BoxCollider>().isTrigger = true;
        }
        // Inactive at first, because opening a door or the case is what must switch the group on.
        group.setActive(false);
        return group;
    }
    static GameObject& innerDoor(Scene& s, const std::string& name) {
        // The 10 goes with the open_button offer; the main door test passes 11 and gets
        // open_mainGateButton, the lockable door test 19 and gets openDoorBtn.
        GameObject& door = target(s, name, {0, 0, 2.5f}, 10);
        // Disabled until a click, so an enabled animator proves that the door was set in motion.
        door.addComponent<Animator>().setEnabled(false);
        return door;
    }
    // Placed far from the player, so the only contacts are those a test reports itself through
    // OnTriggerEnter.
    static BoxCollider& volume(Scene& s, const std::string& name, const std::string& tag = "Untagged") {
        GameObject& g = s.createObject(name);
        g.setTag(tag);
        g.transform().setPosition({50, 0, 50});
        auto& box = g.addComponent<BoxCollider>();
        box.isTrigger = true;
        return box;
    }
};

TEST_F(DoorTest, InnerDoorsOpenWithTheirAnimationAndShutWithTheOneOfTheVolumeWalkedThrough) {
    struct Case {
        const char* door;
        const char* volume;
        const char* opening;
        const char* shutting;
    };
    // The volume, not the door, decides how it shuts, so each row pairs a door with a different
    // volume.
    const Case cases[] = {{"door_3", "Door02", "open_door_3", "close_2"},
                          {"Bedroom_door", "Door0", "open_0", "close_0"},
                          {"Bath_door", "Door03", "open_0", "close_3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.door);
        Engine::reset();
        GameObject* door = nullptr;
        GameObject* group = nullptr;
        Rig rig = level(4, [&](Scene& s, Rig& r) {
            door = &innerDoor(s, c.door);
            group = &closers(s);
            r.gc->close_colliders = group;
            giveDoorAssets(*r.gc);
        });
        Game_controller& gc = *rig.gc;
        // One tick lets the probe find the door ahead, which shows the button and fills
        // Door_toOpenClose. The click handler works on that door, so the tick has to come first.
        tick();
        ASSERT_TRUE(shown(gc.open_button));
        ASSERT_EQ(gc.Door_toOpenClose.get(), door);

        gc.OnclickOpenDoor();
        Animator* anim = door->getComponent<Animator>();
        EXPECT_TRUE(anim->enabled());
        EXPECT_EQ(anim->controller()->name, c.opening);
        EXPECT_FALSE(shown(gc.open_button));
        // Opening arms the doorway volumes; without them nothing would shut the door behind the
        // player.
        EXPECT_TRUE(group->activeSelf());
        EXPECT_TRUE(gc.Door_opened);
        // The door object has not moved from in front of the probe, so it is Door_opened that
        // keeps the button away.
        frames(5);
        EXPECT_FALSE(shown(gc.open_button)) << "no offer while the door stands open";
        runFor(0.5);
        EXPECT_TRUE(playedOneShot(rig.sounds, "door_open"));

        // The contact disarms the whole group at once, so the other three volumes cannot start a
        // second shutting.
        gc.OnTriggerEnter(*group->findChild(c.volume)->getComponent<BoxCollider>());
        EXPECT_FALSE(group->activeSelf());
        EXPECT_EQ(anim->controller()->name, c.shutting);
        EXPECT_TRUE(anim->enabled());
        EXPECT_TRUE(playedOneShot(rig.sounds, "door_close"));
        Time::setTimeScale(0);  // the shutting waits in real time
        // Real time since the contact: still open at 0.75 s, done by 0.85 s. Only then does
        // Door_opened clear, so that doors can be offered again, and the animator is switched off.
        runFor(0.75);
        EXPECT_TRUE(gc.Door_opened);
        runFor(0.1);
        EXPECT_FALSE(gc.Door_opened);
        EXPECT_FALSE(anim->enabled());
    }
}

TEST_F(DoorTest, OpeningTheCaseArmsTheDoorwayClosersToo) {
    GameObject* box = nullptr;
    GameObject* inner = nullptr;
    GameObject* group = nullptr;
    AudioSource* creak = nullptr;
    Rig rig = level(9, [&](Scene& s, Rig& r) {
        box = &s.createObject("Case");
        box->addComponent<Animator>().setEnabled(false);
        inner = &innerDoor(s, "Study_door");
        group = &closers(s);
        GameObject& sound = s.createObject("CaseSound");
        creak = &sound.addComponent<AudioSource>();
        creak->setEnabled(false);
        // The case handler acts on whatever object is noted here, so the test puts the box in
        // place of something the player would have looked at.
        r.gc->Object_ToEatOrKeyPicked = box;
        r.gc->close_colliders = group;
        r.gc->Box_OpeningAudiosource = creak;
        r.gc->ParticleeffectOverOverKey = &s.createObject("CaseMarker");
        giveDoorAssets(*r.gc);
    });
    Game_controller& gc = *rig.gc;
    tick();  // the probe notes the inner door ahead
    // Shown by hand, so that finding it hidden after the click means something.
    gc.Open_Case->gameObject().setActive(true);
    gc.OnclickOpenCase();
    EXPECT_TRUE(gc.Case_Opened);
    EXPECT_FALSE(shown(gc.Open_Case));
    EXPECT_TRUE(group->activeSelf());
    EXPECT_TRUE(creak->enabled());
    EXPECT_TRUE(box->getComponent<Animator>()->enabled());
    // The marker is destroyed, not just hidden: one frame later its reference gives null.
    tick();
    EXPECT_EQ(gc.ParticleeffectOverOverKey.get(), nullptr);

    // The inner door was never opened by a click. It gets the shutting animation because it is the
    // door the probe noted last, and Door01 selects close_1.
    gc.OnTriggerEnter(*group->findChild("Door01")->getComponent<BoxCollider>());
    EXPECT_FALSE(group->activeSelf());
    EXPECT_EQ(inner->getComponent<Animator>()->controller()->name, "close_1");
}

TEST_F(DoorTest, AVehicleKnocksThePlayerDownAndStartsTheFailedFlowButACloserNamedVolumeOnlyShutsTheDoor) {
    GameObject* blood = nullptr;
    BoxCollider* closerBus = nullptr;
    BoxCollider* bus = nullptr;
    Rig rig = level(5, [&](Scene& s, Rig& r) {
        blood = &s.createObject("Blood");
        blood->setActive(false);
        // Named like a doorway closer but tagged like a vehicle. The name has to be looked at
        // before the tag, or this contact would knock the player down.
        closerBus = &volume(s, "Door01", "Bus");
        bus = &volume(s, "Bus_1", "Tuk_Tuk");
        r.gc->blood_particles = blood;
        giveDoorAssets(*r.gc);
    });
    Game_controller& gc = *rig.gc;
    tick();
    gc.OnTriggerEnter(*closerBus);
    EXPECT_FALSE(blood->activeSelf()) << "handled as a door closing only";
    EXPECT_TRUE(rig.joystick->gameObject().activeSelf());

    gc.OnTriggerEnter(*bus);
    EXPECT_TRUE(blood->activeSelf());
    EXPECT_FALSE(rig.joystick->gameObject().activeSelf());
    // Turning about X and Y stays frozen while Z and all movement are free, so the hit body can
    // tip over sideways.
    EXPECT_EQ(gc.rb_player->constraints, static_cast<unsigned>(FreezeRotationX | FreezeRotationY));
    EXPECT_TRUE(playedOneShot(rig.sounds, "scream"));
    // Failed_script is not set in this scene. The hit must still do everything else and report the
    // gap once.
    EXPECT_EQ(logCount("Failed_script"), 1) << "no failed flow in this scene: one line, no crash";
}

TEST_F(DoorTest, AVehicleHitShowsTheFailedPanelThreeAndAHalfSecondsOfRealTimeLater) {
    GameObject* panel = nullptr;
    BoxCollider* bus = nullptr;
    Rig rig = level(5, [&](Scene& s, Rig& r) {
        panel = &s.createObject("FailedPanel");
        panel->setActive(false);
        auto& failed = s.createObject("LevelFailed").addComponent<Level_failed>();
        failed.Failed_panel = panel;
        // With the failed flow connected, the hit passes on to it, and the flow shows the panel.
        r.gc->Failed_script = failed;
        bus = &volume(s, "Bus_7", "Bus");
    });
    tick();
    rig.gc->OnTriggerEnter(*bus);
    // 3.4 s and then 3.55 s enclose the 3.5 s delay.
    runFor(3.4);
    EXPECT_FALSE(panel->activeSelf());
    runFor(0.15);
    EXPECT_TRUE(panel->activeSelf());
    // Showing the panel also stops game time.
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
}

TEST_F(DoorTest, FloorMarkersSetTheStoreyByTheirExactName) {
    struct Case {
        const char* tag;
        const char* name;
        int floor;
    };
    // The player starts on floor 2, so a result of 2 means that nothing changed. A marker needs
    // both the Floor_Number tag and an exact name: Floor_5, the lower-case floor_3 and the
    // untagged Floor_4 are all ignored.
    const Case cases[] = {{"Floor_Number", "Floor_3", 3}, {"Floor_Number", "Floor_4", 4},
                          {"Floor_Number", "Floor_1", 1}, {"Floor_Number", "Floor_5", 2},
                          {"Floor_Number", "floor_3", 2}, {"Untagged", "Floor_4", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tag << " " << c.name);
        Engine::reset();
        BoxCollider* marker = nullptr;
        Rig rig = level(14, [&](Scene& s, Rig& r) {
            marker = &volume(s, c.name, c.tag);
            r.gc->Player_On_Floor = 2;
        });
        tick();
        rig.gc->OnTriggerEnter(*marker);
        EXPECT_EQ(rig.gc->Player_On_Floor, c.floor);
    }
}

// The other floor test calls the handler itself; this one goes through physics, so it also covers
// the trigger contact reaching the controller.
TEST_F(DoorTest, WalkingIntoAFloorMarkerVolumeIsATriggerContact) {
    Rig rig = level(14, [&](Scene& s, Rig&) {
        GameObject& marker = s.createObject("Floor_3");
        marker.setTag("Floor_Number");
        marker.transform().setPosition({0, 1, 6});
        auto& box = marker.addComponent<BoxCollider>();
        box.isTrigger = true;
        box.size = {4, 2, 2};
    });
    frames(3);
    EXPECT_EQ(rig.gc->Player_On_Floor, 1);
    // Puts the body straight into the middle of the volume, without a walk. The contact must still
    // be noticed in the frames that follow.
    rig.body->transform().setPosition({0, 0, 6});
    frames(5);
    EXPECT_EQ(rig.gc->Player_On_Floor, 3);
}

TEST_F(DoorTest, KeysTakeTheFirstMarkerThenTheSecondAndAThirdKeyTakesNone) {
    Rig rig = level(6, [&](Scene& s, Rig& r) {
        r.gc->ParticleeffectOverOverKey = &s.createObject("Marker1");
        r.gc->ParticleeffectOverOverKey2 = &s.createObject("Marker2");
        r.gc->Object_ToEatOrKeyPicked = &s.createObject("Key1");
    });
    Game_controller& gc = *rig.gc;
    tick();
    // Copies of the references, so the markers can still be asked about whatever the controller
    // does with its own. A reference tests false once its object is gone.
    const Ref<GameObject> marker1 = gc.ParticleeffectOverOverKey;
    const Ref<GameObject> marker2 = gc.ParticleeffectOverOverKey2;

    gc.Pick_Key->gameObject().setActive(true);
    gc.OnclickKeyPicked();
    // The key and its marker are checked a frame after the click, when their removal has taken
    // effect.
    tick();
    EXPECT_FALSE(shown(gc.Pick_Key));
    EXPECT_TRUE(gc.Key_Picked);
    EXPECT_EQ(gc.Numberof_KeysPicked, 1);
    EXPECT_FALSE(marker1);
    EXPECT_TRUE(marker2);
    EXPECT_FALSE(gc.Object_ToEatOrKeyPicked) << "the key was taken";

    // The first key was taken and the reference is empty, so each further pick needs a new object.
    gc.Object_ToEatOrKeyPicked = &Engine::get().activeScene().createObject("Key2");
    gc.OnclickKeyPicked();
    tick();
    EXPECT_FALSE(marker2);

    gc.Object_ToEatOrKeyPicked = &Engine::get().activeScene().createObject("Key3");
    gc.OnclickKeyPicked();
    tick();
    // The third key is still counted although both markers are gone, so the count does not depend
    // on a marker being there.
    EXPECT_EQ(gc.Numberof_KeysPicked, 3);
    EXPECT_TRUE(gc.Key_Picked);
}

TEST_F(DoorTest, TheMainDoorOpensThroughTheNearestAnimationAboveItsPartAndFreesTheProbesTwoSecondsLater) {
    Animator* doorAnim = nullptr;
    GameObject* part = nullptr;
    Rig rig = level(15, [&](Scene& s, Rig& r) {
        GameObject& frame = s.createObject("MainDoor");
        doorAnim = &frame.addComponent<Animator>();
        doorAnim->setEnabled(false);
        // The probe hits the leaf, but the animator sits on its parent, so opening has to search
        // upwards from the part it found.
        part = &target(s, "Leaf", {0, 0, 3.5f}, 11, &frame);
        // The main door is offered with this flag set; the test sets it directly instead of
        // playing up to that point.
        r.gc->PlayertoOpen_mainDoor = true;
        giveDoorAssets(*r.gc);
    });
    Game_controller& gc = *rig.gc;
    tick();
    ASSERT_TRUE(shown(gc.open_mainGateButton));
    ASSERT_EQ(gc.Door_toOpenClose.get(), part);
    gc.OnclickOpenDoor_Main();
    part->setActive(false);  // the leaf has swung out of the way
    EXPECT_TRUE(doorAnim->enabled());
    EXPECT_TRUE(gc.Main_doorOpened);
    EXPECT_FALSE(shown(gc.open_mainGateButton));
    // With game time stopped, the sound and the release below can only come from waits in real
    // time.
    Time::setTimeScale(0);
    runFor(0.55);
    EXPECT_TRUE(playedOneShot(rig.sounds, "main_door_open"));
    // Brings the total to 1.95 s, just short of the two seconds; the next 0.1 s takes it to 2.05 s
    // and Door_opened clears.
    runFor(1.4);
    EXPECT_TRUE(gc.Door_opened);
    runFor(0.1);
    EXPECT_FALSE(gc.Door_opened);
}

TEST_F(DoorTest, ALockableDoorOpensOnceAndIsNotOfferedAgain) {
    GameObject* door = nullptr;
    AudioSource* creak = nullptr;
    Rig rig = level(2, [&](Scene& s, Rig& r) {
        door = &s.createObject("Cellar");
        door->addComponent<Door>();
        door->addComponent<Animator>().setEnabled(false);
        // The leaf is what the probe meets, while Door and Animator sit on its parent, so both
        // must be looked up from the leaf.
        target(s, "Cellar_leaf", {0, 0, 1}, 19, door);
        creak = &door->addComponent<AudioSource>();
        creak->clip = clip("door_creak", 1.0f);
        r.gc->door_opening_sound = creak;
    });
    Game_controller& gc = *rig.gc;
    tick();
    ASSERT_TRUE(shown(gc.openDoorBtn));
    gc.Open_Door();
    EXPECT_TRUE(door->getComponent<Door>()->opened);
    EXPECT_TRUE(door->getComponent<Animator>()->enabled());
    EXPECT_FALSE(shown(gc.openDoorBtn));
    EXPECT_TRUE(playedOneShot(creak, "door_creak"));
    // The leaf is still in front of the probe; the opened flag on the Door is what keeps the
    // button hidden.
    frames(5);
    EXPECT_FALSE(shown(gc.openDoorBtn));
}

TEST_F(DoorTest, APeekEndsTheNeighboursCallAndMakesHimAudible) {
    Neighbour_controller* neighbour = nullptr;
    AudioSource* voice = nullptr;
    GameObject* curtain = nullptr;
    GameObject* sparkle = nullptr;
    Rig rig = level(3, [&](Scene& s, Rig& r) {
        GameObject& body = s.createObject("Neighbour");
        body.setTag("Neighbour");
        voice = &body.addComponent<AudioSource>();
        voice->mute = true;
        neighbour = &body.addComponent<Neighbour_controller>();
        neighbour->Using_phone = true;
        // The call lasts 1 s from the peek. Using_phone is already set, as if the neighbour were
        // in the middle of it.
        neighbour->time_forPhonetalk = 1.0f;
        curtain = &s.createObject("Curtain");
        curtain->addComponent<Animator>().setEnabled(false);
        sparkle = &s.createObject("PeekMarker");
        r.gc->Objectto_peekthrough = curtain;
        r.gc->particle_effectsoverPeekpoint = sparkle;
        r.gc->NeedtoPeek_first = true;
        r.gc->Neighbour_Controls = neighbour;
    });
    Game_controller& gc = *rig.gc;
    tick();
    gc.Peek_nutton->gameObject().setActive(true);
    gc.OnclickPeek_Button();
    EXPECT_FALSE(gc.NeedtoPeek_first);
    EXPECT_FALSE(shown(gc.Peek_nutton));
    EXPECT_TRUE(curtain->getComponent<Animator>()->enabled());
    EXPECT_FALSE(sparkle->activeSelf());
    // He was muted at the start, so the peek itself makes him audible, without waiting for the
    // call to end.
    EXPECT_FALSE(voice->mute);
    // The call ends on the player's clock even if the neighbour is switched off meanwhile.
    neighbour->gameObject().setActive(false);
    // 50 frames fall short of the 1 s call and 70 go past it. At its end Using_phone clears and
    // Follow_path sends him on his way, even though his object is inactive.
    frames(50);
    EXPECT_TRUE(neighbour->Using_phone);
    frames(20);
    EXPECT_FALSE(neighbour->Using_phone);
    EXPECT_TRUE(neighbour->Follow_path);
}

// The peek counts as done even with no neighbour to act on. Two clicks give one log line, so the
// message comes once and not with each click.
TEST_F(DoorTest, APeekWithoutANeighbourLogsOneLineAndNeverCrashes) {
    Rig rig = level(3);
    tick();
    rig.gc->OnclickPeek_Button();
    rig.gc->OnclickPeek_Button();
    EXPECT_FALSE(rig.gc->NeedtoPeek_first);
    EXPECT_EQ(logCount("Neighbour_Controls"), 1);
}

}  // namespace
