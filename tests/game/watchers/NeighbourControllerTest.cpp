// The neighbour's movement: the waypoint countdown, the phone call, the chase, the door cycle,
// the main door, the hit of day 4, the floor and slip contacts, and rigs short of a part.
#include <cmath>

#include "WatchersFixture.h"
#include "game/levels/Level_cleared.h"

using namespace watcherstest;

namespace {

class NeighbourTest : public WatchersTest {};

// The waypoint countdown and lap counter, sampled each time the target changes.
TEST_F(NeighbourTest, ThreeWaypointsAreWalkedInOrderAndTheLapCounterRisesOnReachingTheLast) {
    level(2, {30, 0, 30}, {0, 0, 0}, [](Scene& s, Rig&, NeighbourRig& n) {
        n.nc->Neighbour_Path = waypoints(s, {{0, 0, 4}, {4, 0, 4}, {4, 0, 0}});
        n.nc->Follow_path = true;
        n.nc->Speed = 4.0f;
    });
    Neighbour_controller& nc = *n.nc;
    tick();
    std::vector<int> counts{nc.Count_Length}, targets{nc.targetIndex()}, laps{nc.Loop_Counter};
    for (int i = 0; i < 600 && counts.size() < 7; ++i) {
        tick();
        if (nc.Count_Length != counts.back()) {
            counts.push_back(nc.Count_Length);
            targets.push_back(nc.targetIndex());
            laps.push_back(nc.Loop_Counter);
        }
    }
    EXPECT_EQ(counts, (std::vector<int>{3, 2, 1, 3, 2, 1, 3}));
    EXPECT_EQ(targets, (std::vector<int>{0, 1, 2, 0, 1, 2, 0}));
    EXPECT_EQ(laps, (std::vector<int>{1, 1, 1, 2, 2, 2, 3}));
}

TEST_F(NeighbourTest, OneWaypointHeStandsOnItFacingHisWayAndEveryFrameIsALap) {
    level(2, {30, 0, 30}, {0, 0, 0}, [](Scene& s, Rig&, NeighbourRig& n) {
        n.nc->Neighbour_Path = waypoints(s, {{0, 0, 0}});
        n.nc->Follow_path = true;
        n.body->transform().setEulerAngles({0, 90, 0});
    });
    tick();
    const int lap = n.nc->Loop_Counter;
    frames(10);
    EXPECT_EQ(n.nc->Loop_Counter, lap + 10);
    EXPECT_EQ(n.nc->Count_Length, 1);
    // Standing on his one waypoint gives no direction to turn to: the rotation stays a number.
    const Quat q = n.body->transform().rotation();
    EXPECT_TRUE(std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z));
    EXPECT_NEAR(n.body->transform().eulerAngles().y, 90.0f, 1.0f);
}

TEST_F(NeighbourTest, OnThePhoneHeStandsUntilTheCallHasEndedThenWalksHisPath) {
    level(2, {30, 0, 30}, {0, 0, 0}, [](Scene& s, Rig&, NeighbourRig& n) {
        n.nc->Neighbour_Path = waypoints(s, {{0, 0, 10}});
        n.nc->Follow_path = true;
        n.nc->Using_phone = true;
        n.nc->time_forPhonetalk = 2.0f;
        n.anim->istalking_onPhone = true;
    });
    frames(60);
    EXPECT_EQ(n.body->transform().position(), Vec3(0, 0, 0));
    rig.gc->startRoutine(n.nc->Done_withTalking());
    runFor(1.9);
    EXPECT_EQ(n.body->transform().position(), Vec3(0, 0, 0));
    runFor(0.2);
    EXPECT_FALSE(n.nc->Using_phone);
    EXPECT_TRUE(n.anim->isrunning);
    EXPECT_FALSE(n.anim->istalking_onPhone);
    frames(30);
    EXPECT_GT(n.body->transform().position().z, 0.5f);
}

// Walking at the player wins over the path (a call ending or a script restarting the rounds
// during the chase), stops at the first frame within 1.0 and starts the kick once.
TEST_F(NeighbourTest, TheChaseOutranksThePathAndEndsInOneKick) {
    level(2, {0, 0, 6}, {0, 0, 0}, [](Scene& s, Rig&, NeighbourRig& n) {
        n.nc->Neighbour_Path = waypoints(s, {{0, 0, -10}});
        n.nc->Follow_path = true;
        n.nc->Walk_towardsPlayer = true;
        n.nc->Speed = 3.0f;
        n.anim->Let_himPunched_forT = 1.0f;
    });
    int framesToReach = 0;
    while (n.nc->Walk_towardsPlayer && framesToReach < 300) {
        tick();
        ++framesToReach;
    }
    EXPECT_FALSE(n.nc->Walk_towardsPlayer);
    const float d = glm::length(n.body->transform().position() - rig.body->transform().position());
    EXPECT_LT(d, 1.0f);
    EXPECT_GT(d, 1.0f - 3.0f * kFrame - 1e-3f);  // the first frame below 1.0, not later
    // The kick (2 s clip) leads to the punch 1 s later and the failed panel 1 s after that.
    n.nc->Follow_path = true;
    runFor(1.05);
    EXPECT_TRUE(n.anim->isPunching);
    EXPECT_FALSE(n.nc->Walk_towardsPlayer);
    runFor(1.05);
    EXPECT_TRUE(n.failedPanel->activeSelf());
}

// The ray along +z: an inner door opens; while it stands open nothing else is opened; the
// closer he walks into shuts it with that closer's animation.
TEST_F(NeighbourTest, OneDoorAtATimeAndTheCloserPicksTheShuttingAnimation) {
    GameObject* door = nullptr;
    GameObject* door3 = nullptr;
    GameObject* mainPart = nullptr;
    level(2, {30, 0, 30}, {0, 0.1f, 0}, [&](Scene& s, Rig&, NeighbourRig& n) {
        n.nc->Opendoors = true;
        door = &wall(s, "inner_door", {0, 1, 3}, {1, 2, 0.1f}, 10);
        door->addComponent<Animator>().setEnabled(false);
        door3 = &wall(s, "door_3", {0, 1, 3}, {1, 2, 0.1f}, 10);
        door3->addComponent<Animator>().setEnabled(false);
        door3->setActive(false);
        GameObject& frame = s.createObject("MainDoor");
        frame.addComponent<Animator>().setEnabled(false);
        mainPart = &wall(s, "MainDoor_leaf", {0, 1, 4}, {1, 2, 0.1f}, 11);
        mainPart->setParent(&frame);
        mainPart->setActive(false);
    });
    Neighbour_controller& nc = *n.nc;
    tick();
    EXPECT_EQ(nc.Door_to_OpenClose.get(), door);
    EXPECT_EQ(door->getComponent<Animator>()->controller()->name, "open_0");
    EXPECT_TRUE(door->getComponent<Animator>()->enabled());
    EXPECT_FALSE(nc.Dooris_closed);
    EXPECT_TRUE(n.closers->activeSelf());

    // With his door open, neither "door_3" nor the main door in front of him is opened.
    door->setActive(false);
    door3->setActive(true);
    frames(3);
    EXPECT_FALSE(door3->getComponent<Animator>()->enabled());
    door3->setActive(false);
    mainPart->setActive(true);
    frames(3);
    EXPECT_EQ(mainPart->layer(), 11);
    EXPECT_FALSE(n.search->ShouldSearchfor_palyer);
    mainPart->setActive(false);

    nc.OnTriggerEnter(touching(scene(), "Door02"));
    EXPECT_EQ(door->getComponent<Animator>()->controller()->name, "close_2");
    EXPECT_TRUE(nc.Dooris_closed);
    EXPECT_FALSE(n.closers->activeSelf());

    // Ready again: the next door ahead is "door_3", with its own opening.
    door3->setActive(true);
    tick();
    EXPECT_EQ(nc.Door_to_OpenClose.get(), door3);
    EXPECT_EQ(door3->getComponent<Animator>()->controller()->name, "open_door_3");
}

TEST_F(NeighbourTest, ACloserReachedBeforeAnyDoorWasOpenedShutsNothing) {
    level(2, {30, 0, 30}, {0, 0, 0});
    tick();
    n.nc->Dooris_closed = false;
    n.nc->OnTriggerEnter(touching(scene(), "Door0"));
    EXPECT_TRUE(n.nc->Dooris_closed);
    EXPECT_FALSE(n.nc->Door_to_OpenClose);
}

TEST_F(NeighbourTest, TheMainDoorOpensOnceStartsASearchAndOnDayOneSwitchesTheClearCheckOn) {
    for (const int day : {1, 2}) {
        SCOPED_TRACE(day);
        GameObject* frame = nullptr;
        GameObject* clearCollider = nullptr;
        Level_cleared* clear = nullptr;
        GameObject* sparkle = nullptr;
        level(day, {30, 0, 30}, {0, 0.1f, 0}, [&](Scene& s, Rig& r, NeighbourRig& n) {
            n.nc->Opendoors = true;
            frame = &s.createObject("MainDoor");
            frame->addComponent<Animator>().setEnabled(false);
            for (float x : {-0.24f, 0.24f}) wall(s, "part", {x, 1, 3}, {0.5f, 2, 0.1f}, 11).setParent(frame);
            GameObject& cleared = s.createObject("Level_cleared");
            clear = &cleared.addComponent<Level_cleared>();
            clearCollider = &s.createObject("clear_collider");
            clearCollider->setActive(false);
            clear->clear_collider = clearCollider;
            n.nc->Clear_script = clear;
            sparkle = &s.createObject("PeekMarker");
            r.gc->particle_effectsoverPeekpoint = sparkle;
        });
        tick();
        EXPECT_TRUE(frame->getComponent<Animator>()->enabled());
        for (GameObject* part : frame->children()) EXPECT_EQ(part->layer(), 0);
        EXPECT_FALSE(sparkle->activeSelf());
        EXPECT_EQ(clear->Now, day == 1);
        EXPECT_EQ(clearCollider->activeSelf(), day == 1);
        tick();  // the search request is taken in the next frame
        EXPECT_FALSE(n.search->ShouldSearchfor_palyer);
        EXPECT_TRUE(n.sources[2]->isPlaying());  // the doors' source, one frame after the opening
        runFor(1.6);
        EXPECT_TRUE(n.nc->Dooris_closed);
    }
}

TEST_F(NeighbourTest, AThrownObjectStopsHimOnlyOnDayFourAndOnlyBeforeHeHasSpottedThePlayer) {
    struct Case {
        int day;
        bool spotted;
        bool viaCollision;
        bool stops;
    };
    for (const Case c : {Case{4, false, false, true}, Case{4, false, true, true}, Case{4, true, false, false},
                         Case{4, true, true, false}, Case{2, false, false, false}}) {
        SCOPED_TRACE(::testing::Message() << "day " << c.day << " spotted " << c.spotted << " collision " << c.viaCollision);
        level(c.day, {30, 0, 30}, {0, 0, 0}, [&](Scene&, Rig&, NeighbourRig& n) {
            n.nc->Follow_path = true;
            n.anim->isrunning = true;
            n.search->Spotted = c.spotted;
        });
        tick();
        Collider& vase = touching(scene(), "Vase", "Untagged", 9);
        if (c.viaCollision) n.nc->OnCollisionEnter(Collision{.collider = &vase, .gameObject = &vase.gameObject()});
        else n.nc->OnTriggerEnter(vase);
        EXPECT_EQ(n.nc->Neighbour_Hitted, c.stops);
        EXPECT_EQ(n.nc->Follow_path, !c.stops);
        EXPECT_EQ(n.anim->isrunning, !c.stops);
    }
}

TEST_F(NeighbourTest, FloorMarkersAndSlips) {
    level(2, {30, 0, 30}, {0, 0, 0});
    Neighbour_controller& nc = *n.nc;
    tick();
    nc.OnTriggerEnter(touching(scene(), "Floor_3", "Floor_Number"));
    EXPECT_EQ(nc.Neighbour_On_Floor, 3);
    nc.OnTriggerEnter(touching(scene(), "Floor_5", "Floor_Number"));
    nc.OnTriggerEnter(touching(scene(), "Floor_2", "Untagged"));
    EXPECT_EQ(nc.Neighbour_On_Floor, 3);

    Collider& oil = touching(scene(), "Oil", "Oil");
    nc.OnCollisionEnter(Collision{.collider = &oil, .gameObject = &oil.gameObject()});
    EXPECT_FALSE(nc.isSlipped);  // oil is slipped on by walking into its puddle only
    nc.OnTriggerEnter(oil);
    EXPECT_TRUE(nc.isSlipped);
    nc.isSlipped = false;
    Collider& banana = touching(scene(), "Banana", "Banana");
    nc.OnCollisionEnter(Collision{.collider = &banana, .gameObject = &banana.gameObject()});
    EXPECT_TRUE(nc.isSlipped);
}

TEST_F(NeighbourTest, ARigShortOfAPartGetsOneSceneFaultLineAndNeverCrashes) {
    level(2, {30, 0, 30}, {0, 0, 0}, [](Scene&, Rig&, NeighbourRig& n) {
        n.nc->Sound_sources.resize(2);
        n.nc->Neighbour_Path.clear();
        n.nc->Follow_path = true;
        n.nc->Close_colliders = nullptr;
        n.nc->Opendoors = true;
    });
    frames(30);
    EXPECT_EQ(logCount("scene fault: Neighbour_controller on \"Neighbour\": fewer than three Sound_sources"), 1);
    EXPECT_EQ(logCount("scene fault: Neighbour_controller on \"Neighbour\": Follow_path with no Neighbour_Path"), 1);
    EXPECT_EQ(n.body->transform().position(), Vec3(0, 0, 0));
}

}  // namespace
