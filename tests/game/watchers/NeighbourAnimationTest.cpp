// The neighbour's body: which flag decides the clip and the sound, the silent phone before the
// peek, and the two routines of the catch with their waits.
#include "WatchersFixture.h"

using namespace watcherstest;

namespace {

class NeighbourAnimationTest : public WatchersTest {};

bool sounding(const AudioSource* s) { return s->isPlaying(); }

TEST_F(NeighbourAnimationTest, TheFirstTrueFlagInPriorityOrderDecidesClipAndSound) {
    struct Case {
        bool idle, walking, running, phone, punching;
        const char* clip;     // the clip that plays ("" for none)
        int soundingSource;   // the source that sounds (-1: none)
    };
    // Sources: [1] feet, [3] phone, [4] punch.
    for (const Case c : {Case{true, false, true, false, false, "idle", -1},
                         Case{false, true, true, true, false, "walk", -1},
                         Case{false, false, true, true, true, "run", 1},
                         Case{false, false, false, true, true, "phone", 3},
                         Case{false, false, false, false, true, "", 4},
                         Case{false, false, false, false, false, "", -1}}) {
        SCOPED_TRACE(c.clip);
        level(2, {30, 0, 30}, {0, 0, 0}, [&](Scene&, Rig&, NeighbourRig& n) {
            n.anim->isidle = c.idle;
            n.anim->iswalking = c.walking;
            n.anim->isrunning = c.running;
            n.anim->istalking_onPhone = c.phone;
            n.anim->isPunching = c.punching;
        });
        tick();
        EXPECT_EQ(n.figure->current(), c.clip);
        for (int i : {1, 3, 4}) EXPECT_EQ(sounding(n.sources[i]), i == c.soundingSource) << "source " << i;
        EXPECT_EQ(n.anim->Sound_played, c.idle || c.walking || c.running || c.phone || c.punching);
    }
}

TEST_F(NeighbourAnimationTest, AFigureHiddenAtTheStartPlaysHisClipsOnceShown) {
    level(8, {30, 0, 30}, {0, 0, 0}, [](Scene&, Rig&, NeighbourRig& n) { n.figure->gameObject().setActive(false); });
    tick();
    n.figure->gameObject().setActive(true);
    n.anim->iswalking = false;
    n.anim->isrunning = true;
    tick();
    EXPECT_EQ(n.figure->current(), "run");
}

TEST_F(NeighbourAnimationTest, ThePhoneTalkIsSilentUntilThePlayerHasPeekedAndTheRunningSoundRepeats) {
    level(2, {30, 0, 30}, {0, 0, 0}, [](Scene&, Rig& r, NeighbourRig& n) {
        n.anim->istalking_onPhone = true;
        r.gc->NeedtoPeek_first = true;
    });
    frames(10);
    EXPECT_EQ(n.figure->current(), "phone");
    EXPECT_FALSE(sounding(n.sources[3]));
    rig.gc->NeedtoPeek_first = false;
    tick();
    EXPECT_TRUE(sounding(n.sources[3]));

    // Running: the phone stops and the feet restart every running_sound length (0.5 s).
    n.anim->istalking_onPhone = false;
    n.anim->isrunning = true;
    runFor(3.0);  // the phone talk's mark (3 s) runs out first
    EXPECT_FALSE(sounding(n.sources[3]));
    EXPECT_TRUE(sounding(n.sources[1]));  // a 0.5 s clip still sounding 3 s on: restarted
}

TEST_F(NeighbourAnimationTest, ASpottedPlayerOnHisFloorIsChasedAfterThePointing) {
    level(2, {30, 0, 30}, {0, 0, 0}, [](Scene&, Rig&, NeighbourRig& n) { n.anim->iswalking = true; });
    tick();
    n.search->startRoutine(n.anim->Player_spotted());
    EXPECT_FALSE(n.anim->iswalking);
    EXPECT_EQ(n.figure->current(), "point");
    EXPECT_TRUE(n.sources[0]->isPlaying());  // the greeting
    runFor(0.95);                             // pointing clip 2 s, less 1 s
    EXPECT_FALSE(n.nc->Walk_towardsPlayer);
    runFor(0.1);
    EXPECT_TRUE(n.nc->Walk_towardsPlayer);
    EXPECT_TRUE(n.anim->isrunning);
}

// On another floor the day simply fails, Let_himPunched_forT - 3 s after the pointing; at 3 s or
// less that is the next frame.
TEST_F(NeighbourAnimationTest, ASpottedPlayerOnAnotherFloorFailsTheDayWithoutAChase) {
    for (const float let : {5.0f, 3.0f, 1.0f}) {
        SCOPED_TRACE(let);
        level(2, {30, 0, 30}, {0, 0, 0}, [&](Scene& s, Rig& r, NeighbourRig& n) {
            r.gc->Player_On_Floor = 2;
            n.nc->Neighbour_On_Floor = 1;
            n.anim->Let_himPunched_forT = let;
            n.figure->clip("point")->length = 0.5f;  // shorter than 1 s: the pointing wait is one frame
            (void)s;
        });
        tick();
        n.search->startRoutine(n.anim->Player_spotted());
        tick();  // the pointing wait ends
        const double waited = std::max(0.0f, let - 3.0f);
        if (waited > 0) {
            runFor(waited - 0.05);
            EXPECT_FALSE(n.failedPanel->activeSelf());
            runFor(0.1);
        } else {
            tick();
        }
        EXPECT_TRUE(n.failedPanel->activeSelf());
        EXPECT_FALSE(n.nc->Walk_towardsPlayer);
    }
}

TEST_F(NeighbourAnimationTest, TheKickLeadsToTheFastPunchAndTheFailedPanel) {
    level(2, {30, 0, 30}, {0, 0, 0}, [](Scene&, Rig&, NeighbourRig& n) { n.anim->isrunning = true; });
    tick();
    EXPECT_FLOAT_EQ(n.figure->clip("punch")->speed, Neighbour_animationController::kPunchSpeed);
    n.nc->startRoutine(n.anim->Neighbour_KickingPlayer());
    EXPECT_FALSE(n.anim->isrunning);
    EXPECT_EQ(n.figure->current(), "kick");
    runFor(1.05);
    EXPECT_EQ(n.figure->current(), "punch");
    EXPECT_TRUE(n.anim->isPunching);
    tick();
    EXPECT_TRUE(sounding(n.sources[4]));
    runFor(3.9);
    EXPECT_FALSE(n.failedPanel->activeSelf());
    runFor(0.2);
    EXPECT_TRUE(n.failedPanel->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

}  // namespace
