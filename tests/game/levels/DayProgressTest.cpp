// The progress of a cleared day: booked once per scene by either way of clearing it (the cleared
// flow or the cash target), never twice for one clear, nothing for a day lost first, and again on
// a replay, with the keys moving as a completion moves them.
#include "OutcomeFixture.h"
#include "game/levels/CollectionManager.h"
#include "game/levels/DayOutcome.h"
#include "game/levels/TimeManager.h"
#include "game/state/Keys.h"

namespace levelstest {
namespace {

namespace keys = game::keys;
using game::GameManager;

class FailHost : public Component {
    TT_COMPONENT(FailHost)
};

class DayProgressTest : public OutcomeTest {
protected:
    static int xp() { return Prefs::getInt(keys::XP, keys::XPDefault); }
    static int houses() { return Prefs::getInt(keys::RobbedHouses, keys::RobbedHousesDefault); }
    static int completed() { return Prefs::getInt(keys::CompletedLevel, keys::CompletedLevelDefault); }

    // A collector worth `award` experience whose target one pickup of 100 reaches.
    static Extra withCollector(int award) {
        return [award](Scene& s, Outcome&) {
            auto& cash = s.createObject("CollectionManager").addComponent<game::CollectionManager>();
            cash.targetCash = 100;
            cash.addXpOnLevelCompleted = award;
        };
    }
    static void clearByFlag(Outcome& o) {
        o.gc->MissionAccomplished = true;
        frames(1);
    }
};

TEST_F(DayProgressTest, AScriptClearBooksOnceWithTheDefaultAward) {
    // Cleared by the look, then by the flag: two sequences, one booking.
    Outcome o = level(4, 3.0f, "Done", [](Scene& s, Outcome&) { ahead(s, "Parcel", 2.0f, "Clear_object"); });
    o.cleared->Now = true;
    frames(1);
    EXPECT_EQ(xp(), 25);
    EXPECT_EQ(houses(), 4);
    EXPECT_EQ(completed(), 2);
    clearByFlag(o);
    realSeconds(3.5);
    ASSERT_EQ(shots(o.switchSound), 2);
    EXPECT_EQ(xp(), 25);
    EXPECT_EQ(completed(), 2);
}

TEST_F(DayProgressTest, ACashClearWhosePanelFollowsBooksOnceWithTheCollectorsAward) {
    Outcome o = level(5, 3.0f, "Done", withCollector(40));
    GameManager::gameStart = true;
    game::CollectionManager::Instance()->Add_Cash(100);
    EXPECT_EQ(xp(), 40);
    EXPECT_EQ(completed(), 2);
    clearByFlag(o);
    realSeconds(3.5);
    ASSERT_TRUE(o.panel->activeSelf());
    EXPECT_EQ(xp(), 40);
    EXPECT_EQ(houses(), 5);
    EXPECT_EQ(completed(), 2);
}

TEST_F(DayProgressTest, AScriptClearUsesTheCollectorsAwardAndACashTargetAfterItBooksNothing) {
    Outcome o = level(6, 3.0f, "Done", withCollector(40));
    GameManager::gameStart = true;
    clearByFlag(o);
    game::CollectionManager::Instance()->Add_Cash(100);
    EXPECT_EQ(xp(), 40);
    EXPECT_EQ(completed(), 2);
}

TEST_F(DayProgressTest, ADayLostFirstBooksNothingThoughBothPanelsShow) {
    Outcome o = level(7);
    auto* host = &o.body->scene().createObject("Neighbour").addComponent<FailHost>();
    host->startRoutine(o.failed->MissionFailed(1.0f));  // the kick has landed
    clearByFlag(o);                                     // a finish routine that was waiting
    realSeconds(3.5);
    EXPECT_TRUE(o.failedPanel->activeSelf());
    EXPECT_TRUE(o.panel->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(xp(), 0);
    EXPECT_EQ(houses(), 0);
    EXPECT_EQ(completed(), 1);
    EXPECT_FALSE(Prefs::hasKey(keys::CompletedLevel));
}

TEST_F(DayProgressTest, AClearBeforeTheCatchStaysBooked) {
    Outcome o = level(7);
    clearByFlag(o);
    auto* host = &o.body->scene().createObject("Neighbour").addComponent<FailHost>();
    host->startRoutine(o.failed->MissionFailed(0.5f));
    realSeconds(3.5);
    EXPECT_TRUE(o.failedPanel->activeSelf());
    EXPECT_TRUE(o.panel->activeSelf());
    EXPECT_EQ(completed(), 2);
}

TEST_F(DayProgressTest, TheTimersFailureCountsAsALoss) {
    Outcome o = level(8, 3.0f, "Done", [](Scene& s, Outcome&) {
        s.createObject("TimeManager").addComponent<game::TimeManager>();
    });
    game::TimeManager::Instance()->Game_Fail();
    clearByFlag(o);
    realSeconds(3.5);
    EXPECT_TRUE(o.panel->activeSelf());
    EXPECT_EQ(completed(), 1);
    EXPECT_TRUE(game::DayOutcome::current().lost());
}

TEST_F(DayProgressTest, TheTimerStopsAtAClearAndFailsNothingOnTheWayToThePanel) {
    // Cleared by the flag, and by the look at the clear object: one second left either way.
    for (const bool byLook : {false, true}) {
        SCOPED_TRACE(byLook ? "look" : "flag");
        Time::setTimeScale(1.0f);  // the last case's panel froze the game
        Outcome o = level(8, 3.0f, "Done", [](Scene& s, Outcome&) {
            ahead(s, "Parcel", 2.0f, "Clear_object");
            s.createObject("TimeManager").addComponent<game::TimeManager>().Timer = 1.0f;
        });
        GameManager::gameStart = true;
        const int before = completed();
        if (byLook) {
            o.cleared->Now = true;
            frames(1);
        } else {
            clearByFlag(o);
        }
        realSeconds(3.5);
        EXPECT_TRUE(o.panel->activeSelf());
        EXPECT_EQ(completed(), before + 1);
        EXPECT_FALSE(game::DayOutcome::current().lost());
        EXPECT_GT(game::TimeManager::Instance()->Timer, 0.5f);
    }
}

TEST_F(DayProgressTest, ReplayingADayMovesTheContinueTargetAndKeepsHigherHouses) {
    Prefs::setInt(keys::RobbedHouses, 9);
    Prefs::setInt(keys::CompletedLevel, 10);
    for (int replay = 1; replay <= 2; ++replay) {
        SCOPED_TRACE(replay);
        Outcome o = level(3);  // a fresh scene each time, as a restart loads one
        clearByFlag(o);
        EXPECT_EQ(houses(), 9);
        EXPECT_EQ(completed(), 10 + replay);
        EXPECT_EQ(xp(), 25 * replay);
    }
}

}  // namespace
}  // namespace levelstest
