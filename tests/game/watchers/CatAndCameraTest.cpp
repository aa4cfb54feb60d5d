// The cat's loop and pace, and the security camera's alarm.
#include "WatchersFixture.h"
#include "game/levels/TimeManager.h"
#include "game/player/GameManager.h"
#include "game/watchers/Cat.h"
#include "game/watchers/cctvDetector.h"

using namespace watcherstest;

namespace {

// Checks a walking animal's route and clip speed, and a camera's alarm, in small scenes built by
// loadFixture. The build callback hands out raw pointers, through which the tests read state after
// advancing time with tick or runFor. The camera is set off by calling OnTriggerEnter directly;
// the static GameManager::gameStart is raised by hand first, so finding it false shows that the
// entry failed the day.
class CatAndCameraTest : public WatchersTest {};

TEST_F(CatAndCameraTest, ACatWalksItsThreeWaypointsRoundAndRound) {
    Cat* cat = nullptr;
    Engine::get().loadFixture([&](Scene& s) {
        GameObject& g = s.createObject("Cat");
        g.addComponent<ClipPlayer>().clips = {AnimClip{.name = "walk"}};
        cat = &g.addComponent<Cat>();
        cat->Walk = "walk";
        cat->Speed = 5.0f;
        cat->IsCat = true;
        cat->Dino_Path = waypoints(s, {{0, 0, 3}, {3, 0, 3}, {3, 0, 0}});
    }, 9);
    std::vector<int> targets;
    // Seven targets make two full laps and the start of a third; the cap of 600 ticks ends the
    // loop if the cat gets stuck.
    for (int i = 0; i < 600 && targets.size() < 7; ++i) {
        tick();
        if (targets.empty() || targets.back() != cat->targetIndex()) targets.push_back(cat->targetIndex());
    }
    EXPECT_EQ(targets, (std::vector<int>{0, 1, 2, 0, 1, 2, 0}));
    EXPECT_TRUE(cat->Enimation->isPlaying("walk"));
}

TEST_F(CatAndCameraTest, TheWalkingClipPlaysFiveTimesFastForACatAndTwiceForAnotherAnimal) {
    for (const bool isCat : {true, false}) {
        ClipPlayer* clips = nullptr;
        Engine::get().loadFixture([&](Scene& s) {
            GameObject& g = s.createObject("Animal");
            clips = &g.addComponent<ClipPlayer>();
            clips->clips = {AnimClip{.name = "walk"}};
            Cat& c = g.addComponent<Cat>();
            c.Walk = "walk";
            c.IsCat = isCat;
        });
        tick();
        EXPECT_FLOAT_EQ(clips->clip("walk")->speed, isCat ? 5.0f : 2.0f);
    }
}

TEST_F(CatAndCameraTest, TheCameraSoundsOnceFailsTheDayOnEveryEntryAndFallsSilent) {
    cctvDetector* camera = nullptr;
    AudioSource* alarm = nullptr;
    Engine::get().loadFixture([&](Scene& s) {
        rig = buildRig(s);
        s.createObject("TimeManager").addComponent<TimeManager>();
        GameObject& g = s.createObject("CCTV");
        alarm = &g.addComponent<AudioSource>();
        // At 10 s the clip outlasts the test, so the final silence cannot come from it running
        // out.
        alarm->clip = clip("alarm", 10.0f);
        camera = &g.addComponent<cctvDetector>();
    }, 10);
    tick();
    GameManager::gameStart = true;

    camera->OnTriggerEnter(touching(scene(), "Thief", "Player"));  // tagged, but not named "Player"
    EXPECT_FALSE(alarm->isPlaying());
    EXPECT_TRUE(GameManager::gameStart);

    Collider& player = *rig.body->getComponent<Collider>();
    camera->OnTriggerEnter(player);
    EXPECT_TRUE(alarm->isPlaying());
    EXPECT_FALSE(GameManager::gameStart);
    runFor(1.0);
    const float t = alarm->time();
    GameManager::gameStart = true;
    camera->OnTriggerEnter(player);  // still sounding: not restarted, but the day fails again
    EXPECT_GE(alarm->time(), t);
    EXPECT_FALSE(GameManager::gameStart);
    // The first entry was 1.0 s ago, so the checks fall 2.45 s and 2.55 s after it: the second
    // entry has not prolonged the alarm.
    runFor(1.45);
    EXPECT_TRUE(alarm->enabled());
    runFor(0.1);
    EXPECT_FALSE(alarm->enabled());
    EXPECT_FALSE(alarm->isPlaying());
}

}  // namespace
