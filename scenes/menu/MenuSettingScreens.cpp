// Settings (sound, music, look sensitivity, master volume, full screen, captions, the threat cue,
// the assist, the store and social pages, and the two store buttons behind their confirmations)
// and the quit panel.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/AccessSettings.h"
#include "game/menu/DesktopSettings.h"
#include "game/menu/MenuController.h"
#include "scenes/menu/MenuScreens.h"
#include "scenes/menu/MenuStyle.h"

namespace scenes::menu {

using namespace kit::ui;
using engine::Ref;
using engine::TextAlign;

namespace {

GameObject& row(Scene& s, GameObject& card, const std::string& name, float y, const std::string& caption) {
    GameObject& line = panel(s, name, &card, kTop, {-170, y}, {500, 58}, colors::cardLight, "pill");
    line.getComponent<engine::Image>()->raycastTarget = false;
    label(s, name + "_caption", &line, kLeft, {150, 0}, {260, 50}, caption, 26, colors::ink, TextAlign::Left);
    return line;
}

// A confirmation: a question, a confirm button running `operations` of the menu in order, cancel.
void confirmation(MenuBuild& m, const std::string& name, const std::string& title, const std::string& question,
                  const std::string& yes, std::initializer_list<std::pair<const char*, const char*>> operations) {
    GameObject* screen = nullptr;
    GameObject& card = screenCard(m.scene, name, &m.canvas, {680, 360}, title, &screen);
    m.controller.allScreens.emplace_back(screen);
    label(m.scene, name + "_text", &card, kCentre, {0, 40}, {600, 110}, question, 26, colors::ink);
    engine::Button& ok = pillButton(m.scene, name + "_yes", &card, kBottom, {-150, 64}, {250, 72}, yes, colors::red, "check");
    for (const auto& [op, arg] : operations) onMenu(ok, m.controllerObject, op, arg);
    onMenu(pillButton(m.scene, name + "_no", &card, kBottom, {150, 64}, {250, 72}, "Cancel", colors::slot, "close"),
           m.controllerObject, "Hide_A_Screen", name);
}

}  // namespace

void buildSettingScreens(MenuBuild& m) {
    Scene& s = m.scene;
    game::MenuController& c = m.controller;

    GameObject* settings = nullptr;
    GameObject& card = screenCard(s, "SettingScreen", &m.canvas, {1000, 570}, "Settings", &settings);
    c.allScreens.emplace_back(settings);
    onMenu(closeButton(s, "Settings_close", card), m.controllerObject, "Hide_A_Screen", "SettingScreen");
    auto& desktop = settings->addComponent<game::DesktopSettings>();

    GameObject& sound = row(s, card, "Settings_sound", -110, "Sound");
    engine::Button& soundButton = roundButton(s, "Sound_button", &sound, kRight, {-40, 0}, 56, "sound_on", colors::green);
    onMenu(soundButton, m.controllerObject, "Sound_BtnClicked");
    c.soundBtn = Ref<engine::Image>(soundButton.gameObject().findChild("Sound_button_icon")->getComponent<engine::Image>());
    GameObject& music = row(s, card, "Settings_music", -180, "Music");
    engine::Button& musicButton = roundButton(s, "Music_button", &music, kRight, {-40, 0}, 56, "music_on", colors::green);
    onMenu(musicButton, m.controllerObject, "Music_BtnClicked");
    c.musicBtn = Ref<engine::Image>(musicButton.gameObject().findChild("Music_button_icon")->getComponent<engine::Image>());

    auto stepper = [&](const std::string& name, float y, const std::string& caption, const char* down, const char* up) {
        GameObject& line = row(s, card, name, y, caption);
        roundButton(s, name + "_down", &line, kRight, {-170, 0}, 50, "minus", colors::slot)
            .bind(*settings, "DesktopSettings", down);
        roundButton(s, name + "_up", &line, kRight, {-40, 0}, 50, "plus", colors::slot).bind(*settings, "DesktopSettings", up);
        return &label(s, name + "_value", &line, kRight, {-105, 0}, {80, 50}, "", 24, colors::gold, TextAlign::Center, true);
    };
    desktop.sensitivityText = Ref<engine::Text>(stepper("Settings_look", -250, "Look speed", "Sensitivity_Down", "Sensitivity_Up"));
    desktop.volumeText = Ref<engine::Text>(stepper("Settings_volume", -320, "Volume", "Volume_Down", "Volume_Up"));
    GameObject& full = row(s, card, "Settings_fullscreen", -390, "Full screen");
    engine::Button& fullButton = roundButton(s, "Fullscreen_button", &full, kRight, {-40, 0}, 56, "close", colors::slot);
    fullButton.bind(*settings, "DesktopSettings", "Fullscreen_Toggle");
    desktop.fullscreenIcon =
        Ref<engine::Image>(fullButton.gameObject().findChild("Fullscreen_button_icon")->getComponent<engine::Image>());

    // Captions, the threat cue and the assist: one row of switches along the bottom.
    auto& access = settings->addComponent<game::AccessSettings>();
    auto accessSwitch = [&](const std::string& name, float x, const char* operation) {
        engine::Button& b = pillButton(s, name, &card, kTop, {x, -488}, {300, 56}, "", colors::slot);
        b.bind(*settings, "AccessSettings", operation);
        return Ref<engine::Text>(b.gameObject().findChild(name + "_caption")->getComponent<engine::Text>());
    };
    access.captionsText = accessSwitch("Captions_button", -330, "Captions_Toggle");
    access.threatCueText = accessSwitch("ThreatCue_button", 0, "ThreatCue_Toggle");
    access.assistText = accessSwitch("Assist_button", 330, "Assist_Toggle");

    // Pages, and the two buttons that change the saved state, on the right.
    onMenu(pillButton(s, "RateUs_button", &card, kTopRight, {-190, -120}, {300, 66}, "Rate us", colors::green, "star"),
           m.controllerObject, "OnclickRateUs");
    const char* social[] = {"f", "t", "ig"};
    for (int i = 0; i < 3; ++i) {
        GameObject& b = panel(s, std::string("Social_") + std::to_string(i + 1), &card, kTopRight,
                              {-290 + 100 * static_cast<float>(i), -215}, {76, 76}, colors::blue, "circle");
        label(s, std::string("Social_") + std::to_string(i + 1) + "_label", &b, kCentre, {0, 0}, {70, 70}, social[i], 34,
              colors::ink, TextAlign::Center, true);
        onMenu(b.addComponent<engine::Button>(), m.controllerObject, "OnclickSocial_networks", std::to_string(i + 1));
    }
    onMenu(pillButton(s, "TempCash_button", &card, kTopRight, {-190, -330}, {300, 62}, "Cash to 1000", colors::slot, "coin"),
           m.controllerObject, "Show_A_Screen_OnAnother", "TempCashConfirm");
    onMenu(pillButton(s, "Erase_button", &card, kTopRight, {-190, -410}, {300, 62}, "Erase all", colors::red, "close"),
           m.controllerObject, "Show_A_Screen_OnAnother", "EraseConfirm");

    confirmation(m, "TempCashConfirm", "Cash", "Set your cash to exactly 1000?\nIt replaces what you have now.", "Set",
                 {{"Set_Temp_Cash", ""}, {"Hide_A_Screen", "TempCashConfirm"}});
    confirmation(m, "EraseConfirm", "Erase all",
                 "Erase your profile, cash, items, tools\nand every day you have played?\nThis cannot be undone.", "Erase",
                 {{"Player_Prefs_DeleteAll", ""}, {"Load_Level", "0"}});

    // ---- quit ----
    GameObject* quit = nullptr;
    GameObject& qc = screenCard(s, "Quit_panel", &m.canvas, {640, 340}, "Quit", &quit);
    c.allScreens.emplace_back(quit);
    c.Quit_panel = Ref<GameObject>(quit);
    label(s, "Quit_text", &qc, kCentre, {0, 36}, {560, 80}, "Leave the neighbourhood? Your progress is saved.", 28, colors::ink);
    onMenu(pillButton(s, "Quit_yes", &qc, kBottom, {-140, 64}, {230, 72}, "Quit", colors::red, "check"), m.controllerObject,
           "OnclickYesButton");
    onMenu(pillButton(s, "Quit_no", &qc, kBottom, {140, 64}, {230, 72}, "Stay", colors::green, "close"), m.controllerObject,
           "OnclickNoButton");
}

}  // namespace scenes::menu
