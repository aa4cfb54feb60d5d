/*
 * Builds the whole in-game interface in one pass: a canvas with the play panel, the pause,
 * objective and help screens, the views at the end of a day and the message popups. Small local
 * helpers put together the repeated shapes; build() places them, switches off those that start
 * hidden and records in the returned Hud what other code needs to show, fill or listen to. The
 * canvas also carries the GamePlay_UiController, which gets its references at the very end, once
 * the objects exist. The order of creation matters, as later children of the canvas lie over
 * earlier ones.
 */
#include "scenes/kit/Hud.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/config/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/levels/FailCause.h"
#include "game/levels/Mission_objective.h"
#include "game/player/GamePlay_UiController.h"
#include "scenes/kit/DoorAnimations.h"
#include "scenes/kit/Palette.h"
#include "scenes/kit/Ui.h"

namespace scenes::kit {

using engine::Color;
using engine::GameObject;
using engine::TextAlign;
using engine::Vec2;
using namespace ui;

namespace {

// Colours by role: dark for pause, objective and run, kAction for what the look probes offer and
// for throwing, kOffer for the offer zones, kTool for tools. Two buttons depart from this on
// purpose of their own call: ENTER is green and TIE UP is red.
const Color kButtonDark = Color::rgb(0x2b3442, 0.92f);
const Color kAction = palette::uiAccent;
const Color kOffer = palette::uiGreen;
const Color kTool = palette::uiBlue;

// Slots of the action buttons, bottom right: what the probes offer, what the offer zones offer,
// and the drop. The controls that stay on screen keep to the edges, small and see-through until
// touched, so they cover as little of the house as they can.
const Vec2 kSlotProbe{-112, 122};
// Lies 170 units above kSlotProbe, more than the 128 of the probe buttons and the 112 of the
// offers, so one button in each slot can be on show without touching.
const Vec2 kSlotOffer{-112, 292};
const Vec2 kSlotDrop{-262, 84};
// Size before the player's scale. Neighbours at the top right lie at least 76 units apart, which
// leaves 12 between buttons of 64.
constexpr float kEdgeButton = 64.0f;
constexpr float kRestingOpacity = 0.6f;

// Returns the button it was given, so it can wrap the creating call while the result is still
// stored in the Hud.
engine::Button& hidden(engine::Button& b) {
    b.gameObject().setActive(false);
    return b;
}

// A dark lock overlay over a round button (shown while its tool is not owned).
GameObject& lockOverlay(engine::Scene& s, const std::string& name, GameObject& button) {
    // A child that fills the button, so it follows the button's size and place. No Button is added
    // here; build() gives one to each lock so that it can answer a tap.
    GameObject& g = filling(s, name, &button);
    imageOn(g, "circle", Color::rgb(0x11151b, 0.7f), false);
    icon(s, name + "_icon", &g, kCentre, {0, 0}, {38, 38}, "lock", palette::white);
    return g;
}

// A screen: a shade over everything and a card in the middle, switched off.
GameObject& screen(engine::Scene& s, const std::string& name, GameObject* parent, Vec2 cardSize, Color cardColor,
                   GameObject** card) {
    // The shade is returned and is the object to switch on and off; the card comes back through
    // the pointer and is the parent for the contents.
    GameObject& g = shade(s, name, parent, palette::uiShade);
    *card = &panel(s, name + "_card", &g, kCentre, {0, 0}, cardSize, cardColor);
    return g;
}

engine::Text& counter(engine::Scene& s, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size,
                      const std::string& glyph, Color glyphColor, const std::string& text) {
    GameObject& pill = panel(s, name, parent, anchor, position, size, palette::uiDark, "pill");
    pill.getComponent<engine::Image>()->raycastTarget = false;
    // The measures follow from the height: at 250 by 60 the icon is 37.2 wide and sits 33 from the
    // left edge, and the text below is 190 wide, moved 18 to the right, at font size 30.
    icon(s, name + "_icon", &pill, {0, 0.5f}, {size.y * 0.55f, 0}, {size.y * 0.62f, size.y * 0.62f}, glyph, glyphColor);
    // The text is returned, not the pill, so hiding a whole counter means going to the text's
    // parent.
    return label(s, name + "_text", &pill, kCentre, {size.y * 0.3f, 0}, {size.x - size.y, size.y}, text,
                 static_cast<int>(size.y * 0.5f), palette::white, TextAlign::Center, true);
}

}  // namespace

// Creates everything in s and returns pointers to it, so the returned Hud is good only while those
// objects exist. The objective text is used on both objective screens.
Hud Hud::build(engine::Scene& s, const std::string& objective) {
    Hud h;
    // The player's choice of button size scales the buttons in play and their places from the
    // edges, so bigger ones do not overlap.
    const float k = engine::Settings::current().touchButtonSize;
    // With a scale of 1.5 the edge buttons grow from 64 to 96 and at(-48, -46) gives (-72, -69),
    // so the gaps grow by the same factor. The joystick, the counters and the menu screens keep
    // their fixed sizes.
    const float edge = kEdgeButton * k;
    const auto at = [k](float x, float y) { return Vec2{x, y} * k; };
    const Vec2 slotProbe = kSlotProbe * k, slotOffer = kSlotOffer * k, slotDrop = kSlotDrop * k;
    GameObject& canvas = s.createObject("HUD");
    canvas.addComponent<engine::Canvas>();
    h.canvas = &canvas;
    auto& clicks = canvas.addComponent<engine::AudioSource>();
    clicks.clip = engine::AudioLibrary::get("button_click");
    auto& ui = canvas.addComponent<game::GamePlay_UiController>();
    ui.sound_source = clicks;
    ui.button_sound = engine::AudioLibrary::get("button_click");
    h.controller = &ui;

    // ---- the play panel ------------------------------------------------------------------
    GameObject& play = filling(s, "Play_panel", &canvas);
    h.playPanel = &play;
    GameObject& night = shade(s, "Night_vision_effect", &play, Color::rgb(0x3cff6a, 0.18f));
    // The tint covers the whole panel; as a raycast target it would catch drags and taps meant for
    // the game.
    night.getComponent<engine::Image>()->raycastTarget = false;
    night.setActive(false);
    h.nightVisionEffect = &night;

    // The aiming dot: white in a dark ring, so it shows on pale walls and in dark rooms alike.
    GameObject& cross = element(s, "Crosshair", &play, kCentre, {0, 0}, {16, 16});
    imageOn(cross, "circle", Color::rgb(0x11151b, 0.8f), false);
    icon(s, "Crosshair_dot", &cross, kCentre, {0, 0}, {9, 9}, "circle", Color::rgb(0xffffff, 0.95f));
    // Starts hidden and joins shownOnClose, which goes to the controller at the end of build() as
    // the things to show with the close button.
    cross.setActive(false);
    h.shownOnClose.push_back(&cross);

    GameObject& rig = filling(s, "Third_Person_Controller", &play);
    h.movementRig = &rig;
    GameObject& stick = element(s, "Joystick", &rig, kBottomLeft, {150, 150}, {220, 220});
    h.joystick = &stick.addComponent<engine::Joystick>();
    h.joystick->forwardSpeed = 2.0f;
    // Only the stick is switched off, not the rig around it. It is not in shownOnClose; the
    // controller gets it separately, as Joistick.
    stick.setActive(false);

    // Counters along the top.
    h.cashCounter = &counter(s, "Cash_counter", &play, kTopLeft, {150, -48}, {250, 60}, "coin", palette::white, "0");
    // The mark on the cash counter once the day's target is reached.
    GameObject& reached = panel(s, "Cash_target_reached", h.cashCounter->gameObject().parent(), kRight, {28, 0}, {44, 44},
                                palette::uiGreen, "circle");
    // The mark hangs on the counter's pill, reached as the parent of the counter's text, so it
    // moves and hides with the counter.
    reached.getComponent<engine::Image>()->raycastTarget = false;
    icon(s, "Cash_target_reached_icon", &reached, kCentre, {0, 0}, {26, 26}, "check", palette::white);
    reached.setActive(false);
    h.cashTarget = &reached;
    h.itemsCounter = &counter(s, "Items_counter", &play, kTopLeft, {130, -116}, {210, 52}, "case", palette::gold, "0");
    // The things still to throw out of the house: hidden until a day's throw counter shows it.
    h.throwsCounter = &counter(s, "Throws_counter", &play, kTopLeft, {130, -178}, {210, 52}, "drop", palette::gold, "0");
    // throwsCounter is the text, so its parent, the pill, is switched off; otherwise the pill and
    // its icon would stay on screen.
    h.throwsCounter->gameObject().parent()->setActive(false);
    GameObject& timer = panel(s, "Level_timer", &play, kTop, {0, -48}, {210, 62}, palette::uiDark, "pill");
    timer.getComponent<engine::Image>()->raycastTarget = false;
    icon(s, "Level_timer_icon", &timer, {0, 0.5f}, {34, 0}, {38, 38}, "clock", palette::white);
    h.timerText = &label(s, "Level_timer_text", &timer, kCentre, {16, 0}, {150, 62}, "00:00", 32, palette::white,
                         TextAlign::Center, true);
    // Sits on the pill, so icon and digits shake together. It is disabled from the start: the
    // timer stays still until something enables it.
    auto& shake = timer.addComponent<engine::Animator>();
    shake.setController(DoorAnimations::timerShake());
    shake.setEnabled(false);
    h.timerDisplay = &timer;
    GameObject& warning = panel(s, "Timer_warning", &play, kTop, {0, -112}, {190, 42}, palette::uiRed, "pill");
    warning.getComponent<engine::Image>()->raycastTarget = false;
    label(s, "Timer_warning_text", &warning, kCentre, {0, 0}, {180, 42}, "Hurry up!", 24, palette::white, TextAlign::Center, true);
    // The alarm belongs to the warning and is set to loop and to play on awake. As the warning is
    // switched off below, the sound goes with showing it.
    auto& alarm = warning.addComponent<engine::AudioSource>();
    alarm.clip = engine::AudioLibrary::get("warning");
    alarm.loop = true;
    alarm.playOnAwake = true;
    warning.setActive(false);
    h.timerWarning = &warning;
    // Left active with an empty text, so writing to it is enough to show it and clearing it hides
    // it; Clear_seconds works the same way.
    h.countdownText = &label(s, "Countdown_text", &play, kTop, {0, -170}, {200, 50}, "", 40, palette::butter,
                             TextAlign::Center, true);
    h.clearSeconds = &label(s, "Clear_seconds", &play, kTop, {0, -230}, {200, 56}, "", 44, palette::uiGreen,
                            TextAlign::Center, true);

    // The price label of the reach probe.
    GameObject& price = panel(s, "cashPriceText", &play, kCentre, {0, -120}, {260, 100}, palette::uiDark, "rounded");
    price.getComponent<engine::Image>()->raycastTarget = false;
    // The text sits on the panel itself, not on a child as in counter(), so the object handed out
    // as priceLabel and cashPriceText carries it directly.
    auto& priceText = price.addComponent<engine::Text>();
    priceText.fontSize = 30;
    priceText.color = palette::butter;
    priceText.bold = true;
    price.setActive(false);
    h.priceLabel = &price;

    // Pause and objective, top right.
    h.pause = &roundButton(s, "Pause_button", &play, kTopRight, at(-48, -46), edge, "pause", kButtonDark);
    h.objectiveButton = &roundButton(s, "Objective_button", &play, kTopRight, at(-124, -46), edge, "list", kButtonDark);

    // Tools on the right, with their lock overlays.
    h.switchWeapons = &roundButton(s, "switch_weapons_btn", &play, kTopRight, at(-48, -128), edge, "hand", kTool);
    // Relies on the icon being a child named after its button. If the button is renamed, this
    // string has to follow, or the child is not found; the same goes for Run_toggle_icon.
    h.weaponIcon = h.switchWeapons->gameObject().findChild("switch_weapons_btn_icon")->getComponent<engine::Image>();
    h.nightVision = &roundButton(s, "night_vision_btn", &play, kTopRight, at(-48, -204), edge, "binoculars", kTool);
    h.nightVisionLock = &lockOverlay(s, "Night_vision_lock", h.nightVision->gameObject());
    // Starts unpressable and covered by its lock, so unlocking the tool means dealing with both
    // the lock and this flag.
    h.nightVision->interactable = false;
    // The locks take a tap: it says which tool to get.
    h.nightVisionLock->addComponent<engine::Button>();
    h.switchWeaponsLock = &lockOverlay(s, "Switch_weapons_lock", h.switchWeapons->gameObject());
    h.switchWeaponsLock->addComponent<engine::Button>();
    h.runToggle = &roundButton(s, "Run_toggle", &play, kLeft, at(48, 20), edge, "walk", kButtonDark, "WALK");
    h.runIcon = h.runToggle->gameObject().findChild("Run_toggle_icon")->getComponent<engine::Image>();
    // The controls that stay on screen during play get the same treatment: see-through at rest,
    // hidden for now and listed in shownOnClose. With the crosshair that makes six entries.
    for (engine::Button* b : {h.pause, h.objectiveButton, h.switchWeapons, h.nightVision, h.runToggle}) {
        b->restingOpacity = kRestingOpacity;
        b->gameObject().setActive(false);
        h.shownOnClose.push_back(&b->gameObject());
    }

    // What the look probes offer.
    h.pick = &hidden(roundButton(s, "Pick_button", &play, kBottomRight, slotProbe, 128 * k, "hand", kAction, "TAKE"));
    // The probe buttons share one slot and would cover each other if two were on show, so whatever
    // switches one on has to keep the others off.
    h.openDoor = &hidden(roundButton(s, "open_button", &play, kBottomRight, slotProbe, 128 * k, "door", kAction, "OPEN"));
    h.openMain = &hidden(roundButton(s, "open_mainGateButton", &play, kBottomRight, slotProbe, 128 * k, "door", palette::uiGreen, "ENTER"));
    h.peek = &hidden(roundButton(s, "Peek_nutton", &play, kBottomRight, slotProbe, 128 * k, "eye", kAction, "PEEK"));
    h.openLockable = &hidden(roundButton(s, "openDoorBtn", &play, kBottomRight, slotProbe, 128 * k, "door", kAction, "OPEN"));
    engine::Button& pickLock = roundButton(s, "pick_lock", &play, kBottomRight, slotProbe, 128 * k, "picklock", kTool, "PICK LOCK");
    h.pickLock = &pickLock.gameObject();
    h.pickLockLock = &lockOverlay(s, "Pick_lock_lock", pickLock.gameObject());
    h.pickLockLock->addComponent<engine::Button>();
    // Off to begin with, unlike the locks of the two tools above, which build() does not switch
    // off.
    h.pickLockLock->setActive(false);
    h.pickLock->setActive(false);

    // What the offer zones offer.
    h.eat = &hidden(roundButton(s, "Eat_Button", &play, kBottomRight, slotOffer, 112 * k, "food", kOffer, "EAT"));
    h.pickKey = &hidden(roundButton(s, "Pick_Key", &play, kBottomRight, slotOffer, 112 * k, "key", kOffer, "TAKE KEY"));
    h.openCase = &hidden(roundButton(s, "Open_Case", &play, kBottomRight, slotOffer, 112 * k, "case", kOffer, "OPEN CASE"));
    h.pickBanana = &hidden(roundButton(s, "Pick_banana", &play, kBottomRight, slotOffer, 112 * k, "banana", kOffer, "TAKE"));
    h.pickExplosive = &hidden(roundButton(s, "Pick_Explosive", &play, kBottomRight, slotOffer, 112 * k, "bomb", kOffer, "TAKE"));
    h.pickRope = &hidden(roundButton(s, "Pick_rope", &play, kBottomRight, slotOffer, 112 * k, "rope", kOffer, "TAKE ROPE"));
    h.tieRope = &hidden(roundButton(s, "Drop_Rope", &play, kBottomRight, slotOffer, 112 * k, "rope", palette::uiRed, "TIE UP"));
    h.drop = &hidden(roundButton(s, "drop_button", &play, kBottomRight, slotDrop, 104 * k, "throw", kAction, "THROW"));

    // The keys: E (gamepad A) presses the first of these on show, Esc (Start) resumes when paused,
    // else pauses; losing the window's focus pauses.
    int order = 0;
    // The order of this list is the priority: pick gets 0, eat 1 and drop 12. With TAKE and THROW
    // both on show the key therefore takes, and it throws only when nothing earlier in the list is
    // offered.
    for (engine::Button* b : {h.pick, h.eat, h.pickKey, h.openCase, h.openDoor, h.openMain, h.peek, h.openLockable,
                              h.pickBanana, h.pickExplosive, h.pickRope, h.tieRope, h.drop}) {
        b->hotkey = "action";
        b->hotkeyOrder = order++;
    }
    h.pause->hotkey = "pause";
    h.pause->hotkeyOrder = 1;
    h.pause->clickOnFocusLoss = true;
    h.runToggle->hotkey = "run";

    // Messages.
    GameObject& working = panel(s, "Pick_lock_working", &play, kCentre, {0, -40}, {420, 90}, palette::uiDark, "rounded");
    icon(s, "Pick_lock_working_icon", &working, {0, 0.5f}, {50, 0}, {52, 52}, "picklock", palette::butter);
    label(s, "Pick_lock_working_text", &working, kCentre, {30, 0}, {320, 80}, "Picking the lock...", 28, palette::white);
    working.setActive(false);
    h.pickLockWorking = &working;
    GameObject& lampPopup = panel(s, "Unlock_lamp_popup", &play, kTop, {0, -240}, {640, 80}, palette::uiDark, "rounded");
    // This popup and the three after it share one place, 240 below the top, so two at once would
    // lie on each other.
    label(s, "Unlock_lamp_popup_text", &lampPopup, kCentre, {0, 0}, {620, 76}, "Too dark! Buy the lamp in the shop.", 28,
          palette::white);
    lampPopup.setActive(false);
    h.lampPopup = &lampPopup;
    GameObject& binocularsPopup = panel(s, "Binoculars_popup", &play, kTop, {0, -240}, {640, 80}, palette::uiDark, "rounded");
    label(s, "Binoculars_popup_text", &binocularsPopup, kCentre, {0, 0}, {620, 76}, "Buy the binoculars in the shop to see.",
          28, palette::white);
    binocularsPopup.setActive(false);
    h.binocularsPopup = &binocularsPopup;
    GameObject& pickLockPopup = panel(s, "Pick_lock_popup", &play, kTop, {0, -240}, {640, 80}, palette::uiDark, "rounded");
    label(s, "Pick_lock_popup_text", &pickLockPopup, kCentre, {0, 0}, {620, 76}, "Locked! Buy the pick lock in the shop.", 28,
          palette::white);
    pickLockPopup.setActive(false);
    h.pickLockPopup = &pickLockPopup;
    GameObject& popup = panel(s, "not_enough_popup", &play, kTop, {0, -240}, {640, 80}, palette::uiDark, "rounded");
    // The three popups above have fixed wording; this one starts empty, to be filled with the
    // message of the moment.
    label(s, "not_enough_popup_text", &popup, kCentre, {0, 0}, {620, 76}, "", 28, palette::white);
    popup.setActive(false);
    h.popup = &popup;
    h.splashes = &filling(s, "Cash_splashes", &play);

    // Sound captions along the bottom, between the joystick and the action buttons: large white
    // text on a dark pill, so they read on a phone over any room.
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Sound_caption_" + std::to_string(i + 1);
        // The lines stack upwards: i = 0, 1 and 2 sit at 44, 104 and 164. The step of 60 leaves 6
        // units between pills 54 high.
        GameObject& line = panel(s, name, &play, kBottom, {0, 44 + 60.0f * static_cast<float>(i)}, {620, 54},
                                 Color::rgb(0x0b0e13, 0.82f), "pill");
        line.getComponent<engine::Image>()->raycastTarget = false;
        // Text and pill are one object, so text.gameObject() switches the whole line and
        // captionLines can hold just the texts. Index 0 is the bottom line.
        auto& text = line.addComponent<engine::Text>();
        text.fontSize = 32;
        text.bold = true;
        text.color = palette::white;
        line.setActive(false);
        h.captionLines.push_back(&text);
    }
    // The arc at the screen's edge toward a searching neighbour (placed and drawn by its cue).
    GameObject& threat = element(s, "Threat_arc", &play, kCentre, {0, 0}, {180, 180});
    // Fully transparent to begin with, so nothing flashes up if the object is switched on before
    // its cue has set a colour.
    h.threatArc = &imageOn(threat, "threat_arc_0", Color::rgb(0xff5a3c, 0.0f), false);
    threat.setActive(false);
    GameObject& assist = panel(s, "Assist_badge", &play, kTopLeft, {100, -172}, {150, 44}, palette::uiGreen, "pill");
    assist.getComponent<engine::Image>()->raycastTarget = false;
    label(s, "Assist_badge_text", &assist, kCentre, {0, 0}, {140, 40}, "Assist", 24, palette::white, TextAlign::Center, true);
    assist.setActive(false);
    h.assistBadge = &assist;

    // ---- the pause panel -----------------------------------------------------------------
    GameObject* card = nullptr;
    // card is used again for each screen and overwritten by the next call of screen(), so
    // everything that belongs on one card has to be added before that call.
    GameObject& pausePanel = screen(s, "Pause_panel", &canvas, {520, 470}, palette::uiCard, &card);
    h.pausePanel = &pausePanel;
    label(s, "Pause_title", card, kTop, {0, -60}, {400, 60}, "Paused", 46, palette::uiInk, TextAlign::Center, true);
    h.resume = &pillButton(s, "Resume_button", card, kCentre, {0, 50}, {360, 78}, "Resume", palette::uiGreen, "play");
    h.resume->hotkey = "pause";
    // Resume and the pause button share a key. 0 comes before the pause button's 1, so with the
    // panel open the key resumes even if the pause button is still on show.
    h.resume->hotkeyOrder = 0;
    h.restart = &pillButton(s, "Restart_button", card, kCentre, {0, -45}, {360, 78}, "Restart", palette::uiBlue, "restart");
    h.home = &pillButton(s, "Home_button", card, kCentre, {0, -140}, {360, 78}, "Home", palette::uiGrey, "home");
    h.instructionsButton = &roundButton(s, "Instructions_button", card, kTopRight, {-50, -50}, 64, "info", palette::uiAccent);
    pausePanel.setActive(false);

    // ---- the objective screens -----------------------------------------------------------
    GameObject& mission = screen(s, "Mission_objective", &canvas, {780, 460}, palette::uiCard, &card);
    // The only one of the screens that is not switched off once it is filled.
    h.objective = &mission;
    icon(s, "Mission_objective_icon", card, kTopLeft, {70, -62}, {64, 64}, "list", palette::uiAccent);
    engine::Text& day = label(s, "Day_number", card, kTop, {0, -62}, {500, 64}, "Day # ", 48, palette::uiInk, TextAlign::Center, true);
    engine::Text& typed = label(s, "Objective_text", card, kCentre, {0, 10}, {680, 220}, "", 30, palette::uiInk, TextAlign::Center);
    h.closeObjective = &pillButton(s, "Objective_close", card, kBottom, {0, 62}, {300, 78}, "Let's go", palette::uiGreen, "play");
    // Both sources sit on the same object as the writer and are not passed to it, so code that
    // looks them up by position depends on this order: switch first, then typewriter_tick.
    auto& page = mission.addComponent<engine::AudioSource>();
    page.clip = engine::AudioLibrary::get("switch");
    auto& tick = mission.addComponent<engine::AudioSource>();
    tick.clip = engine::AudioLibrary::get("typewriter_tick");
    auto& writer = mission.addComponent<game::Mission_objective>();
    writer.day_num = day;
    writer.text_tobeDisplayed = typed;
    // The label above is created empty and the task goes to the writer instead, which has that
    // label as its target.
    writer.Char_array = objective;
    writer.speed = 0.035f;
    h.objectiveScript = &writer;

    GameObject& again = screen(s, "Mission_objective_dubara", &canvas, {780, 420}, palette::uiCard, &card);
    h.objectiveAgain = &again;
    label(s, "Objective_again_title", card, kTop, {0, -60}, {500, 60}, "Your task", 44, palette::uiInk, TextAlign::Center, true);
    // Here the task stands in full from the start, without a writer, so it can be read again at
    // once.
    h.objectiveAgainText = &label(s, "Objective_again_text", card, kCentre, {0, 10}, {680, 200}, objective, 30, palette::uiInk);
    h.closeObjectiveAgain = &pillButton(s, "Objective_again_close", card, kBottom, {0, 60}, {300, 76}, "Back to it",
                                        palette::uiGreen, "play");
    again.setActive(false);

    GameObject& help = screen(s, "Instructions", &canvas, {820, 500}, palette::uiCard, &card);
    h.instructions = &help;
    label(s, "Instructions_title", card, kTop, {0, -56}, {500, 60}, "How to play", 44, palette::uiInk, TextAlign::Center, true);
    label(s, "Instructions_text", card, kCentre, {0, 10}, {740, 280},
          "Drag on the left to walk and on the right to look round. Look at things to take them or open them: "
          "their button appears at the bottom right. Stand next to food, keys and cases to use them. "
          "Stay out of sight and mind the street.",
          27, palette::uiInk);
    h.closeInstructions = &pillButton(s, "Instructions_close", card, kBottom, {0, 60}, {260, 74}, "Got it", palette::uiGreen, "check");
    help.setActive(false);

    // ---- the view after a vehicle hit, until the failed panel ------------------------------
    GameObject& hitView = shade(s, "Vehicle_hit_view", &canvas, Color::rgb(0x2a0a0c, 0.97f));
    // The wording comes from the game's fail causes instead of being repeated here; the failed and
    // time-up panels below do the same with failLine().
    label(s, "Vehicle_hit_text", &hitView, kCentre, {0, 0}, {900, 80}, game::failReason(game::FailCause::Vehicle), 44,
          palette::white, TextAlign::Center, true);
    hitView.setActive(false);
    h.vehicleHitView = &hitView;

    // ---- the end screens -----------------------------------------------------------------
    GameObject& failed = screen(s, "Failed_panel", &canvas, {600, 440}, palette::uiCard, &card);
    h.failedPanel = &failed;
    icon(s, "Failed_icon", card, kTop, {0, -70}, {80, 80}, "close", palette::uiRed);
    label(s, "Failed_title", card, kTop, {0, -150}, {520, 60}, "Day failed", 48, palette::uiInk, TextAlign::Center, true);
    // Caught is just the starting text. The reason is kept in the Hud and can be replaced, while
    // the title above it is not kept.
    h.failedReason = &label(s, "Failed_text", card, kCentre, {0, -20}, {540, 50}, game::failLine(game::FailCause::Caught), 28,
                            palette::uiGrey);
    h.failedRestart = &pillButton(s, "Failed_restart", card, kBottom, {-130, 70}, {230, 76}, "Restart", palette::uiBlue, "restart");
    h.failedHome = &pillButton(s, "Failed_home", card, kBottom, {130, 70}, {230, 76}, "Home", palette::uiGrey, "home");
    failed.setActive(false);

    GameObject& timeUp = screen(s, "TimeUp_panel", &canvas, {600, 440}, palette::uiCard, &card);
    h.timeUpPanel = &timeUp;
    icon(s, "TimeUp_icon", card, kTop, {0, -70}, {80, 80}, "clock", palette::uiRed);
    // Both title and reason are kept, unlike on the failed panel, so this screen can be reworded
    // for another cause; running out of time is the initial wording.
    h.timeUpTitle = &label(s, "TimeUp_title", card, kTop, {0, -150}, {520, 60}, game::failTitle(game::FailCause::OutOfTime), 48,
                           palette::uiInk, TextAlign::Center, true);
    h.timeUpReason = &label(s, "TimeUp_text", card, kCentre, {0, -20}, {540, 50}, game::failLine(game::FailCause::OutOfTime), 28,
                            palette::uiGrey);
    h.timeUpRestart = &pillButton(s, "TimeUp_restart", card, kBottom, {-130, 70}, {230, 76}, "Restart", palette::uiBlue, "restart");
    h.timeUpHome = &pillButton(s, "TimeUp_home", card, kBottom, {130, 70}, {230, 76}, "Home", palette::uiGrey, "home");
    timeUp.setActive(false);

    GameObject& cleared = screen(s, "Cleared_panel", &canvas, {700, 520}, palette::uiCard, &card);
    h.clearedPanel = &cleared;
    icon(s, "Cleared_icon", card, kTop, {0, -70}, {84, 84}, "trophy", palette::white);
    label(s, "Cleared_title", card, kTop, {0, -150}, {560, 60}, "Day cleared!", 50, palette::uiInk, TextAlign::Center, true);
    icon(s, "Cleared_cash_icon", card, kCentre, {-150, 50}, {44, 44}, "coin", palette::white);
    // The figures start at 0 and are kept to be filled in later. They are left-aligned, so longer
    // numbers grow away from their icons.
    h.clearedCash = &label(s, "Cleared_cash", card, kCentre, {-60, 50}, {150, 50}, "0", 34, palette::uiInk, TextAlign::Left, true);
    icon(s, "Cleared_items_icon", card, kCentre, {60, 50}, {40, 40}, "case", palette::gold);
    h.clearedItems = &label(s, "Cleared_items", card, kCentre, {140, 50}, {110, 50}, "0", 34, palette::uiInk, TextAlign::Left, true);
    icon(s, "Cleared_xp_icon", card, kCentre, {-150, -5}, {40, 40}, "star", palette::white);
    h.clearedXp = &label(s, "Cleared_xp", card, kCentre, {-30, -5}, {200, 50}, "0", 30, palette::uiInk, TextAlign::Left, true);
    engine::Button& twice = pillButton(s, "Double_cash", card, kCentre, {130, -5}, {220, 60}, "Double", palette::uiAccent, "video");
    h.doubleCash = &twice.gameObject();
    // Positions of -215, 0 and 215 with buttons 200 wide leave 15 between them; the row takes up
    // 630 of the card's 700.
    h.clearedRestart = &pillButton(s, "Cleared_restart", card, kBottom, {-215, 64}, {200, 72}, "Restart", palette::uiBlue, "restart");
    h.clearedHome = &pillButton(s, "Cleared_home", card, kBottom, {0, 64}, {200, 72}, "Home", palette::uiGrey, "home");
    h.clearedNext = &pillButton(s, "Cleared_next", card, kBottom, {215, 64}, {200, 72}, "Next", palette::uiGreen, "next");
    cleared.setActive(false);

    // Over everything, so a second clear shows it on top of the cleared panel.
    GameObject& achieved = panel(s, "Objective_achieved", &canvas, kTop, {0, -150}, {640, 120}, palette::uiCard);
    // It can lie over an open panel, where as a raycast target it would catch taps meant for what
    // it covers.
    achieved.getComponent<engine::Image>()->raycastTarget = false;
    icon(s, "Objective_achieved_icon", &achieved, kLeft, {60, 0}, {64, 64}, "check", palette::uiGreen);
    h.objectiveAchievedText = &label(s, "Objective_achieved_text", &achieved, kCentre, {40, 0}, {520, 100}, "", 40,
                                     palette::uiInk, TextAlign::Center, true);
    achieved.setActive(false);
    h.objectiveAchieved = &achieved;

    // The wiring comes last because it takes the addresses of panels and scripts made above.
    // Within this list the play panel is first and the pause panel second.
    ui.gameplay_panels = {&play, &pausePanel};
    ui.Mission_objective = &mission;
    ui.Mission_objective_dubara = &again;
    ui.M_objectiveScript = &writer;
    // Copies the list as it stands, so anything added to shownOnClose after this loop would not
    // reach the controller.
    for (GameObject* g : h.shownOnClose) ui.objectsShowWithCloseBtn.emplace_back(g);
    ui.Instructions = &help;
    ui.Third_Person_Controller = &rig;
    ui.Joistick = h.joystick;
    ui.cashPriceText = &price;
    ui.not_enough_popup = &popup;
    ui.resultPanels = {&failed, &timeUp, &cleared};
    // The message popup answers the result panels too (the double button's advert): it sits over
    // every panel rather than inside the play panel, which they hide.
    popup.setParent(&canvas, false);
    // Now that the popup lies over the panels, it must let touches through to the buttons below.
    // The pointers already handed out still mean the same object; only its parent has changed.
    popup.getComponent<engine::Image>()->raycastTarget = false;
    return h;
}

}  // namespace scenes::kit
