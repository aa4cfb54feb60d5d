// The main screen: the profile chip, the standing chips, the game's name, continue with its day
// line, new game, levels and the practice house; store, rewards, daily reward, settings and quit.
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/DailyRewardScript.h"
#include "game/menu/MenuController.h"
#include "scenes/menu/MenuScreens.h"
#include "scenes/menu/MenuStyle.h"
#include "scenes/practice/PracticeHouse.h"

namespace scenes::menu {

using namespace kit::ui;
using engine::Ref;
using engine::TextAlign;

namespace {

// Fixes the corner and the size of 96 for the buttons at the bottom left, so that callers give
// only what differs. Their x positions are 130 apart, which leaves 34 between neighbours.
engine::Button& sideButton(MenuBuild& m, GameObject& parent, const std::string& name, Vec2 at, const std::string& glyph,
                           Color color, const std::string& caption) {
    return roundButton(m.scene, name, &parent, kBottomLeft, at, 96, glyph, color, caption);
}

}  // namespace

void buildMainScreen(MenuBuild& m) {
    Scene& s = m.scene;
    game::MenuController& c = m.controller;
    GameObject& screen = filling(s, "main_screen", &m.canvas);
    // The controller gets the screen twice: by itself, and in allScreens with the other screens,
    // which their own builders add.
    c.Main_screen = Ref<GameObject>(&screen);
    c.allScreens.emplace_back(&screen);

    // Profile chip: avatar, name, rank badge and rank bar.
    GameObject& profile = panel(s, "Profile_button", &screen, kTopLeft, {200, -58}, {360, 92}, colors::chip, "pill");
    onMenu(profile.addComponent<engine::Button>(), m.controllerObject, "Show_Profile_screen");
    // A second handler on the same button, next to the one that shows the profile. Component and
    // method are given as strings, so the compiler will not notice if either is renamed.
    profile.getComponent<engine::Button>()->bind(m.controllerObject, "MenuController", "xp_fill_up_func");
    engine::Image& avatar = icon(s, "Profile_avatar", &profile, kLeft, {46, 0}, {80, 80}, "avatar0", colors::ink);
    // This list and those for the name, rank, cash, experience, items and houses are shared with
    // the profile card, which adds its own entries in buildProfileScreens. A figure shown in both
    // places therefore has two entries, this screen's first.
    c.mainMenuAvatarDisplay.emplace_back(&avatar);
    c.mainMenuName.emplace_back(&label(s, "Profile_name", &profile, kLeft, {190, 14}, {200, 36}, "", 26, colors::ink,
                                       TextAlign::Left, true));
    GameObject& barBack = panel(s, "Rank_bar_back", &profile, kLeft, {190, -20}, {200, 16}, colors::slot, "pill");
    // Takes the bar's background out of pointer hits, as it lies on top of the profile button and
    // is only decoration.
    barBack.getComponent<engine::Image>()->raycastTarget = false;
    GameObject& bar = filling(s, "Rank_bar", &barBack);
    c.rankBar = Ref<engine::Image>(&imageOn(bar, "pill", colors::gold, false));
    engine::Image& star = icon(s, "Rank_badge", &profile, kRight, {-34, 0}, {62, 62}, "star", colors::ink);
    // The rank number is a child of the star, so it moves with the badge.
    c.rankText.emplace_back(&label(s, "Rank_text", &star.gameObject(), kCentre, {0, -3}, {50, 30}, "1", 20,
                                   Color::rgb(0x5a3b00), TextAlign::Center, true));

    // Standing chips, top right.
    c.cashes.emplace_back(&chip(s, "Cash_chip", &screen, kTopRight, {-110, -50}, {190, 58}, "coin", colors::ink));
    c.xpTexts.emplace_back(&chip(s, "XP_chip", &screen, kTopRight, {-310, -50}, {190, 58}, "star", colors::ink));
    c.totalItemsCollected.emplace_back(&chip(s, "Items_chip", &screen, kTopRight, {-510, -50}, {190, 58}, "case", colors::gold));
    c.robbedHouses.emplace_back(&chip(s, "Houses_chip", &screen, kTopRight, {-710, -50}, {190, 58}, "home", colors::orange));

    // The game's name.
    label(s, "Title", &screen, kLeft, {250, 150}, {460, 120}, "TIPTOE", 104, colors::gold, TextAlign::Center, true);
    label(s, "Subtitle", &screen, kLeft, {250, 72}, {460, 40}, "Sneak in. Take it. Get out.", 26, colors::ink);

    // Continue, new game, levels, practice.
    GameObject& cont = panel(s, "Continue_button", &screen, kRight, {-250, 150}, {440, 120}, colors::green, "pill");
    cont.addComponent<engine::Button>();
    onMenu(*cont.getComponent<engine::Button>(), m.controllerObject, "ContinueBtnClicked");
    // The controller holds the whole button as an object, and its two lines of text separately, so
    // that each can be changed alone. The day line starts empty.
    c.continue_btn = Ref<GameObject>(&cont);
    c.continue_text = Ref<engine::Text>(&label(s, "Continue_caption", &cont, kCentre, {0, 18}, {400, 54}, "Continue", 44,
                                               colors::ink, TextAlign::Center, true));
    c.day_num_continue_btn = Ref<engine::Text>(&label(s, "Continue_day", &cont, kCentre, {0, -30}, {400, 34}, "", 26,
                                                      colors::ink, TextAlign::Center, true));
    onMenu(pillButton(s, "NewGame_button", &screen, kRight, {-250, 30}, {440, 86}, "New Game", colors::orange, "restart"),
           m.controllerObject, "Show_NewGameConfirmationMenu");
    onMenu(pillButton(s, "Levels_button", &screen, kRight, {-250, -70}, {440, 86}, "Levels", colors::blue, "list"),
           m.controllerObject, "OnclickStartButton");
    engine::Button& practice =
        pillButton(s, "Practice_button", &screen, kRight, {-250, -160}, {440, 70}, "Practice house", colors::purple, "walk");
    // Goes straight to the engine instead of through the controller. The scene's index is looked
    // up by name at the click, so the order of scenes can change freely; if no scene has that
    // name, the click does nothing.
    practice.bind([] {
        engine::Engine& e = engine::Engine::get();
        if (auto index = e.indexOfScene(PracticeHouse::kName)) e.loadScene(*index);
    });

    // Store, rewards and the daily reward, bottom left; settings and quit, bottom right.
    onMenu(sideButton(m, screen, "Store_button", {80, 90}, "cart", colors::orange, "Store"), m.controllerObject,
           "Show_StoreScreen");
    onMenu(sideButton(m, screen, "Rewards_button", {210, 90}, "video", colors::purple, "Rewards"), m.controllerObject,
           "Show_Reward_VideoScreen");
    engine::Button& daily = sideButton(m, screen, "Daily_reward", {340, 90}, "gift", colors::red, "Claim Now");
    // The button's parts are found by its name plus "_icon" and, further down, "_caption". Both
    // results are used without a null test, so a new name for the button must be carried into
    // these strings.
    daily.gameObject().findChild("Daily_reward_icon")->getComponent<engine::Image>()->sprite = "gift";
    auto& pulse = daily.gameObject().addComponent<engine::Animator>();
    // Idle is the entry state and no transitions are declared, so this graph has no path of its
    // own into the other state. That state's name comes from DailyRewardScript's constant, which
    // keeps the two in agreement.
    pulse.setController(engine::AnimatorControllerBuilder("Daily reward button")
                            .state("Idle")
                            .state(game::DailyRewardScript::kAnimationState, 1.5f, false)
                            .entry("Idle")
                            .build());
    // The script lives on the controller's object, not on the button, and the two binds below name
    // that object as their target. The button's caption doubles as the script's timer text.
    auto& dailyScript = m.controllerObject.addComponent<game::DailyRewardScript>();
    dailyScript.Reward_Btn = Ref<engine::Button>(&daily);
    dailyScript.timer = Ref<engine::Text>(daily.gameObject().findChild("Daily_reward_caption")->getComponent<engine::Text>());
    // One click has two handlers: the timer's is bound first and the reward box's second.
    daily.bind(m.controllerObject, "DailyRewardScript", "Start_Timer");
    daily.bind(m.controllerObject, "DailyRewardScript", "Show_Reward_Box");

    onMenu(roundButton(s, "Settings_button", &screen, kBottomRight, {-80, 90}, 86, "gear", colors::slot, "Settings"),
           m.controllerObject, "Show_Setting_screen");
    onMenu(roundButton(s, "Quit_button", &screen, kBottomRight, {-200, 90}, 86, "close", colors::red, "Quit"),
           m.controllerObject, "OnclickExitButton");
}

}  // namespace scenes::menu
