// Settings (sound, music, look sensitivity, master volume, full screen, captions, the threat cue,
// the assist, the store and social pages, and the two store buttons behind their confirmations),
// the controls screen (a key and a gamepad button per action, and the switches of play) and the
// quit panel.
#include <string>

#include "engine/config/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/AccessSettings.h"
#include "game/menu/ControlsSettings.h"
#include "game/menu/DesktopSettings.h"
#include "game/menu/MenuController.h"
#include "scenes/menu/MenuScreens.h"
#include "scenes/menu/MenuStyle.h"

namespace scenes::menu {

using namespace kit::ui;
using engine::Ref;
using engine::TextAlign;

namespace {

// Lays one settings line on the card, 170 left of its centre, with y counted downward from the top
// edge as a negative number. The pill itself ignores the pointer, and the returned object is the
// parent for whatever control the caller puts at its right end.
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
    // Registered like the other screens, which lets Cancel and the operations below hide it by
    // name.
    m.controller.allScreens.emplace_back(screen);
    label(m.scene, name + "_text", &card, kCentre, {0, 40}, {600, 110}, question, 26, colors::ink);
    engine::Button& ok = pillButton(m.scene, name + "_yes", &card, kBottom, {-150, 64}, {250, 72}, yes, colors::red, "check");
    // The operations are bound in list order and that order is part of their meaning, since a
    // later one may rely on what an earlier one did. An empty argument makes onMenu bind the
    // operation without one.
    for (const auto& [op, arg] : operations) onMenu(ok, m.controllerObject, op, arg);
    onMenu(pillButton(m.scene, name + "_no", &card, kBottom, {150, 64}, {250, 72}, "Cancel", colors::slot, "close"),
           m.controllerObject, "Hide_A_Screen", name);
}

// Finds the Text below a button, with true so that an inactive one counts too. The result is
// dereferenced unchecked, so pass only a button that has a text under it, such as one from
// pillButton, which has its Text even when made with an empty caption.
engine::Text& captionOf(engine::Button& b) { return *b.gameObject().getComponentInChildren<engine::Text>(true); }

// The controls: per action a row with its caption, its keys and its gamepad button on the left;
// the switches of play, the size of the on-screen buttons, what the last change did and a
// button back to the defaults on the right.
void buildControlsScreen(MenuBuild& m) {
    Scene& s = m.scene;
    GameObject* screen = nullptr;
    GameObject& card = screenCard(s, "ControlsScreen", &m.canvas, {1200, 640}, "Controls", &screen);
    m.controller.allScreens.emplace_back(screen);
    onMenu(closeButton(s, "Controls_close", card), m.controllerObject, "Hide_A_Screen", "ControlsScreen");
    // ControlsSettings lives on the screen object itself, so the buttons below bind to *screen and
    // not to the menu controller.
    auto& controls = screen->addComponent<game::ControlsSettings>();

    label(s, "Controls_keys_header", &card, kTopLeft, {400, -78}, {220, 30}, "Key", 22, colors::muted);
    label(s, "Controls_pad_header", &card, kTopLeft, {600, -78}, {150, 30}, "Gamepad", 22, colors::muted);
    // The first row starts just below the headers at -78. Each action moves y down by 46 for
    // buttons 42 high, which leaves 4 between them: the third row is at -114 - 2 * 46 = -206.
    float y = -114;
    // The rows follow the bindings of the current settings in number and order, so a new action
    // gets its row here without a change to this loop. The card's height is fixed, though, and
    // limits how many fit.
    for (const engine::ActionBinding& a : engine::Settings::current().bindings.actions()) {
        // This string hides the row() helper inside the loop, so the helper cannot be called here;
        // the loop places its own captions and buttons.
        const std::string row = "Controls_" + a.name;
        label(s, row + "_caption", &card, kTopLeft, {160, y}, {260, 42}, a.caption, 24, colors::ink, TextAlign::Left);
        engine::Button& key = pillButton(s, row + "_key", &card, kTopLeft, {400, y}, {220, 42}, "", colors::slot);
        // The argument is the action's name, not its position, so reordering the actions does not
        // make a button change the wrong one.
        key.bind(*screen, "ControlsSettings", "Rebind_Key", {a.name});
        engine::Button& pad = pillButton(s, row + "_pad", &card, kTopLeft, {600, y}, {150, 42}, "", colors::slot);
        pad.bind(*screen, "ControlsSettings", "Rebind_Pad", {a.name});
        // actions, keyTexts and padTexts are filled together, so one index means the same action
        // in all three. Skipping a push for one action would put the later captions against the
        // wrong names.
        controls.actions.push_back(a.name);
        controls.keyTexts.emplace_back(&captionOf(key));
        controls.padTexts.emplace_back(&captionOf(pad));
        y -= 46;
    }

    // The switches of play: one line each.
    const std::pair<const char*, const char*> switches[] = {{"invert_look", "Inverted look"}, {"record_replays", "Record games"}};
    // The right column also runs downward, 68 per line: the two switches take -114 and -182, which
    // leaves sy at -250 for the button size row. A third switch would push that row and the
    // message down by another 68.
    float sy = -114;
    for (const auto& [name, caption] : switches) {
        const std::string row = std::string("Controls_") + name;
        GameObject& line = panel(s, row, &card, kTopRight, {-230, sy}, {380, 56}, colors::cardLight, "pill");
        line.getComponent<engine::Image>()->raycastTarget = false;
        label(s, row + "_caption", &line, kLeft, {120, 0}, {200, 50}, caption, 24, colors::ink, TextAlign::Left);
        // switchTexts, switches and switchIcons each gain one entry per pass and must stay in
        // step, as with the action lists.
        controls.switchTexts.emplace_back(
            &label(s, row + "_value", &line, kRight, {-100, 0}, {70, 50}, "", 22, colors::gold, TextAlign::Center, true));
        engine::Button& b = roundButton(s, row + "_button", &line, kRight, {-36, 0}, 50, "close", colors::slot);
        b.bind(*screen, "ControlsSettings", "Toggle", {name});
        controls.switches.emplace_back(name);
        // The icon is looked up by the name roundButton gives it, the button's name plus "_icon".
        // The result is used unchecked, so a change to the button's name has to be repeated in
        // this string.
        controls.switchIcons.emplace_back(b.gameObject().findChild(row + "_button_icon")->getComponent<engine::Image>());
        sy -= 68;
    }
    GameObject& touch = panel(s, "Controls_touch", &card, kTopRight, {-230, sy}, {380, 56}, colors::cardLight, "pill");
    touch.getComponent<engine::Image>()->raycastTarget = false;
    label(s, "Controls_touch_caption", &touch, kLeft, {100, 0}, {170, 50}, "Button size", 24, colors::ink, TextAlign::Left);
    // Down and up take no argument, since there is one size to change. The value between them is
    // handed to the component, which can then rewrite it.
    roundButton(s, "Controls_touch_down", &touch, kRight, {-156, 0}, 46, "minus", colors::slot)
        .bind(*screen, "ControlsSettings", "Touch_Down");
    controls.touchSizeText = engine::Ref<engine::Text>(
        &label(s, "Controls_touch_value", &touch, kRight, {-96, 0}, {70, 50}, "", 22, colors::gold, TextAlign::Center, true));
    roundButton(s, "Controls_touch_up", &touch, kRight, {-36, 0}, 46, "plus", colors::slot)
        .bind(*screen, "ControlsSettings", "Touch_Up");

    // Placed relative to where the switches ended: with sy at -250 the message is at -370. The
    // text given here is the opening instruction, and the component holds the label to replace it.
    controls.messageText = engine::Ref<engine::Text>(&label(s, "Controls_message", &card, kTopRight, {-230, sy - 120},
                                                           {400, 150}, "Press a key or a button to change it", 24,
                                                           colors::gold));
    pillButton(s, "Controls_defaults", &card, kBottomRight, {-230, 56}, {300, 62}, "Defaults", colors::red, "restart")
        .bind(*screen, "ControlsSettings", "Defaults");
}

}  // namespace

// Builds the settings card, the controls screen, two confirmations and the quit panel. Work is
// split by target: sound, music, pages and screen changes go to the menu controller, while
// DesktopSettings and AccessSettings sit on the settings screen and are bound directly. The
// overlays are made after the settings card, so they come later in the canvas's children than the
// screen they open from.
void buildSettingScreens(MenuBuild& m) {
    Scene& s = m.scene;
    game::MenuController& c = m.controller;

    GameObject* settings = nullptr;
    GameObject& card = screenCard(s, "SettingScreen", &m.canvas, {1000, 612}, "Settings", &settings);
    c.allScreens.emplace_back(settings);
    onMenu(closeButton(s, "Settings_close", card), m.controllerObject, "Hide_A_Screen", "SettingScreen");
    auto& desktop = settings->addComponent<game::DesktopSettings>();

    // Six rows fill the left column from -110 to -460 in steps of 70. With a height of 58 that
    // leaves 12 between neighbours.
    GameObject& sound = row(s, card, "Settings_sound", -110, "Sound");
    engine::Button& soundButton = roundButton(s, "Sound_button", &sound, kRight, {-40, 0}, 56, "sound_on", colors::green);
    onMenu(soundButton, m.controllerObject, "Sound_BtnClicked");
    // Despite its name soundBtn holds the icon's image, not the button, so a change of sprite
    // touches the glyph and leaves the round background alone. musicBtn works the same way.
    c.soundBtn = Ref<engine::Image>(soundButton.gameObject().findChild("Sound_button_icon")->getComponent<engine::Image>());
    GameObject& music = row(s, card, "Settings_music", -180, "Music");
    engine::Button& musicButton = roundButton(s, "Music_button", &music, kRight, {-40, 0}, 56, "music_on", colors::green);
    onMenu(musicButton, m.controllerObject, "Music_BtnClicked");
    c.musicBtn = Ref<engine::Image>(musicButton.gameObject().findChild("Music_button_icon")->getComponent<engine::Image>());

    // Makes a row with minus, value and plus, 65 apart at -170, -105 and -40 from the right edge.
    // The value starts blank and its label is returned as a pointer for the caller to store; down
    // and up are names of DesktopSettings operations.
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
    // The component gets the glyph inside the button; the button starts with the "close" glyph on
    // the neutral slot colour.
    desktop.fullscreenIcon =
        Ref<engine::Image>(fullButton.gameObject().findChild("Fullscreen_button_icon")->getComponent<engine::Image>());
    GameObject& controlsRow = row(s, card, "Settings_controls", -460, "Controls");
    // The target is bound by name, so this button can be wired before the ControlsScreen exists;
    // the next call makes it.
    onMenu(pillButton(s, "Controls_button", &controlsRow, kRight, {-90, 0}, {160, 50}, "Change", colors::blue),
           m.controllerObject, "Show_A_Screen_OnAnother", "ControlsScreen");
    buildControlsScreen(m);

    // Captions, the threat cue and the assist: one row of switches along the bottom.
    auto& access = settings->addComponent<game::AccessSettings>();
    // Makes one switch with an empty caption and returns the Text to be filled. The child's name,
    // the button's name plus "_caption", comes from pillButton and is used unchecked. At x = -330,
    // 0 and 330 the 300 wide buttons leave 30 between them.
    auto accessSwitch = [&](const std::string& name, float x, const char* operation) {
        engine::Button& b = pillButton(s, name, &card, kTop, {x, -546}, {300, 56}, "", colors::slot);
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
    // The three discs are centred under the wide buttons: -290, -190 and -90, with the middle one
    // on the same -190.
    for (int i = 0; i < 3; ++i) {
        GameObject& b = panel(s, std::string("Social_") + std::to_string(i + 1), &card, kTopRight,
                              {-290 + 100 * static_cast<float>(i), -215}, {76, 76}, colors::blue, "circle");
        label(s, std::string("Social_") + std::to_string(i + 1) + "_label", &b, kCentre, {0, 0}, {70, 70}, social[i], 34,
              colors::ink, TextAlign::Center, true);
        // The argument counts from 1, so the first disc sends "1" and the last "3".
        onMenu(b.addComponent<engine::Button>(), m.controllerObject, "OnclickSocial_networks", std::to_string(i + 1));
    }
    // This and the erase button change nothing themselves; they open a confirmation over the
    // settings, and the change is bound to the confirm button there.
    onMenu(pillButton(s, "TempCash_button", &card, kTopRight, {-190, -330}, {300, 62}, "Cash to 1000", colors::slot, "coin"),
           m.controllerObject, "Show_A_Screen_OnAnother", "TempCashConfirm");
    onMenu(pillButton(s, "Erase_button", &card, kTopRight, {-190, -410}, {300, 62}, "Erase all", colors::red, "close"),
           m.controllerObject, "Show_A_Screen_OnAnother", "EraseConfirm");

    // The cash is set first, then the question hides itself, which brings the settings back into
    // view.
    confirmation(m, "TempCashConfirm", "Cash", "Set your cash to exactly 1000?\nIt replaces what you have now.", "Set",
                 {{"Set_Temp_Cash", ""}, {"Hide_A_Screen", "TempCashConfirm"}});
    // The delete comes before Load_Level so that the level is loaded after the saved state is
    // gone. Nothing hides this screen, because the load is the last step.
    confirmation(m, "EraseConfirm", "Erase all",
                 "Erase your profile, cash, items, tools\nand every day you have played?\nThis cannot be undone.", "Erase",
                 {{"Player_Prefs_DeleteAll", ""}, {"Load_Level", "0"}});

    // ---- quit ----
    GameObject* quit = nullptr;
    GameObject& qc = screenCard(s, "Quit_panel", &m.canvas, {640, 340}, "Quit", &quit);
    c.allScreens.emplace_back(quit);
    // The quit panel is held twice: in allScreens with the others and in its own field, so the
    // controller can reach it without a search by name.
    c.Quit_panel = Ref<GameObject>(quit);
    label(s, "Quit_text", &qc, kCentre, {0, 36}, {560, 80}, "Leave the neighbourhood? Your progress is saved.", 28, colors::ink);
    onMenu(pillButton(s, "Quit_yes", &qc, kBottom, {-140, 64}, {230, 72}, "Quit", colors::red, "check"), m.controllerObject,
           "OnclickYesButton");
    // Staying has an operation of its own instead of Hide_A_Screen, and the card has no close
    // button, so both ways out pass through the controller's quit handlers.
    onMenu(pillButton(s, "Quit_no", &qc, kBottom, {140, 64}, {230, 72}, "Stay", colors::green, "close"), m.controllerObject,
           "OnclickNoButton");
}

}  // namespace scenes::menu
