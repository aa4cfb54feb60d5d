// The scripts of days 2 to 8: each day's condition, its once-flags and its listed corners (day 8
// is the slip-or-fail sequence, tested with the mechanisms).
#include "ScriptsFixture.h"
#include "game/levels/Level2.h"
#include "game/levels/Level3_Manager.h"
#include "game/levels/Level4_manager.h"
#include "game/levels/Level5_manager.h"
#include "game/levels/Level6_manager.h"
#include "game/levels/Level7_manager.h"

namespace levelstest {
namespace {

using game::Level2;
using game::Level3_Manager;
using game::Level4_manager;
using game::Level5_manager;
using game::Level6_manager;
using game::Level7_manager;

class Levels2to8Test : public ScriptsTest {};

class Level2Test : public ScriptsTest {
protected:
    Level2& build() {
        return script<Level2>(2, [&](Scene& s, Outcome& out, Watchers& wr, Level2& l) {
            path(s, wr, 3);
            door = &s.createObject("Back_room_door");
            // Layer 10 is what these tests take for a door and 0 for no door; the script moves the
            // object between them as the neighbour falls asleep and as the food is eaten.
            door->setLayer(10);
            asleep = &hidden(s, "Neighbour_asleep");
            key = &hidden(s, "Key");
            parcel = &ahead(s, "Parcel", 2.0f, "Clear_object");
            // Off at first, so the look has nothing to hit; once the food is eaten it is expected
            // to come on. It stands 2 units ahead, within the look's reach of four.
            parcel->setActive(false);
            out.cleared->clear_collider = parcel;
            l.AddLayer_DoorTo = door;
            l.Asleep_Neighbour = asleep;
            l.Key_ToActivate = key;
        });
    }
    // Until he has started his second lap.
    void firstLap() {
        while (w.nc->Loop_Counter < 2 && Time::unscaledTime() < 30.0) frames(1);
        // The counter may reach 2 after the script has already run in that frame, so one more
        // frame lets the script act on it. The loop's 30 s bound turns a neighbour who never
        // finishes a lap into failed expectations instead of an endless test.
        frames(1);
    }
    GameObject* door = nullptr;
    GameObject* asleep = nullptr;
    GameObject* key = nullptr;
    GameObject* parcel = nullptr;
};

TEST_F(Level2Test, HeFallsAsleepAsHeStartsHisSecondLapAndTheDoorIsNoDoor) {
    build();
    frames(10);
    EXPECT_TRUE(w.nc->Follow_path);
    EXPECT_EQ(door->layer(), 10);
    firstLap();
    EXPECT_FALSE(w.nc->Follow_path);
    EXPECT_TRUE(asleep->activeSelf());
    EXPECT_TRUE(w.anim->isidle);
    EXPECT_FALSE(w.anim->isrunning);
    EXPECT_EQ(door->layer(), 0);
}

TEST_F(Level2Test, TheKeyBeforeTheFoodArmsNothingEatingThenArmsTheLook) {
    build();
    firstLap();
    o.gc->Key_Picked = true;
    frames(3);
    EXPECT_FALSE(key->activeSelf());
    EXPECT_FALSE(o.cleared->Now);
    EXPECT_FALSE(parcel->activeSelf());
    o.gc->Eated_Food = true;
    frames(1);
    EXPECT_TRUE(key->activeSelf());
    EXPECT_TRUE(parcel->activeSelf());
    EXPECT_EQ(door->layer(), 10);
    EXPECT_TRUE(o.cleared->Now);
    frames(1);  // the player faces the parcel: the look clears the day
    EXPECT_TRUE(o.cleared->Calledonce);
}

// Falling asleep the first time takes the door's layer to 0, and eating sets it back to 10. Here
// he is put to sleep a second time after that, which must not repeat the change to 0.
TEST_F(Level2Test, ASearchThatGivesUpAfterTheLookIsArmedLeavesTheDoorADoor) {
    build();
    firstLap();
    o.gc->Eated_Food = true;
    frames(1);
    EXPECT_TRUE(key->activeSelf());
    o.gc->Key_Picked = true;
    parcel->setActive(false);  // keep the look from clearing: only the door is watched here
    frames(1);
    ASSERT_EQ(door->layer(), 10);
    w.search->ShouldSearchfor_palyer = true;  // he searches, gives up and walks on
    realSeconds(w.search->Searching_maxtime + 0.1);
    frames(1);
    EXPECT_FALSE(w.nc->Follow_path);  // put back to sleep
    EXPECT_EQ(door->layer(), 10);     // the door he must open to win stays a door
}

TEST_F(Levels2to8Test, Level3StagesTheChildAndTheWakingAndNeverEndsTheDay) {
    GameObject* child = nullptr;
    GameObject* sleeping = nullptr;
    auto& l = script<Level3_Manager>(3, [&](Scene& s, Outcome&, Watchers& wr, Level3_Manager& m) {
        path(s, wr, 4);
        wr.nc->Follow_path = false;  // asleep until woken
        child = &s.createObject("Child");
        sleeping = &s.createObject("Sleeping_neighbour");
        m.Neighbour_child = child;
        m.Sleeping_nerighbour = sleeping;
        m.Time_toDeactivateNeighbour = 1.0f;
        m.Time_re_activateNeighbourChild = 3.0f;
    });
    realSeconds(1.05);
    EXPECT_FALSE(child->activeSelf());
    realSeconds(2.0);
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(sleeping->activeSelf());
    // 2.5 s after waking, a search (the order stands until the search's next frame).
    double searchedAt = 0;
    // Polled frame by frame because the order is visible only briefly and a long wait would step
    // over it. searchedAt stays 0 if no search comes within 10 s, and the check against 5.5 s then
    // fails.
    while (searchedAt == 0 && Time::unscaledTime() < 10.0) {
        frames(1);
        if (w.search->ShouldSearchfor_palyer) searchedAt = Time::unscaledTime();
    }
    EXPECT_NEAR(searchedAt, 3.0 + 2.5, 0.05);

    // After his first lap, away from the search points: one more search, and he stops 5 s later.
    w.nc->Follow_path = true;
    w.nc->Loop_Counter = 2;
    // Point 1 is not among those that hold the search back (3, 6, 11, 13 and 17 in the next test),
    // so the order can come on the next frame.
    headFor(1);
    frames(1);
    EXPECT_TRUE(l.CallClear);
    EXPECT_TRUE(w.search->ShouldSearchfor_palyer);
    w.nc->Follow_path = true;
    // The two waits bracket the stop: he still walks at 4.9 s and has halted by 5.05 s.
    realSeconds(4.9);
    EXPECT_TRUE(w.nc->Follow_path);
    realSeconds(0.15);
    EXPECT_FALSE(w.nc->Follow_path);
    EXPECT_FALSE(o.gc->MissionAccomplished);
    EXPECT_FALSE(o.cleared->Now);
}

TEST_F(Levels2to8Test, Level3HoldsItsLastSearchWhileHeHeadsForASearchPoint) {
    auto& l = script<Level3_Manager>(3, [](Scene& s, Outcome&, Watchers& wr, Level3_Manager& m) {
        path(s, wr, 20);
        wr.nc->Follow_path = false;
        // Pushes the child's staging and the search after the waking far beyond the test, so the
        // only search left to see is the one after the lap.
        m.Time_toDeactivateNeighbour = m.Time_re_activateNeighbourChild = 1000.0f;
    });
    w.nc->Loop_Counter = 2;
    // One scene serves all these points, since a held search leaves CallClear false; heading for
    // point 4 afterwards sets it.
    for (int point : {3, 6, 11, 13, 17}) {
        headFor(point);
        frames(1);
        EXPECT_FALSE(l.CallClear) << point;
    }
    headFor(4);
    frames(1);
    EXPECT_TRUE(l.CallClear);
}

TEST_F(Levels2to8Test, Level4ClearsOnTheFrameOfAnUnseenHit) {
    for (const bool spotted : {false, true}) {
        SCOPED_TRACE(spotted ? "seen" : "unseen");
        script<Level4_manager>(4);
        w.search->Spotted = spotted;
        w.nc->Neighbour_Hitted = true;
        frames(1);
        EXPECT_EQ(o.gc->MissionAccomplished, !spotted);
        EXPECT_EQ(w.nc->Neighbour_Hitted, spotted);  // read and cleared only when it counts
    }
}

TEST_F(Levels2to8Test, Level5TheKeyMakesTheCellarADoorAndKeyWithFoodClears) {
    GameObject* cellar = nullptr;
    script<Level5_manager>(5, [&](Scene& s, Outcome&, Watchers&, Level5_manager& l) {
        cellar = &s.createObject("Cellar_door");
        l.AddLayer_to = cellar;
    });
    o.gc->Eated_Food = true;  // the food alone clears nothing
    frames(3);
    EXPECT_EQ(cellar->layer(), 0);
    o.gc->Eated_Food = false;
    o.gc->Key_Picked = true;
    frames(1);
    EXPECT_EQ(cellar->layer(), 10);
    // Undone by hand: if the script set the layer only once, it would still be 0 after the next
    // frame.
    cellar->setLayer(0);
    frames(1);
    EXPECT_EQ(cellar->layer(), 10);  // every frame while the key is held
    // 4 s outlasts the 3 s delay of a clear, so the key alone has started none, and the wait
    // checked below counts from the food.
    realSeconds(4.0);
    EXPECT_FALSE(o.gc->MissionAccomplished);
    o.gc->Eated_Food = true;
    frames(1);
    expectClearedAfter(3.0);
}

TEST_F(Levels2to8Test, Level6TheFirstKeyLeavesNoneHeldTheSecondClearsThreeSecondsLater) {
    script<Level6_manager>(6);
    o.gc->Numberof_KeysPicked = 1;
    o.gc->Key_Picked = true;
    frames(1);
    // The first key's flag is used up, so Key_Picked being true again can only mean another
    // pickup. With two counted, the flag is left set.
    EXPECT_FALSE(o.gc->Key_Picked);
    realSeconds(4.0);
    EXPECT_FALSE(o.gc->MissionAccomplished);
    o.gc->Numberof_KeysPicked = 2;
    o.gc->Key_Picked = true;
    frames(1);
    EXPECT_TRUE(o.gc->Key_Picked);
    expectClearedAfter(3.0);
}

TEST_F(Levels2to8Test, Level7FourThrownOutDoNotClearTheFifthDoes) {
    script<Level7_manager>(7);
    // Four is one short of the count that clears, and the 4 s wait outlasts the 3 s delay, so no
    // clear is already running when the fifth is counted.
    w.thrown->Counting_objects = 4;
    realSeconds(4.0);
    EXPECT_FALSE(o.gc->MissionAccomplished);
    w.thrown->Counting_objects = 5;
    frames(1);
    expectClearedAfter(3.0);
}

}  // namespace
}  // namespace levelstest
