// The neighbour's search: giving up, the two distances, the sight line and what blocks it, the
// closeness rest, the goal reached, and day 4 while he is hit.
#include "WatchersFixture.h"

using namespace watcherstest;

namespace {

class SearchingTest : public WatchersTest {
protected:
    // The neighbour walking his rounds at `at`, the player at `player`.
    void walking(Vec3 player, Vec3 at = {0, 0, 0}, int day = 2,
                 const std::function<void(Scene&, Rig&, NeighbourRig&)>& extra = {}) {
        level(day, player, at, [&](Scene& s, Rig& r, NeighbourRig& n) {
            n.nc->Neighbour_Path = waypoints(s, {at});
            n.nc->Follow_path = true;
            n.anim->isrunning = true;
            if (extra) extra(s, r, n);
        });
        tick();
    }
    void request() { n.search->ShouldSearchfor_palyer = true; }
};

TEST_F(SearchingTest, AFarPlayerIsNotFoundAndAfterTheMaxTimeHeWalksOn) {
    walking({0, 0, 30});
    n.nc->Follow_path = false;  // a script stopped him for the search
    request();
    tick();
    EXPECT_FALSE(n.search->ShouldSearchfor_palyer);
    runFor(2.9);
    EXPECT_FALSE(n.search->Walk_away);
    runFor(0.2);
    EXPECT_TRUE(n.search->Walk_away);
    EXPECT_TRUE(n.nc->Follow_path);
    EXPECT_TRUE(n.anim->isrunning);
    EXPECT_FALSE(n.search->Playerfound);
    runFor(1.0);
    EXPECT_FALSE(n.search->Walk_away);
}

TEST_F(SearchingTest, AFoundPlayerBeyondTheTurningDistanceDoesNotStopHim) {
    walking({0, 0, 10});  // found (below 12) but not near enough to turn (8)
    request();
    runFor(0.6);
    EXPECT_TRUE(n.search->Playerfound);
    EXPECT_FALSE(n.search->Turnaroundtowards_player);
    EXPECT_TRUE(n.nc->Follow_path);
    EXPECT_FALSE(n.search->Spotted);
}

TEST_F(SearchingTest, AClearSightLineIsASightingThatHoldsThePlayerAndStartsTheCatch) {
    walking({0, 0, 5});
    n.body->transform().setEulerAngles({0, 180, 0});  // his back to the player: he turns first
    request();
    runFor(0.6);
    EXPECT_TRUE(n.search->Turnaroundtowards_player);
    EXPECT_FALSE(n.nc->Follow_path);
    EXPECT_TRUE(n.search->Spotted);
    EXPECT_TRUE(n.search->Neighbour_Turnedaround);
    EXPECT_NEAR(n.body->transform().eulerAngles().y, 0.0f, 0.5f);  // faces the player at once
    EXPECT_FALSE(n.pause->interactable);
    EXPECT_FALSE(rig.joystick->gameObject().activeSelf());
    EXPECT_EQ(n.figure->current(), "point");
    // He gives up on nothing: the give-up after the max time finds him spotted.
    runFor(3.0);
    EXPECT_FALSE(n.search->Walk_away);
}

TEST_F(SearchingTest, AWallBetweenThemPreventsTheSightingAndHeGivesUpAndTheTurningStops) {
    walking({0, 0, 5}, {0, 0, 0}, 2, [](Scene& s, Rig&, NeighbourRig&) { wall(s, "Wall", {0, 1.5f, 2.5f}, {6, 3, 0.2f}); });
    n.body->transform().setEulerAngles({0, 90, 0});
    request();
    runFor(1.0);
    EXPECT_TRUE(n.search->Turnaroundtowards_player);
    EXPECT_FALSE(n.search->Spotted);
    runFor(2.1);
    EXPECT_FALSE(n.search->Spotted);
    EXPECT_FALSE(n.search->Turnaroundtowards_player);
    EXPECT_TRUE(n.nc->Follow_path);
    const float yaw = n.body->transform().eulerAngles().y;
    n.body->transform().setEulerAngles({0, yaw + 45, 0});
    tick();
    EXPECT_NEAR(n.body->transform().eulerAngles().y, yaw + 45, 0.01f);  // no more turning
}

TEST_F(SearchingTest, ACheckDueJustAfterTheGiveUpDoesNotStopHimForGood) {
    // Found but beyond the turning distance; the player slips behind a wall within it just after
    // the give-up and before the next check.
    walking({0, 0, 10}, {0, 0, 0}, 2, [](Scene& s, Rig&, NeighbourRig& n) {
        wall(s, "Wall", {0, 1.5f, 2.5f}, {6, 3, 0.2f});
        n.search->Duration_inbetweenSearches = 0.7f;
    });
    request();
    runFor(3.1);
    ASSERT_TRUE(n.search->Walk_away);
    rig.body->transform().setPosition({0, 0, 5});
    runFor(2.0);
    EXPECT_FALSE(n.search->Turnaroundtowards_player);
    EXPECT_TRUE(n.nc->Follow_path) << "he walks his rounds again";
}

TEST_F(SearchingTest, ClosenessStartsOneSearchEveryTenSecondsAndNoneOnceTheGoalIsMet) {
    int searches = 0;
    walking({0, 0, 20}, {0, 0, 0}, 2, [](Scene&, Rig&, NeighbourRig& n) {
        n.search->Distance_SearchPlayer = true;
        n.search->Minimum_DistancetoPlayer = 30.0f;
        n.search->Playerfound_distance = 5.0f;
        n.search->Searching_maxtime = 1.0f;
    });
    // Each give-up marks a search's end; while close he is searched at most once in 10 s.
    bool last = false;
    for (int i = 0; i < 60 * 25; ++i) {
        tick();
        if (n.search->Walk_away && !last) ++searches;
        last = n.search->Walk_away;
    }
    EXPECT_EQ(searches, 3);  // at 0, 10 and 20 s

    rig.gc->MissionAccomplished = true;
    runFor(11.0);
    EXPECT_FALSE(n.search->On_DistanceCallOnetime);
    request();  // a request from elsewhere still starts one
    runFor(1.1);
    EXPECT_TRUE(n.search->Walk_away);
}

TEST_F(SearchingTest, OnDayFourAHitNeighbourSeesNothingAndStaysStandingAfterTheSearch) {
    walking({0, 0, 5}, {0, 0, 0}, 4);
    n.nc->Neighbour_Hitted = true;
    n.nc->Follow_path = false;
    request();
    runFor(1.0);
    EXPECT_TRUE(n.search->Turnaroundtowards_player);
    EXPECT_FALSE(n.search->Spotted);
    runFor(2.1);
    EXPECT_FALSE(n.search->Spotted);
    EXPECT_FALSE(n.nc->Follow_path);
    EXPECT_TRUE(n.anim->isidle);
}

TEST_F(SearchingTest, ThereIsNoSecondSighting) {
    walking({0, 0, 5});
    request();
    runFor(0.6);
    ASSERT_TRUE(n.search->Spotted);
    n.search->Spotted = false;  // even if someone clears it
    n.search->Playerfound = n.search->Turnaroundtowards_player = true;
    frames(5);
    EXPECT_FALSE(n.search->Spotted);
}

}  // namespace
