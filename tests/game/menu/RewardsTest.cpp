// The reward-video ladder's order and energy, the start-up limit after `totalEne` hours, and the
// daily reward's roll-over with a late claim.
#include "MenuFixture.h"
#include "tests/engine/store/TempDir.h"
#include "engine/store/Store.h"
#include "game/menu/DailyRewardScript.h"
#include "game/menu/MenuController.h"
#include "game/menu/VideoReward.h"
#include "game/state/Keys.h"

namespace menutest {
namespace {

using game::DailyRewardScript;
using game::VideoReward;
namespace keys = game::keys;

using LadderTest = MenuTest;

// Cash and XP take turns over the first four videos: 50 cash, 10 XP, 100 cash, 20 XP. The fifth
// changes neither and brings up the box instead.
TEST_F(LadderTest, FiveVideosPayInOrderThenSpendTheEnergy) {
    Prefs::setInt("FirstTime", 1);
    openMenu();
    auto& ladder = only<VideoReward>();
    struct Step {
        int cash, xp, active;
    };
    // Running totals after each video, not the single payments.
    const Step after[] = {{50, 0, 1}, {50, 10, 2}, {150, 10, 3}, {150, 30, 4}, {150, 30, 5}};
    for (const Step& s : after) {
        ladder.Get_Reward();
        EXPECT_EQ(Prefs::getInt(keys::Cash), s.cash);
        EXPECT_EQ(Prefs::getInt(keys::XP), s.xp);
        EXPECT_EQ(Prefs::getInt(keys::Active_Reward), s.active);
    }
    // The default of -9 makes a missing key fail, so the 0 must really have been stored.
    EXPECT_EQ(Prefs::getInt(keys::EnergyBars_Reward_Video, -9), 0);
    EXPECT_TRUE(scene::find("BoxReward") != nullptr);
    // A video reported while all five are taken gives nothing.
    ladder.Get_Reward();
    EXPECT_EQ(Prefs::getInt(keys::Active_Reward), 5);
    EXPECT_EQ(Prefs::getInt(keys::Cash), 150);
}

TEST_F(LadderTest, StartUpLimitsTheEnergyOnceTotalEneHoursHavePassed) {
    struct Case {
        const char* what;
        int stored;
        int hoursAgo;
        int expected;
    };
    // With the clock standing still the ages are exact: at 8 h a stored 3 is left alone, at 9 h it
    // is cut to the maximum of 1. A negative value is raised to 0 after only 1 h, and spent energy
    // is not refilled at start-up even after 20 h.
    const Case cases[] = {{"above the maximum, 9 h", 3, 9, 1},
                          {"above the maximum, 8 h", 3, 8, 3},
                          {"below zero", -4, 1, 0},
                          {"spent, 20 h", 0, 20, 0}};
    for (const Case& c : cases) {
        // The limit is applied when the menu starts, so each row needs a fresh engine and its
        // values stored before openMenu().
        Engine::reset();
        Prefs::deleteAll();
        Prefs::setInt("FirstTime", 1);
        Prefs::setInt(keys::EnergyBars_Reward_Video, c.stored);
        Prefs::setString(keys::LastEnergyFillTime_RewardVideo, hoursAgo(c.hoursAgo));
        openMenu();
        EXPECT_EQ(Prefs::getInt(keys::EnergyBars_Reward_Video), c.expected) << c.what;
    }
}

TEST_F(LadderTest, ALadderStepOutsideItsRangeStartsAgainAtStepOne) {
    // Steps from 0 to 5 are valid, so these are one value below the range, the first one above it
    // and a huge one. Start-up writes 0 back, and the next video then pays the first step's 50
    // cash.
    for (int stored : {-3, 6, 2'000'000'000}) {
        Engine::reset();
        Prefs::setInt("FirstTime", 1);
        Prefs::setInt(keys::Active_Reward, stored);
        openMenu();
        EXPECT_EQ(Prefs::getInt(keys::Active_Reward, -9), 0) << stored;
        only<VideoReward>().Get_Reward();
        EXPECT_EQ(Prefs::getInt(keys::Cash), 50) << stored;
        Prefs::deleteAll();
    }
}

TEST_F(LadderTest, AStoredTimeThatDoesNotParseCountsAsTheFirstRun) {
    Prefs::setInt("FirstTime", 1);
    Prefs::setInt(keys::EnergyBars_Reward_Video, 0);
    // No such date or hour exists, so parsing fails. The energy then goes from 0 to 1 and the
    // current time replaces the bad text.
    Prefs::setString(keys::LastEnergyFillTime_RewardVideo, "31/02/2026 25:61");
    openMenu();
    EXPECT_EQ(Prefs::getInt(keys::EnergyBars_Reward_Video), 1);
    EXPECT_EQ(Prefs::getString(keys::LastEnergyFillTime_RewardVideo), now());
}

using DailyTest = MenuTest;

TEST_F(DailyTest, APeriodRollsOverOnlyPastItsLengthAndALateClaimNeverPaysTwice) {
    Prefs::setInt("FirstTime", 1);
    openMenu();
    auto& daily = only<DailyRewardScript>();
    ASSERT_TRUE(daily.Reward_Btn->interactable);
    daily.Start_Timer();
    frames(2);
    EXPECT_FALSE(daily.Reward_Btn->interactable);
    // A marker value: the roll-over also sets the ladder back to 0, so a 2 that is still there
    // shows that no roll-over has happened.
    Prefs::setInt(keys::Active_Reward, 2);

    Time::advanceWallClock(std::chrono::hours(24));
    frames(2);
    EXPECT_FALSE(daily.Reward_Btn->interactable) << "exactly one period: still counting";
    EXPECT_EQ(Prefs::getInt(keys::Active_Reward), 2);
    // The comparison is strict: 24 h exactly still counts down, and one second more opens the
    // button and resets the ladder.
    Time::advanceWallClock(std::chrono::seconds(1));
    frames(2);
    EXPECT_EQ(Prefs::getInt(keys::Active_Reward), 0);
    EXPECT_TRUE(daily.Reward_Btn->interactable);

    // Claimed two days after it reopened: the stale period catches up, and the next opening is a
    // whole period after the claim.
    Time::advanceWallClock(std::chrono::hours(48));
    frames(1);
    daily.Start_Timer();
    // At the claim the old period began 72 h and 1 s ago. If the claim left that start in place,
    // the button would open again within these frames and pay a second time.
    for (int i = 0; i < 5; ++i) {
        frames(1);
        EXPECT_FALSE(daily.Reward_Btn->interactable) << "frame " << i << " after the late claim";
    }
    // The new period starts at the moment of the claim, not at a multiple of 24 h from the first
    // one.
    EXPECT_EQ(Prefs::getString(keys::LastEnergyFillTime_RewardVideo1), now());
    Time::advanceWallClock(std::chrono::hours(24) + std::chrono::seconds(1));
    frames(2);
    EXPECT_TRUE(daily.Reward_Btn->interactable);
}

// Both countdowns running, every screen's component started: an idle frame writes nothing.
TEST_F(DailyTest, MenuFramesThatChangeNothingWriteNothing) {
    // The locals are destroyed in reverse order, so the store goes before the directory that holds
    // its file.
    testutil::TempDir dir;
    auto store = Store::open(dir / "save.db");
    Prefs::use(store.get());
    Prefs::setInt("FirstTime", 1);
    openMenu();
    only<DailyRewardScript>().Start_Timer();
    for (int i = 0; i < 5; ++i) only<VideoReward>().Get_Reward();
    for (const char* screen : {"Rewarded_Videos", "ShopMenu", "SettingScreen", "InventoryScreen"})
        only<game::MenuController>().Show_A_Screen_OnAnother(screen);
    // The opened screens get three frames to do their first writes before the count is taken.
    frames(3);
    const auto writes = store->sqlWriteCount();
    // Five minutes change what both countdowns have left but end no period, so there is nothing to
    // save.
    Time::advanceWallClock(std::chrono::minutes(5));
    frames(30);
    EXPECT_EQ(store->sqlWriteCount(), writes);
    // The engine is reset while the store still exists, and Prefs lets go of it before it is
    // destroyed at the end of the test. Otherwise TearDown's deleteAll would reach a dead store.
    Engine::reset();
    Prefs::use(nullptr);
}

}  // namespace
}  // namespace menutest
