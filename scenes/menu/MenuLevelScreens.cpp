// The levels screen (one slot per day with its lock, and the play button), the loading screen
// with its bar and percentage, and the new-game confirmation.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/LoadingImage.h"
#include "game/menu/MenuController.h"
#include "game/state/Progress.h"
#include "scenes/menu/MenuScreens.h"
#include "scenes/menu/MenuStyle.h"

namespace scenes::menu {

using namespace kit::ui;
using engine::Ref;
using engine::TextAlign;

namespace {
// The slots are laid out five to a row, so 15 days fill three rows; a larger count adds rows
// downwards, towards the play button.
constexpr int kDays = 15;
}

void buildLevelScreens(MenuBuild& m) {
    Scene& s = m.scene;
    game::MenuController& c = m.controller;

    // ---- levels ----
    GameObject* levels = nullptr;
    // screenCard returns the card that holds the contents and gives the whole screen back through
    // `levels`. The controller gets the screen, not the card, so that showing or hiding it covers
    // both.
    GameObject& card = screenCard(s, "LevelsScreen", &m.canvas, {1040, 580}, "Choose a day", &levels);
    c.allScreens.emplace_back(levels);
    c.Levels_screen = Ref<GameObject>(levels);
    onMenu(roundButton(s, "Levels_back", &card, kTopLeft, {14, -14}, 62, "back", colors::slot), m.controllerObject,
           "OnclickBackButton");
    // Made before the slots because each slot's handler needs the play button's caption.
    engine::Button& play =
        pillButton(s, "Levels_play", &card, kBottom, {0, 56}, {340, 76}, "Play", colors::green, "play");
    onMenu(play, m.controllerObject, "OnclickNextButton");
    c.Next_button = Ref<engine::Button>(&play);
    // The caption is found by the button's name plus "_caption", and the result is used without a
    // null test, so renaming the button means changing this string too.
    engine::Text* playCaption = play.gameObject().findChild("Levels_play_caption")->getComponent<engine::Text>();
    // Starts hidden; the controller holds it as Next_button.
    play.gameObject().setActive(false);
    for (int i = 0; i < kDays; ++i) {
        // Day 8 has i = 7, so col = 2 and row = 1, which puts its slot at x = -360 + 360 = 0 and y
        // = -150 - 120 = -270.
        const int col = i % 5, row = i / 5;
        const int day = i + 1;
        const std::string name = "Level_slot_" + std::to_string(day);
        GameObject& slot = panel(s, name, &card, kTop, {-360 + 180 * static_cast<float>(col), -150 - 120 * static_cast<float>(row)},
                                 {150, 100}, colors::blue, "rounded");
        label(s, name + "_day", &slot, kCentre, {0, 16}, {140, 30}, "Day", 22, colors::ink);
        label(s, name + "_number", &slot, kCentre, {0, -16}, {140, 44}, std::to_string(day), 40, colors::ink,
              TextAlign::Center, true);
        auto& b = slot.addComponent<engine::Button>();
        onMenu(b, m.controllerObject, "OnclickLevelsButton", std::to_string(day));
        // A second handler beside the controller's: it writes the chosen day on the play button.
        // The day and the reference are captured by value because the click comes long after this
        // loop has ended, and the reference is tested in case the text is gone by then.
        b.bind([t = Ref<engine::Text>(playCaption), day] {
            if (t) t->text = "Play " + game::Progress::dayText(day);
        });
        // Each pass adds one button here and one lock image below, so the same index in both lists
        // means the same day: index 0 is day 1.
        c.Levels_buttons.emplace_back(&b);
        GameObject& lock = filling(s, name + "_lock", &slot);
        auto& lockImage = imageOn(lock, "rounded", Color::rgb(0x0b0f18, 0.55f), false);
        icon(s, name + "_lock_icon", &lock, kTopRight, {-22, -22}, {34, 34}, "lock", colors::gold);
        c.Locked_Textures.emplace_back(&lockImage);
    }

    // ---- loading ----
    GameObject& loading = shade(s, "Loading_screen", &m.canvas, Color::rgb(0x0b1024, 0.98f));
    c.allScreens.emplace_back(&loading);
    c.Loading_screen = Ref<GameObject>(&loading);
    label(s, "Loading_title", &loading, kCentre, {0, 120}, {900, 110}, "TIPTOE", 96, colors::gold, TextAlign::Center, true);
    label(s, "Loading_tip", &loading, kCentre, {0, 20}, {900, 40}, "Tip: walk, don't run, when he is near.", 26, colors::muted);
    GameObject& back = panel(s, "Loading_bar_back", &loading, kCentre, {0, -80}, {720, 36}, colors::slot, "pill");
    back.getComponent<engine::Image>()->raycastTarget = false;
    GameObject& fill = filling(s, "Loading_bar", &back);
    auto& fillImage = imageOn(fill, "pill", colors::green, false);
    // Starts empty to agree with the "0%" label.
    fillImage.fillAmount = 0;
    // The loader sits on the same object as the bar's image and is given the percentage label as a
    // reference.
    auto& loader = fill.addComponent<game::LoadingImage>();
    loader.percentText = Ref<engine::Text>(&label(s, "Loading_percent", &loading, kCentre, {0, -140}, {300, 50}, "0%", 34,
                                                  colors::ink, TextAlign::Center, true));
    c.Filling_object = Ref<engine::Image>(&fillImage);
    loading.setActive(false);

    // ---- new game confirmation ----
    GameObject* confirm = nullptr;
    GameObject& cc = screenCard(s, "NewGameConfirmationMenu", &m.canvas, {700, 380}, "New game", &confirm);
    c.allScreens.emplace_back(confirm);
    label(s, "NewGame_text", &cc, kCentre, {0, 40}, {620, 120},
          "Start again from Day # 1?\nHouses robbed go back to 0. Cash, items,\ntools and open days stay.", 26, colors::ink);
    onMenu(pillButton(s, "NewGame_yes", &cc, kBottom, {-150, 70}, {240, 72}, "Start", colors::green, "check"),
           m.controllerObject, "NewGameBtnClicked");
    // The last argument is the name given to screenCard above; the two strings must stay the same.
    onMenu(pillButton(s, "NewGame_no", &cc, kBottom, {150, 70}, {240, 72}, "Cancel", colors::slot, "close"),
           m.controllerObject, "Hide_A_Screen", "NewGameConfirmationMenu");
}

}  // namespace scenes::menu
