// The stored key names are a contract with every save already on a device: they must match
// exactly, misspellings included.
#include <gtest/gtest.h>

#include "game/state/Keys.h"

namespace {

using namespace game;

// Each constant is compared with a literal, so correcting a spelling in Keys.h fails here before
// it can orphan a value that is already saved.
TEST(Keys, NamesAreExactIncludingTheirMisspellings) {
    EXPECT_EQ(keys::RewardWacthed, "RewardWacthed");
    EXPECT_EQ(keys::nameOfPlayer, "nameOfPlayer");
    EXPECT_EQ(keys::musicState, "musicState");
    EXPECT_EQ(keys::LastEnergyFillTime_RewardVideo, "LastEnergyFillTime_RewardVideo");
    EXPECT_EQ(keys::LastEnergyFillTime_RewardVideo1, "LastEnergyFillTime_RewardVideo1");
    EXPECT_EQ(keys::EnergyBars_Reward_Video, "EnergyBars_Reward_Video");
    EXPECT_EQ(keys::CompletedLevel, "CompletedLevel");
    // The value that stands in when no level has been stored.
    EXPECT_EQ(keys::CompletedLevelDefault, 1);
}

TEST(Keys, IndexedKeysArePlainDecimalWithoutPadding) {
    EXPECT_EQ(keys::item(0), "Item0");
    EXPECT_EQ(keys::item(7), "Item7");
    EXPECT_EQ(keys::item(39), "Item39");
    EXPECT_EQ(keys::shopItem(0), "ShopItem0");
    EXPECT_EQ(keys::shopItem(4), "ShopItem4");
    // The valid ranges are 0 to 39 for items and 0 to 4 for shop items; the first index past each
    // end is refused.
    EXPECT_TRUE(keys::isItemIndex(39));
    EXPECT_FALSE(keys::isItemIndex(40));
    EXPECT_FALSE(keys::isItemIndex(-1));
    EXPECT_FALSE(keys::isShopItemIndex(5));
}

}  // namespace
