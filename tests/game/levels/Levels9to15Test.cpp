// The scripts of days 9 to 15: each day's condition, its once-flags and its listed corners.
#include "ScriptsFixture.h"
#include "game/levels/Level10_manager.h"
#include "game/levels/Level11_manager.h"
#include "game/levels/Level12_manager.h"
#include "game/levels/Level14_manager.h"
#include "game/levels/Level15_manager.h"
#include "game/levels/Level9_Manager.h"

namespace levelstest {
namespace {

using game::Level10_manager;
using game::Level11_manager;
using game::Level12_manager;
using game::Level9_Manager;
using game::Level14_manager;
using game::Level15_manager;

// Runs the scripts in a small level where the tests raise the flags themselves, then checks when
// MissionAccomplished turns true. `script` builds a new level and replaces `o` and `w`, so
// pointers from an earlier build must not be used after it. A flag is usually followed by one
// frame, in which the script sees it and starts its wait. expectClearedAfter then brackets the due
// time: still false 0.1 s before it, true 0.05 s after it. Day 15 has its own fixture because its
// tests share the same door objects.
class Levels9to15Test : public ScriptsTest {};

// A bare component that owns the failure routine, so that the routine does not run on the script
// under test.
class FailHost : public Component {
    TT_COMPONENT(FailHost)
};

TEST_F(Levels9to15Test, Level9NeedsTheCaseAndAThrowInEitherOrder) {
    for (const bool caseFirst : {true, false}) {
        SCOPED_TRACE(caseFirst ? "case first" : "throw first");
        script<Level9_Manager>(9);
        if (caseFirst) o.gc->Case_Opened = true;
        else w.thrown->Counting_objects = 1;
        // Four seconds outlasts the three-second wait, so a script that started on one condition
        // alone would already have cleared.
        realSeconds(4.0);
        EXPECT_FALSE(o.gc->MissionAccomplished);
        o.gc->Case_Opened = true;
        w.thrown->Counting_objects = 1;
        frames(1);
        expectClearedAfter(3.0);
    }
}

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
    // The finish is one frame into its three seconds when this one-second failure starts, so the
    // failure panel comes up first and stops game time.
    kick.startRoutine(o.failed->MissionFailed(1.0f));
    realSeconds(1.1);
    ASSERT_TRUE(o.failedPanel->activeSelf());
    ASSERT_EQ(Time::timeScale(), 0.0f);
    realSeconds(2.0);  // the finish routine waits on real time: the frozen game does not hold it
    EXPECT_TRUE(o.gc->MissionAccomplished);
    frames(1);
    EXPECT_TRUE(o.bubbles->gameObject().activeSelf());
    // The cleared panel follows clearAfter, 3 s by default, so 3.1 s is enough to bring it up.
    realSeconds(3.1);
    // Both end screens are up; the cleared one was shown last.
    EXPECT_TRUE(o.failedPanel->activeSelf());
    EXPECT_TRUE(o.panel->activeSelf());
}

TEST_F(Levels9to15Test, Level11TheEleventhThrowStartsTheBabyAndOnlyThenDoes_door_3Count) {
    AudioSource* baby = nullptr;
    GameObject* door3 = nullptr;
    auto& l = script<Level11_manager>(11, [&](Scene& s, Outcome& out, Watchers&, Level11_manager& m) {
        GameObject& voice = s.createObject("Baby_voice");
        baby = &voice.addComponent<AudioSource>();
        baby->clip = longClip("baby");
        baby->playOnAwake = true;
        // Disabled before the scene wakes, the source stays silent at load despite playOnAwake;
        // the script has to switch it on.
        baby->setEnabled(false);
        m.Baby_Voice_Source = baby;
        door3 = &ahead(s, "door_3", 2.0f);  // in front of the player's level-11 probe
        door3->setLayer(10);
        m.Door_toRemovelayer = door3;
        out.gc->Level11_manages = &m;
    });
    w.thrown->Counting_objects = 10;
    realSeconds(3.0);
    EXPECT_FALSE(baby->enabled());
    EXPECT_FALSE(o.gc->Door_Found);  // looking at it before the voice does not count
    w.thrown->Counting_objects = 11;
    frames(1);
    // The voice is due about two seconds after the eleventh throw: 1.9 s falls short of it, and
    // 1.9 + 0.15 = 2.05 s is past it.
    realSeconds(1.9);
    EXPECT_FALSE(l.Sound_played);
    realSeconds(0.15);
    EXPECT_TRUE(baby->isPlaying());
    EXPECT_TRUE(l.Sound_played);
    EXPECT_EQ(door3->layer(), 0);
    // With the layer back at 0, one more frame is enough for the door to be found, and the three
    // seconds to the finish count from there.
    frames(1);
    EXPECT_TRUE(o.gc->Door_Found);
    expectClearedAfter(3.0);
}

TEST_F(Levels9to15Test, Level12JudgesTheTasksWhenThePlayersCountdownEnds) {
    struct Case {
        const char* what;
        bool countdown;  // the scene starts the player controller's countdown
        bool food, key;
        bool clears;     // else fails
        double endsAt;   // when the countdown ends
    };
    const Case cases[] = {
        {"both done early", true, true, true, true, 1.5},
        {"the key missing", true, true, false, false, 1.5},
        {"no countdown at all", false, false, false, false, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        script<Level12_manager>(12, [&](Scene&, Outcome& out, Watchers&, Level12_manager&) {
            out.gc->Time_Based = c.countdown;
            out.gc->Totaltimefor_Level = 2.0f;  // ends with 0.5 s left
            out.gc->Eated_Food = c.food;
            out.gc->Key_Picked = c.key;
        });
        // The rows with a countdown are checked at 1.4 s and 1.55 s, either side of 2.0 - 0.5 =
        // 1.5 s. The row without one skips this, and its wait runs from the start of the scene.
        if (c.endsAt > 0) {
            realSeconds(c.endsAt - 0.1);
            EXPECT_TRUE(o.gc->Time_Based);
            realSeconds(0.15);
        }
        EXPECT_FALSE(o.gc->Time_Based);
        // The verdict takes three more seconds. With a countdown this reaches about 4.45 s, short
        // of 1.5 + 3 = 4.5 s, and the next 0.15 s goes past it.
        realSeconds(2.9);
        EXPECT_FALSE(o.gc->MissionAccomplished);
        EXPECT_FALSE(o.failedPanel->activeSelf());
        realSeconds(0.15);
        EXPECT_EQ(o.gc->MissionAccomplished, c.clears);
        // A failure needs this extra frame to show its panel, while a clear has already set its
        // flag.
        frames(1);
        EXPECT_EQ(o.failedPanel->activeSelf(), !c.clears);
    }
}

TEST_F(Levels9to15Test, Level14ChangesTheBabysSoundsAtTheKeyAndClearsWithTheFrontDoor) {
    AudioSource* crying = nullptr;
    AudioSource* laughing = nullptr;
    script<Level14_manager>(14, [&](Scene&, Outcome&, Watchers&, Level14_manager& l) {
        // Both sources are added before the scene wakes and assigned to no field, so the checks
        // below show that the script collects them itself.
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
    // The door flag raised before the key still counts: nothing sets it again, and the five
    // seconds run from the key.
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
    // Raises the count as well as the flag, because the script can withdraw the flag while the
    // count stays, and the win needs a second key.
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
    // The reset happens only once: this second opening stands although no key has been taken yet.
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
    // 4.9 s is just short of the five-second wait; the next 0.15 s crosses it, and the doors, the
    // sound and the finish have all changed by then.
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
    // Six seconds outlasts the five-second wait, so a held key and an open door would have cleared
    // the day if a count of 1 were enough.
    realSeconds(6.0);
    EXPECT_FALSE(o.gc->MissionAccomplished);  // one key is never enough
}

}  // namespace
}  // namespace levelstest
