/*
 * Ends a won day, from the trigger to the frozen result screen. Update watches the two triggers
 * and both lead into clearingSequence, which books the win, starts the on-screen countdown and
 * launches two timed routines. One shows the card and then hands over to the typewriter loop; the
 * other shows the final panel and stops game time. Awake must run first, since it fills the delay,
 * the sound sources and the controller they rely on.
 */
#include "game/levels/Level_cleared.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Text.h"
#include "engine/visual/Camera.h"
#include "game/levels/CollectionManager.h"
#include "game/levels/DayOutcome.h"
#include "game/levels/Typewriter.h"
#include "game/levels/WholeSeconds.h"
#include "game/player/Game_controller.h"
#include "game/player/Sound_controller.h"
#include "game/state/Progress.h"

namespace game {

namespace {
// The countdown text is last written on the frame that brings the remaining time to 0.5 s or less,
// and then stays as it is.
constexpr float kCountdownEndsAt = 0.5f;
constexpr unsigned kAllLayers = ~0u;
constexpr std::size_t kTypewriterSource = 0;
constexpr std::size_t kSwitchSource = 1;
}  // namespace

// Overwrites any scene values of delay, Time_remainingUntoClear, audios and Game_controls. Sound
// sources are told apart only by their order on the object: first typing, second the bubble
// switch.
void Level_cleared::Awake() {
    delay = Call_clearafterT;
    Time_remainingUntoClear = Call_clearafterT;
    audios.clear();
    for (auto* s : gameObject().getComponents<engine::AudioSource>()) audios.emplace_back(s);
    if (audios.size() < 2) faults_.report(*this, "fewer than two sound sources on the object (typing, bubble switch); skipped");
    Game_controls = getComponent<Game_controller>();
    if (!Game_controls) faults_.report(*this, "no Game_controller on the object for Game_controls; the flag trigger is off");
}

void Level_cleared::Update() {
    if (Start_countdown) {
        Time_remainingUntoClear -= engine::Time::deltaTime();
        if (Timer_toBe_displayed) Timer_toBe_displayed->text = wholeSecondsText(Time_remainingUntoClear);
        else faults_.report(*this, "Timer_toBe_displayed is empty; skipped");
        if (Time_remainingUntoClear <= kCountdownEndsAt) Start_countdown = false;
    }
    // Calledonce is set inside clearingSequence, so a flag win also ends the looking. The flag
    // trigger has its own latch, Cleared_Call.
    if (Now && !Calledonce) lookTrigger();
    if (Game_controls && Game_controls->MissionAccomplished && !Cleared_Call) {
        clearingSequence();
        Cleared_Call = true;
    }
}

void Level_cleared::lookTrigger() {
    engine::Camera* eyes = engine::Camera::main();
    if (!eyes) {
        faults_.report(*this, "no main camera to look at the clear object; skipped");
        return;
    }
    const engine::Transform& t = eyes->transform();
    engine::RaycastHit hit;
    // The mask has every bit set, so no layer is left out of the ray. A miss changes nothing and
    // the look is tried again next frame.
    if (engine::Physics::raycast(t.position(), t.forward(), hit, kLookReach, kAllLayers) && hit.gameObject &&
        hit.gameObject->compareTag(kClearTag))
        clearingSequence();
}

void Level_cleared::clearingSequence() {
    // The day is won here, as a cash target is won when it is reached: the panel follows.
    CollectionManager* cash = CollectionManager::Instance();
    // The booking is made even without a CollectionManager, using the default award. The text is
    // refreshed only if bookCleared returns true and there is a manager to refresh.
    if (DayOutcome::current().bookCleared(cash ? cash->addXpOnLevelCompleted : Progress::DefaultXpAward) && cash)
        cash->Asign_Text();  // the result screen shows the new experience total

    Start_countdown = true;
    if (Bubble_particlesOnclear) {
        // The object is activated before play, so the effect is not started on an inactive object.
        Bubble_particlesOnclear->gameObject().setActive(true);
        Bubble_particlesOnclear->play();
    } else {
        faults_.report(*this, "Bubble_particlesOnclear is empty; skipped");
    }
    // Card and panel are timed separately from this point. With a delay of 5 s, the card appears
    // at 2 s and the panel at 5 s, leaving about 3 s for typing.
    startRoutine(Activate_objectiveachieved());
    if (engine::AudioSource* s = source(kSwitchSource, "Bubble_switch_source"))
        if (s->clip) s->playOneShot(s->clip);
    startRoutine(Missionaccomplished());
    Calledonce = true;
}

// Returns null after reporting when the index is out of range or the reference is empty; callers
// then skip just the sound.
engine::AudioSource* Level_cleared::source(std::size_t index, const char* role) {
    if (index < audios.size() && audios[index]) return audios[index].get();
    faults_.report(*this, std::string(role) + " is empty; skipped");
    return nullptr;
}

engine::Routine Level_cleared::Activate_objectiveachieved() {
    // The component can be gone when the wait ends, so self is checked before any member is
    // touched. The other routines here do the same.
    const engine::Ref<Level_cleared> self(this);
    co_await engine::RealSeconds(kCardDelay);
    if (!self) co_return;
    if (Objective_achieved) Objective_achieved->setActive(true);
    else faults_.report(*this, "Objective_achieved is empty; skipped");
    startRoutine(Display_Result());
}

engine::Routine Level_cleared::Display_Result() {
    const engine::Ref<Level_cleared> self(this);
    for (;;) {
        // A speed that is not a number types one step per frame rather than never.
        co_await engine::RealSeconds(std::isfinite(speed) ? speed : 0.0f);
        if (!self) co_return;
        // The index starts at 0 and runs up to the full length, so a three-character text takes
        // four steps, showing 0, 1, 2 and 3 characters with a tick for each. After that the loop
        // only waits.
        if (character_index > typewriter::characterCount(Char_array)) continue;
        if (Animatedtext_tobeDisplayed)
            Animatedtext_tobeDisplayed->text = typewriter::firstCharacters(Char_array, character_index);
        else
            faults_.report(*this, "Animatedtext_tobeDisplayed is empty; skipped");
        ++character_index;
        if (engine::AudioSource* s = source(kTypewriterSource, "Typewritersound_source"))
            if (s->clip) s->playOneShot(s->clip);
    }
}

engine::Routine Level_cleared::Missionaccomplished() {
    // Checked only before the wait; the flag is raised at the very end, once the panel step is
    // done.
    if (Cleared_Once) co_return;
    const engine::Ref<Level_cleared> self(this);
    co_await engine::RealSeconds(delay);
    if (!self) co_return;
    if (Cleared_panel) Cleared_panel->setActive(true);
    else faults_.report(*this, "Cleared_panel is empty; skipped");
    if (Sound_controls) Sound_controls->StopallSounds = true;
    else faults_.report(*this, "Sound_controls is empty; skipped");
    // An empty card is not reported here, as the card routine already does that.
    if (Objective_achieved) Objective_achieved->setActive(false);
    if (Third_Person_Controller) Third_Person_Controller->setActive(false);
    else faults_.report(*this, "Third_Person_Controller is empty; skipped");
    // Stops game time only; the typewriter loop waits in real time and is not held up by it.
    engine::Time::setTimeScale(0.0f);
    Cleared_Once = true;
}

void Level_cleared::reflect(engine::Reflector& r) {
    r.field("Now", Now);
    r.field("clear_collider", clear_collider);
    r.field("Game_controls", Game_controls);
    r.field("Call_clearafterT", Call_clearafterT);
    r.field("delay", delay);
    r.field("Time_remainingUntoClear", Time_remainingUntoClear);
    r.field("Timer_toBe_displayed", Timer_toBe_displayed);
    r.field("Start_countdown", Start_countdown);
    r.field("Bubble_particlesOnclear", Bubble_particlesOnclear);
    r.field("Objective_achieved", Objective_achieved);
    r.field("Animatedtext_tobeDisplayed", Animatedtext_tobeDisplayed);
    r.field("Char_array", Char_array);
    r.field("speed", speed);
    r.field("character_index", character_index);
    r.field("audios", audios);
    r.field("Cleared_panel", Cleared_panel);
    r.field("Third_Person_Controller", Third_Person_Controller);
    r.field("Sound_controls", Sound_controls);
    r.field("Calledonce", Calledonce);
    r.field("Cleared_Call", Cleared_Call);
    r.field("Cleared_Once", Cleared_Once);
}

}  // namespace game
