#pragma once
// The menu's screens, each built onto the canvas and wired to the controller. MainMenu builds the
// backdrop and calls these in drawing order.
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {
class MenuController;
}

namespace scenes::menu {

struct MenuBuild {
    engine::Scene& scene;
    engine::GameObject& canvas;
    engine::GameObject& controllerObject;  // "MenuController"
    game::MenuController& controller;
};

void buildProfileScreens(MenuBuild& m);   // CreateProfile, Profile
void buildMainScreen(MenuBuild& m);       // main_screen with the daily reward
void buildLevelScreens(MenuBuild& m);     // LevelsScreen, Loading_screen, NewGameConfirmationMenu
void buildSettingScreens(MenuBuild& m);   // SettingScreen, EraseConfirm, TempCashConfirm, Quit_panel
void buildStoreScreens(MenuBuild& m);     // Store, ShopMenu, InventoryScreen, InventoryQuantity
void buildRewardScreens(MenuBuild& m);    // Rewarded_Videos, BoxReward, BoxRewardRandomeMenu
void buildNotificationBox(MenuBuild& m);

}  // namespace scenes::menu
