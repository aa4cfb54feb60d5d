// A day the build does not have: Continue and the levels screen's play button tell the player so
// and keep him on the menu (this menu has no days in its build list).
#include "MenuFixture.h"
#include "engine/ui/Text.h"
#include "game/menu/MenuController.h"
#include "game/state/Keys.h"

namespace menutest {
namespace {

using game::MenuController;
namespace keys = game::keys;

using ContinueTest = MenuTest;

TEST_F(ContinueTest, ADayMissingFromTheBuildIsToldAndThePlayerStays) {
    Prefs::setInt(keys::FirstTime, 1);
    Prefs::setInt(keys::RobbedHouses, 3);
    Prefs::setInt(keys::CompletedLevel, 4);
    Prefs::setInt(keys::LevelNumber, 12);
    openMenu();
    auto& menu = only<MenuController>();
    menu.ContinueBtnClicked();
    frames(1);
    ASSERT_TRUE(menu.notification_box);
    EXPECT_TRUE(menu.notification_box->activeSelf());
    EXPECT_TRUE(Log::contains("no scene with build index 4"));
    ASSERT_TRUE(menu.Loading_screen);
    EXPECT_FALSE(menu.Loading_screen->activeSelf());

    frames(120);  // the message goes
    menu.OnclickLevelsButton(13);
    menu.OnclickNextButton();
    frames(1);
    EXPECT_TRUE(menu.notification_box->activeSelf());
    EXPECT_TRUE(Log::contains("no scene with build index 13"));
    EXPECT_FALSE(menu.Loading_screen->activeSelf());
    EXPECT_EQ(Engine::get().activeScene().buildIndex(), 0);
}

}  // namespace
}  // namespace menutest
