// Level numbering over the saved progress keys.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/store/Prefs.h"
#include "game/state/Keys.h"
#include "game/state/Progress.h"

namespace {

using engine::Prefs;
using namespace game;

// The stored values outlive a single test, so they are wiped on both sides of each one: before, to
// start from defaults, and after, to leave nothing for other suites.
class ProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::reset();
        Prefs::deleteAll();
    }
    void TearDown() override { Prefs::deleteAll(); }
};

TEST_F(ProgressTest, ContinueLoadsCompletedLevelClampedToTheDaysThereAre) {
    struct Case {
        std::optional<int> stored;
        int scene;
    };
    // A missing value gives scene 1, while a stored 0 stays 0. Everything else is held between 0
    // and 15, so 16 gives 15 and -5 gives 0.
    const Case cases[] = {{std::nullopt, 1}, {0, 0}, {1, 1}, {11, 11}, {12, 12}, {15, 15}, {16, 15}, {-5, 0}, {INT_MAX, 15}, {INT_MIN, 0}};
    for (const Case& c : cases) {
        // Wiped for each case, or the value of the case before would still be there when nothing
        // is to be stored.
        Prefs::deleteAll();
        if (c.stored) Prefs::setInt(keys::CompletedLevel, *c.stored);
        EXPECT_EQ(Progress::continueScene(), c.scene) << "CompletedLevel " << c.stored.value_or(-999);
        // The clamp is applied when loading only.
        if (c.stored) {
            EXPECT_EQ(Prefs::getInt(keys::CompletedLevel), *c.stored);
        }
    }
}

TEST_F(ProgressTest, ContinueButtonFollowsRobbedHouses) {
    struct Case {
        std::optional<int> houses;
        std::string text;
        bool enabled;
    };
    // The text names the day after the last robbed house, so 9 gives "Day # 10". None or zero
    // gives no text and a disabled button. 10 and 15 are the two ends of the game, yet 11 goes on
    // with day 12. The INT_MAX row needs the sum done in a type wider than int, since adding one
    // would overflow.
    const Case cases[] = {
        {std::nullopt, "", false},         {0, "", false},
        {1, "Day # 2", true},              {9, "Day # 10", true},
        {10, "Game Completed", false},     {11, "Day # 12", true},
        {14, "Day # 15", true},            {15, "Game Completed", false},
        {16, "Day # 17", true},            {INT_MAX, "Day # 2147483648", true},
    };
    for (const Case& c : cases) {
        Prefs::deleteAll();
        if (c.houses) Prefs::setInt(keys::RobbedHouses, *c.houses);
        EXPECT_EQ(Progress::continueText(), c.text) << "RobbedHouses " << c.houses.value_or(-999);
        EXPECT_EQ(Progress::continueEnabled(), c.enabled) << "RobbedHouses " << c.houses.value_or(-999);
        // Comparing an empty optional with a number is false, so the case with nothing stored
        // counts as not completed.
        EXPECT_EQ(Progress::gameCompleted(), c.houses == 10 || c.houses == 15);
    }
}

TEST_F(ProgressTest, LevelSlotsOpenInOrder) {
    // With nothing stored only slot 0 is open; a slot is locked while its index is above
    // LevelNumber.
    EXPECT_FALSE(Progress::levelSlotLocked(0));
    EXPECT_TRUE(Progress::levelSlotLocked(1));
    EXPECT_TRUE(Progress::levelSlotLocked(14));

    Prefs::setInt(keys::LevelNumber, 1);
    EXPECT_FALSE(Progress::unlockNextLevel(3));  // an out-of-order level opens nothing
    EXPECT_EQ(Prefs::getInt(keys::LevelNumber), 1);
    EXPECT_FALSE(Progress::unlockNextLevel(1));  // replaying an open level neither
    // Succeeds because 2 is exactly one more than the stored 1. The refused calls above leave the
    // stored number as it was.
    EXPECT_TRUE(Progress::unlockNextLevel(2));
    EXPECT_EQ(Prefs::getInt(keys::LevelNumber), 2);
    EXPECT_FALSE(Progress::levelSlotLocked(2));

    Prefs::setInt(keys::LevelNumber, INT_MAX);  // no wrap to a negative target
    // One more than INT_MAX would wrap to INT_MIN on common machines, so INT_MIN is the argument
    // that would wrongly match.
    EXPECT_FALSE(Progress::unlockNextLevel(INT_MIN));
    EXPECT_EQ(Prefs::getInt(keys::LevelNumber), INT_MAX);
}

TEST_F(ProgressTest, LevelCompletedMovesXpHousesAndContinueTarget) {
    // The arguments are the level and the XP earned. XP is added up, RobbedHouses keeps the
    // highest level seen, and CompletedLevel goes up by one whichever level was played.
    Progress::recordLevelCompleted(3, 25);
    EXPECT_EQ(Prefs::getInt(keys::XP), 25);
    EXPECT_EQ(Prefs::getInt(keys::RobbedHouses), 3);
    EXPECT_EQ(Prefs::getInt(keys::CompletedLevel), 2);  // from the default 1

    // Replaying an older level: houses stay, the continue target still moves on.
    Progress::recordLevelCompleted(2, 25);
    EXPECT_EQ(Prefs::getInt(keys::XP), 50);
    EXPECT_EQ(Prefs::getInt(keys::RobbedHouses), 3);
    EXPECT_EQ(Prefs::getInt(keys::CompletedLevel), 3);

    Prefs::setInt(keys::XP, INT_MAX - 5);
    Prefs::setInt(keys::CompletedLevel, INT_MAX);
    // Both sums would overflow here: XP has room for 5 more and is given 25, and CompletedLevel
    // has no room at all. Each must stop at INT_MAX.
    Progress::recordLevelCompleted(4, 25);
    EXPECT_EQ(Prefs::getInt(keys::XP), INT_MAX);
    EXPECT_EQ(Prefs::getInt(keys::CompletedLevel), INT_MAX);
}

TEST_F(ProgressTest, NewGameResetsOnlyTheContinueKeys) {
    // Every value differs from its default, so a key that was reset by mistake would show.
    Prefs::setInt(keys::CompletedLevel, 7);
    Prefs::setInt(keys::RobbedHouses, 6);
    Prefs::setInt(keys::Cash, 500);
    Prefs::setInt(keys::XP, 300);
    Prefs::setInt(keys::LevelNumber, 5);
    Prefs::setInt(keys::item(39), 2);
    Prefs::setInt(keys::shopItem(4), 1);
    Prefs::setString(keys::nameOfPlayer, "Sam");

    Progress::newGame();

    EXPECT_EQ(Prefs::getInt(keys::CompletedLevel), 1);
    EXPECT_EQ(Prefs::getInt(keys::RobbedHouses), 0);
    EXPECT_EQ(Prefs::getInt(keys::Cash), 500);
    EXPECT_EQ(Prefs::getInt(keys::XP), 300);
    EXPECT_EQ(Prefs::getInt(keys::LevelNumber), 5);
    EXPECT_EQ(Prefs::getInt(keys::item(39)), 2);
    EXPECT_EQ(Prefs::getInt(keys::shopItem(4)), 1);
    EXPECT_EQ(Prefs::getString(keys::nameOfPlayer), "Sam");
    // Follows from RobbedHouses being 0: right after a new game there is nothing to continue until
    // a house has been robbed.
    EXPECT_EQ(Progress::continueText(), "");
    EXPECT_FALSE(Progress::continueEnabled());
}

TEST_F(ProgressTest, EraseAllReturnsEveryReadToItsDefault) {
    Prefs::setInt(keys::CompletedLevel, 7);
    Prefs::setInt(keys::FirstTime, 1);
    Prefs::setInt(keys::item(3), 4);
    Prefs::setString(keys::LastEnergyFillTime_RewardVideo1, "2024-01-01 10:00:00");

    Progress::eraseAll();

    // Scene 1 and not 0 shows that the key is gone and its default is used.
    EXPECT_EQ(Progress::continueScene(), 1);
    EXPECT_EQ(Prefs::getInt(keys::FirstTime, keys::FirstTimeDefault), 0);
    EXPECT_EQ(Prefs::getInt(keys::item(3), keys::ItemDefault), 0);
    // Asks for the key itself, because an empty string left behind would still count as stored.
    EXPECT_FALSE(Prefs::hasKey(keys::LastEnergyFillTime_RewardVideo1));
}

}  // namespace
