// Rank and rank bar from XP at their boundaries, and selling that never takes a counter below 0.
#include "MenuFixture.h"
#include "game/menu/MenuController.h"
#include "game/state/Keys.h"

namespace menutest {
namespace {

using game::MenuController;
namespace keys = game::keys;

// Each rank takes 25 XP: rank = XP / 25 + 1, at most 100, and the bar shows the remainder out of
// 25. For 2474 that is 98 full ranks and 24 left, so rank 99 and 24 / 25 = 0.96. At rank 100 the
// bar stays empty, and negative XP counts as 0.
TEST(RankTest, RankAndBarFromXp) {
    struct Case {
        int xp, rank;
        float fill;
    };
    const Case cases[] = {{0, 1, 0.0f},       {24, 1, 0.96f},     {25, 2, 0.0f},      {26, 2, 0.04f},
                          {2474, 99, 0.96f},  {2475, 100, 0.0f},  {2500, 100, 0.0f},  {2'000'000'000, 100, 0.0f},
                          {-1, 1, 0.0f},      {-2'000'000'000, 1, 0.0f}};
    for (const Case& c : cases) {
        EXPECT_EQ(MenuController::rankFromXp(c.xp), c.rank) << "XP " << c.xp;
        EXPECT_NEAR(MenuController::rankBarFill(c.xp), c.fill, 1e-6f) << "XP " << c.xp;
    }
}

using SellingTest = MenuTest;

TEST_F(SellingTest, ASaleOfMoreThanIsHeldSellsWhatIsHeld) {
    Prefs::setInt("FirstTime", 1);
    Prefs::setInt(keys::item(1), 5);
    openMenu();
    auto& menu = only<MenuController>();
    menu.OnItemClicked(1);
    Prefs::setInt(keys::item(1), 2);  // the holding fell since the screen opened
    // Asks for 5 while 2 are left. The sale reads the holding again and takes the smaller number,
    // so it pays 2 * 40 cash and 2 * 18 XP.
    menu.reduceQuantity = 5;
    menu.sellBtnClicked();
    EXPECT_EQ(Prefs::getInt(keys::item(1)), 0);
    EXPECT_EQ(Prefs::getInt(keys::Cash), 2 * 40);
    EXPECT_EQ(Prefs::getInt(keys::XP), 2 * 18);
}

TEST_F(SellingTest, ANegativeHoldingShowsNothingToSellAndStaysPut) {
    Prefs::setInt("FirstTime", 1);
    Prefs::setInt(keys::item(4), -3);
    openMenu();
    auto& menu = only<MenuController>();
    menu.OnItemClicked(4);
    EXPECT_EQ(menu.quantityText->text, "0 / 0");
    menu.reduceQuantity = -2;
    menu.sellBtnClicked();
    EXPECT_EQ(Prefs::getInt(keys::item(4)), -3);
    // Not even a zero is written: a sale of nothing leaves both keys absent.
    EXPECT_FALSE(Prefs::hasKey(keys::Cash));
    EXPECT_FALSE(Prefs::hasKey(keys::XP));
}

TEST_F(SellingTest, CashNearTheLimitSaturatesInsteadOfWrapping) {
    Prefs::setInt("FirstTime", 1);
    Prefs::setInt(keys::item(35), 1000);
    // Only 3647 below the largest int. The sale of 1000 pieces passes it, and signed overflow is
    // undefined, so the sum has to stop at 2147483647 while the goods are still taken.
    Prefs::setInt(keys::Cash, 2'147'480'000);
    openMenu();
    auto& menu = only<MenuController>();
    menu.OnItemClicked(35);
    menu.sellBtnClicked();
    EXPECT_EQ(Prefs::getInt(keys::Cash), 2'147'483'647);
    EXPECT_EQ(Prefs::getInt(keys::item(35)), 0);
}

}  // namespace
}  // namespace menutest
