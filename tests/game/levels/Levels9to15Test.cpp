// The scripts of days 9 to 15: each day's condition, its once-flags and its listed corners.
#include "ScriptsFixture.h"
#include "game/levels/Level10_manager.h"
#include "game/levels/Level14_manager.h"
#include "game/levels/Level15_manager.h"

namespace levelstest {
namespace {

using game::Level10_manager;
using game::Level14_manager;
using game::Level15_manager;

class Levels9to15Test : public ScriptsTest {};

class FailHost : public Component {
    TT_COMPONENT(FailHost)
};

TEST_F(Levels9to15Test, Level10ClearsThreeSecondsAfterTheTie) {
    script<Level10_manager>(10);
    frames(5);
    EXPECT_FALSE(o.gc->MissionAccomplished);
    o.gc->Neighbour_Tied = true;
    frames(1);
    expectClearedAfter(3.0);
}

TEST_F(Levels9to15Test, AFinishAlreadyWaitingClearsThoughThePlayerIsCaught) {
    script<Level10_manager>(10);
    o.gc->Neighbour_Tied = true;
    frames(1);
    auto& kick = o.body->scene().createObject("Neighbour").addComponent<FailHost>();
    kick.startRoutine(o.failed->MissionFailed(1.0f));
    realSeconds(1.1);
    ASSERT_TRUE(o.failedPanel->activeSelf());
    ASSERT_EQ(Time::timeScale(), 0.0f);
    realSeconds(2.0);  // the finish routine waits on real time: the frozen game does not hold it
    EXPECT_TRUE(o.gc->MissionAccomplished);
    frames(1);
    EXPECT_TRUE(o.bubbles->gameObject().activeSelf());
    realSeconds(3.1);
    // Both end screens are up; the cleared one was shown last.
    EXPECT_TRUE(o.failedPanel->activeSelf());
    EXPECT_TRUE(o.panel->activeSelf());
}

TEST_F(Levels9to15Test, Level14ChangesTheBabysSoundsAtTheKeyAndClearsWithTheFrontDoor) {
    AudioSource* crying = nullptr;
    AudioSource* laughing = nullptr;
    script<Level14_manager>(14, [&](Scene&, Outcome&, Watchers&, Level14_manager& l) {
        crying = &l.gameObject().addComponent<AudioSource>();
        crying->clip = longClip("baby_cry");
        crying->playOnAwake = true;
        laughing = &l.gameObject().addComponent<AudioSource>();
        laughing->clip = longClip("baby_laugh");
        laughing->playOnAwake = true;
        laughing->setEnabled(false);
    });
    auto& l = *Engine::get().activeScene().findObjectOfType<Level14_manager>();
    EXPECT_EQ(l.Baby_SoundEffects.size(), 2u);
    EXPECT_EQ(l.Baby_Laughing.get(), laughing);

    o.gc->Main_doorOpened = true;  // the door alone does nothing
    frames(3);
    EXPECT_TRUE(crying->isPlaying());
    o.gc->Key_Picked = true;
    frames(1);
    EXPECT_FALSE(crying->enabled());
    EXPECT_TRUE(laughing->enabled());
    EXPECT_TRUE(laughing->isPlaying());
    expectClearedAfter(5.0);
}

class Level15Test : public Levels9to15Test {
protected:
    Level15_manager& build(bool presetCallOnce = false) {
        return script<Level15_manager>(15, [&](Scene& s, Outcome&, Watchers&, Level15_manager& l) {
            closed = &hidden(s, "Door_closed");
            open = &s.createObject("Door_open");
            again = &hidden(s, "Door_close_again");
            l.Door_Closed_Object = closed;
            l.Door_Open_Object = open;
            l.Door_CloseAgainObject = again;
            l.Call_Once = presetCallOnce;
            slam = &l.gameObject().addComponent<AudioSource>();
            slam->clip = longClip("main_door");
            slam->playOnAwake = true;
            slam->setEnabled(false);
        });
    }
    void takeKey() {
        ++o.gc->Numberof_KeysPicked;
        o.gc->Key_Picked = true;
        frames(1);
    }
    GameObject* closed = nullptr;
    GameObject* open = nullptr;
    GameObject* again = nullptr;
    AudioSource* slam = nullptr;
};

TEST_F(Level15Test, AFrontDoorOpenedBeforeAnyKeyCountsAsNotOpenedOnce) {
    build();
    o.gc->Main_doorOpened = true;
    frames(1);
    EXPECT_FALSE(o.gc->Main_doorOpened);
    o.gc->Main_doorOpened = true;
    frames(1);
    EXPECT_TRUE(o.gc->Main_doorOpened);
}

TEST_F(Level15Test, TheFirstKeyLeavesNoKeyAndShowsTheDoorClosedTheSecondWinsWithTheDoor) {
    build();
    takeKey();
    EXPECT_FALSE(o.gc->Key_Picked);
    EXPECT_TRUE(closed->activeSelf());
    EXPECT_FALSE(open->activeSelf());

    takeKey();
    frames(5);
    EXPECT_TRUE(o.gc->Key_Picked);  // the second key is held
    EXPECT_FALSE(o.gc->MissionAccomplished);
    o.gc->Main_doorOpened = true;
    frames(1);
    realSeconds(4.9);
    EXPECT_FALSE(again->activeSelf());
    EXPECT_FALSE(o.gc->MissionAccomplished);
    realSeconds(0.15);
    // The door shuts as the day clears.
    EXPECT_TRUE(o.gc->MissionAccomplished);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_FALSE(closed->activeSelf());
    EXPECT_FALSE(open->activeSelf());
    EXPECT_TRUE(slam->enabled());
    EXPECT_TRUE(slam->isPlaying());
}

TEST_F(Level15Test, APresetOnceFlagKeepsTheFirstKeyHeld) {
    build(true);
    takeKey();
    EXPECT_TRUE(o.gc->Key_Picked);
    EXPECT_FALSE(closed->activeSelf());
    o.gc->Main_doorOpened = true;
    realSeconds(6.0);
    EXPECT_FALSE(o.gc->MissionAccomplished);  // one key is never enough
}

}  // namespace
}  // namespace levelstest
