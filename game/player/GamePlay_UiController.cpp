/*
 * Runs the level's HUD: its panels, the pause, restart, home and next buttons, the objective and
 * instruction windows, the price label and short messages. Panel buttons arrive in
 * gameplay_buttons as a number; it sets panel_number, and shuffle_panel then makes the panels
 * match. Pause and resume also switch the player controller, the sounds and the time scale, so a
 * change to one side usually needs its counterpart in the other. Play itself is gated separately
 * by GameManager::gameStart, which the objective window sets and clears. Most absent scene
 * references are reported once through missing and skipped, so the rest of an action still runs.
 */
#include "game/player/GamePlay_UiController.h"

#include <charconv>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "game/Names.h"
#include "game/levels/DayOutcome.h"
#include "game/levels/Mission_objective.h"
#include "game/levels/TimeManager.h"
#include "game/menu/MenuController.h"
#include "game/player/GameManager.h"
#include "game/player/Looping_soundEffects.h"
#include "game/player/Sound_controller.h"
#include "game/state/Keys.h"

namespace game {

using engine::GameObject;
using engine::Log;

namespace {
constexpr int kMenuScene = days::Menu;

// A stored 0 means music is on, and so does having nothing stored, because the default is 0.
bool musicOn() { return engine::Prefs::getInt(keys::musicState, 0) == 0; }
}  // namespace

// Pause sets the time scale to 0 and a restart from there does not restore it, so the HUD sets it
// back to 1 whenever it is enabled.
void GamePlay_UiController::OnEnable() {
    engine::Time::setTimeScale(1);
    panel_number = 0;
    shuffle_panel();
}

// Shows the panel whose index equals panel_number and hides the others. An index outside the list
// hides them all, and empty slots are skipped.
void GamePlay_UiController::shuffle_panel() {
    for (std::size_t i = 0; i < gameplay_panels.size(); ++i)
        if (gameplay_panels[i]) gameplay_panels[i]->setActive(static_cast<int>(i) == panel_number);
}

void GamePlay_UiController::soundon_buttonclick() {
    if (sound_source && button_sound) sound_source->playOneShot(button_sound);
    Log::info("in btn sound play");
}

void GamePlay_UiController::gameplay_buttons(int value) {
    // Resume would switch to panel 0 and restart time behind a result, and pause would put its
    // panel up as well. Restart, home and next are let through because they leave the result.
    if ((value == 1 || value == 3) && resultShowing()) {
        Log::info("a result is showing: no pause or resume");
        Log::info(std::to_string(panel_number) + "    panel_number");
        return;
    }
    switch (value) {
        case 1: {  // resume
            soundon_buttonclick();
            panel_number = 0;
            shuffle_panel();
            if (Allsound_sources) Allsound_sources->StopallSounds = false;
            else missing("Allsound_sources");
            setActive(Third_Person_Controller, true, "Third_Person_Controller");
            setJoystickActive(true);
            engine::Time::setTimeScale(1);
            // The warning sound follows pause and resume whatever the music setting is; the music
            // below is touched only when that setting is on.
            if (engine::AudioSource* warning = warningSound()) warning->mute = false;
            if (musicOn() && gameplay_music) gameplay_music->mute = false;
            break;
        }
        case 2: {  // restart; no click from the pause panel
            // Panel 1 is the pause panel. The size check comes first so that a shorter list is
            // never indexed past its end.
            const bool paused = gameplay_panels.size() > 1 && gameplay_panels[1] && gameplay_panels[1]->activeInHierarchy();
            if (!paused) soundon_buttonclick();
            engine::Engine::get().loadScene(engine::scene::activeBuildIndex());
            break;
        }
        case 3: {  // pause
            soundon_buttonclick();
            panel_number = 1;
            shuffle_panel();
            setActive(Third_Person_Controller, false, "Third_Person_Controller");
            if (Allsound_sources) Allsound_sources->StopallSounds = true;
            else missing("Allsound_sources");
            if (engine::AudioSource* warning = warningSound()) warning->mute = true;
            if (musicOn() && gameplay_music) gameplay_music->mute = true;
            // The footstep loop is paused separately from the StopallSounds flag. The lookup has
            // to cope with the controller having just been switched off above.
            if (auto* loops = footsteps()) loops->PausSound();
            else missing("the scene's Looping_soundEffects");
            engine::Time::setTimeScale(0);
            break;
        }
        case 4:  // home
            soundon_buttonclick();
            engine::Engine::get().loadScene(kMenuScene);
            break;
        case 5: {  // next, from a cleared level to the menu's levels screen
            soundon_buttonclick();
            MenuController::Calledfrom_LevelsNext = true;
            // A day lost before a waiting finish routine cleared it shows the cleared panel too,
            // but it unlocks nothing: it booked no progress either.
            const std::int64_t unlocked = engine::Prefs::getInt(keys::LevelNumber, 0);
            const bool lost = DayOutcome::current().lost();
            // LevelNumber moves on only from the newest level. With 2 stored, clearing scene 3
            // makes it 3, while replaying scene 2 changes nothing. A second press before the menu
            // has loaded finds 3 stored, and scene 3 is no longer 3 + 1, so one win cannot unlock
            // two levels.
            if (!lost && engine::scene::activeBuildIndex() == unlocked + 1) engine::Prefs::addInt(keys::LevelNumber, 1, 0);
            engine::Engine::get().loadSceneAsync(kMenuScene);
            break;
        }
        default:
            break;
    }
    Log::info(std::to_string(panel_number) + "    panel_number");
}

// Unlike value 4 of gameplay_buttons, this plays no click and puts the time scale back to 1
// itself.
void GamePlay_UiController::Home_Btn_Clicked() {
    engine::Engine::get().loadScene(kMenuScene);
    engine::Time::setTimeScale(1);
}

// Goes on by build index alone and, unlike value 5 of gameplay_buttons, stores no progress.
void GamePlay_UiController::Next_Btn_Clicked() {
    const int next = engine::scene::activeBuildIndex() + 1;
    engine::Engine::get().loadSceneAsync(next);
}

// Closing the objective is what starts play: the window goes away, the joystick comes back and
// gameStart becomes true.
void GamePlay_UiController::OnClickCloseBUtton() {
    setActive(Mission_objective, false, "Mission_objective");
    setJoystickActive(true);
    soundon_buttonclick();
    if (M_objectiveScript) M_objectiveScript->Skip();
    else missing("M_objectiveScript");
    if (GameManager* manager = GameManager::Instance()) {
        manager->Game_Start();
    } else {
        missing("GameManager (play starts anyway)");
        // Set directly when there is no manager, because otherwise the level timer would not count
        // and the cash target could not complete the level.
        GameManager::gameStart = true;
    }
    for (const auto& object : objectsShowWithCloseBtn)
        if (object) object->setActive(true);
}

// Stops play through gameStart and leaves the time scale as it was, so the rest of the scene keeps
// running.
void GamePlay_UiController::OnClickObjectiveBUtton() {
    if (GameManager* manager = GameManager::Instance()) {
        manager->Game_Start_False();
    } else {
        missing("GameManager");
        GameManager::gameStart = false;
    }
    setActive(Mission_objective_dubara, true, "Mission_objective_dubara");
    setJoystickActive(false);
    soundon_buttonclick();
}

void GamePlay_UiController::OnClickCloseDubaraButton() {
    setActive(Mission_objective_dubara, false, "Mission_objective_dubara");
    setJoystickActive(true);
    soundon_buttonclick();
}

// Neither this nor its closing counterpart touches gameStart or the time scale, so opening the
// instructions does not stop play.
void GamePlay_UiController::OnClickInstrButton() {
    setActive(Instructions, true, "Instructions");
    setJoystickActive(false);
    soundon_buttonclick();
}

void GamePlay_UiController::OnClickCloseInstrButton() {
    setActive(Instructions, false, "Instructions");
    setJoystickActive(true);
    soundon_buttonclick();
}

void GamePlay_UiController::PlayGameplayMusic(engine::AudioSource* source) {
    if (!source) {
        missing("the music source passed to PlayGameplayMusic");
        return;
    }
    // With music off the source is left as it is, not disabled.
    if (musicOn()) source->setEnabled(true);
}

void GamePlay_UiController::Show_Price(int price, const std::string& name) {
    if (!cashPriceText) {
        missing("cashPriceText");
        return;
    }
    cashPriceText->setActive(true);
    // A Text on the object itself wins over one below it; the search below includes inactive
    // children. A price of 25 and the name Vase give "25" with " Vase" on the next line.
    engine::Text* label = cashPriceText->getComponent<engine::Text>();
    if (!label) label = cashPriceText->getComponentInChildren<engine::Text>(true);
    if (label) label->text = std::to_string(price) + "\n " + name;
    else missing("the Text of cashPriceText");
}

void GamePlay_UiController::Hide_Price() {
    if (cashPriceText) cashPriceText->setActive(false);
    else missing("cashPriceText");
}

// The message is taken by value so that the coroutine frame owns its text; a reference could
// outlive the caller's string.
engine::Routine GamePlay_UiController::Display_not_enough_popup(std::string message) {
    if (!not_enough_popup) {
        missing("not_enough_popup");
        co_return;
    }
    // The popup's own active state serves as the busy mark, so anything else that switches it on
    // also blocks messages until it is off.
    if (not_enough_popup->activeSelf()) {
        // One message at a time: this one is dropped.
        co_await engine::NextFrame();
        co_return;
    }
    not_enough_popup->setActive(true);
    engine::Ref<engine::Text> label = not_enough_popup->getComponentInChildren<engine::Text>(true);
    if (label) label->text = message;
    else missing("a Text under not_enough_popup");
    // The routine may be hosted elsewhere (the advert flow): the HUD may be gone after the wait.
    const engine::Ref<GamePlay_UiController> self = this;
    // Counted in real time, so the message also goes away while pause holds the time scale at 0.
    co_await engine::RealSeconds(1.5);
    // Has to come before not_enough_popup is read, as that is a member of the controller, whereas
    // label lives in the coroutine's own frame.
    if (!self) co_return;
    if (label) label->text.clear();
    if (not_enough_popup) not_enough_popup->setActive(false);
}

// While the HUD is inactive the line is dropped, not kept for later.
void GamePlay_UiController::Show_Line(const std::string& line) {
    if (gameObject().activeInHierarchy()) startRoutine(Display_not_enough_popup(line));
}

// ---- helpers --------------------------------------------------------------------------------

void GamePlay_UiController::setActive(const engine::Ref<GameObject>& object, bool on, const char* field) {
    if (object) object->setActive(on);
    else missing(field);
}

void GamePlay_UiController::setJoystickActive(bool on) {
    if (Joistick) Joistick->gameObject().setActive(on);
    else missing("Joistick");
}

Looping_soundEffects* GamePlay_UiController::footsteps() {
    // Asked after the movement rig has been switched off, which may hold the player body.
    if (auto* loops = engine::scene::findObjectOfType<Looping_soundEffects>()) return loops;
    // The second search includes inactive objects, within this HUD's own scene. The cast turns a
    // failed search into null, which the caller must check.
    return dynamic_cast<Looping_soundEffects*>(
        gameObject().scene().findComponentByTypeName(Looping_soundEffects::kTypeName, /*includeInactive=*/true));
}

// Prefers a timer found in the scene and falls back on the class-wide instance. Returns null,
// after reporting it, when the timer or its sound is absent, so callers test the result before
// muting.
engine::AudioSource* GamePlay_UiController::warningSound() {
    TimeManager* timer = engine::scene::findObjectOfType<TimeManager>();
    if (!timer) timer = TimeManager::Instance();
    if (!timer) {
        missing("the level timer (TimeManager)");
        return nullptr;
    }
    engine::AudioSource* sound = timer->warning_source ? timer->warning_source->getComponent<engine::AudioSource>() : nullptr;
    if (!sound) missing("the sound of the level timer's warning_source");
    return sound;
}

bool GamePlay_UiController::resultShowing() const {
    // A panel that is switched on under a hidden parent does not count as showing.
    for (const auto& panel : resultPanels)
        if (panel && panel->activeInHierarchy()) return true;
    return false;
}

void GamePlay_UiController::missing(const std::string& what) {
    // The insert fails for a text already in the set, so each text is logged once per controller,
    // even if a button is pressed repeatedly. Callers should pass fixed texts, since a varying one
    // would be logged every time.
    if (!reportedMissing_.insert(what).second) return;
    Log::warn("GamePlay_UiController on \"" + gameObject().name() + "\": " + what + " is missing; skipped");
}

// ---- reflection -----------------------------------------------------------------------------

void GamePlay_UiController::reflect(engine::Reflector& r) {
    r.field("gameplay_panels", gameplay_panels);
    r.field("panel_number", panel_number);
    r.field("Mission_objective", Mission_objective);
    r.field("Mission_objective_dubara", Mission_objective_dubara);
    r.field("M_objectiveScript", M_objectiveScript);
    r.field("objectsShowWithCloseBtn", objectsShowWithCloseBtn);
    r.field("Instructions", Instructions);
    r.field("Third_Person_Controller", Third_Person_Controller);
    r.field("Joistick", Joistick);
    r.field("cashPriceText", cashPriceText);
    r.field("not_enough_popup", not_enough_popup);
    r.field("sound_source", sound_source);
    r.field("button_sound", button_sound);
    r.field("gameplay_music", gameplay_music);
    r.field("Allsound_sources", Allsound_sources);
    r.field("resultPanels", resultPanels);

    r.operation("gameplay_buttons", [this](int value) { gameplay_buttons(value); });
    r.operation("Home_Btn_Clicked", [this] { Home_Btn_Clicked(); });
    r.operation("Next_Btn_Clicked", [this] { Next_Btn_Clicked(); });
    r.operation("OnClickCloseBUtton", [this] { OnClickCloseBUtton(); });
    r.operation("OnClickObjectiveBUtton", [this] { OnClickObjectiveBUtton(); });
    r.operation("OnClickCloseDubaraButton", [this] { OnClickCloseDubaraButton(); });
    r.operation("OnClickInstrButton", [this] { OnClickInstrButton(); });
    r.operation("OnClickCloseInstrButton", [this] { OnClickCloseInstrButton(); });
    // Called by name, the music source is named by its object.
    r.operation("PlayGameplayMusic", [this](std::string object) {
        // If no object has that name, null is passed on and PlayGameplayMusic reports it.
        GameObject* holder = gameObject().scene().findAny(object);
        PlayGameplayMusic(holder ? holder->getComponent<engine::AudioSource>() : nullptr);
    });
    r.operation("soundon_buttonclick", [this] { soundon_buttonclick(); });
    r.operation("shuffle_panel", [this] { shuffle_panel(); });
    // Called by name, the price and the name come as one text: "25 Vase".
    r.operation("Show_Price", [this](std::string priceAndName) {
        int price = 0;
        const auto space = priceAndName.find(' ');
        // Without a space, find returns npos and substr takes the whole text, so "25" is a price
        // with an empty name.
        const std::string number = priceAndName.substr(0, space);
        const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), price);
        // The number must use up everything before the space: "25x Vase" stops at the x and is
        // refused, as are an empty text and a number too large for int.
        if (ec != std::errc() || end != number.data() + number.size()) {
            Log::warn("Show_Price: \"" + priceAndName + "\" does not start with a price");
            return;
        }
        // Only the first space separates, so "25 Old Vase" keeps "Old Vase" as the name.
        Show_Price(price, space == std::string::npos ? std::string() : priceAndName.substr(space + 1));
    });
    r.operation("Hide_Price", [this] { Hide_Price(); });
    r.operation("Show_Line", [this](std::string line) { Show_Line(line); });
    r.operation("Display_not_enough_popup",
                [this](std::string message) { startRoutine(Display_not_enough_popup(std::move(message))); });
}

}  // namespace game
