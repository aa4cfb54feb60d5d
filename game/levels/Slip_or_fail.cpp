/*
 * Drives the sequence from Update with a countdown and three steps, spotted, slipped and
 * explosion, each run once behind its own flag. The countdown and the subclass hook run before the
 * steps and need the neighbour, while the spotted and explosion steps work without him. The slip
 * leads to Quick_Finish and the end of the countdown to MissionFailed. Empty references are
 * reported through need, and only the action that uses them is skipped.
 */
#include "game/levels/Slip_or_fail.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/levels/Level_failed.h"
#include "game/levels/WholeSeconds.h"
#include "game/player/Game_controller.h"
#include "game/watchers/Neighbour_animationController.h"
#include "game/watchers/Neighbour_controller.h"
#include "game/watchers/Searching_forPlayer.h"

namespace game {

void Slip_or_fail::show(const engine::Ref<engine::GameObject>& figure, const char* field, bool shown) {
    if (engine::GameObject* g = need(figure, field)) g->setActive(shown);
}

void Slip_or_fail::setRunning(bool running) {
    if (Neighbour_animationController* anim = need(anim_Neighbour, "anim_Neighbour")) anim->isrunning = running;
}

void Slip_or_fail::countdown(const Neighbour_controller& neighbour) {
    // A slip holds the countdown where it is: Timer keeps its value and no failure can start from
    // here while isSlipped is true.
    if (!Start_Counter || neighbour.isSlipped) return;
    Timer -= engine::Time::deltaTime();
    if (engine::Text* t = need(Time_text, "Time_text")) t->text = wholeSecondsText(Timer);
    // The end comes at half a second, not at zero. With Timer at 0.6 and a frame of 0.2 s, Timer
    // becomes 0.4, the text shows "0" and the day fails in this frame.
    if (Timer <= kCountdownEndsAt) {
        if (Level_failed* failed = need(Level_Fails, "Level_Fails"))
            startRoutine(failed->MissionFailed(0.0f, FailCause::OutOfTime));
        // Cleared even when Level_Fails is empty, so the failure is asked for once and not in each
        // later frame.
        Start_Counter = false;
    }
}

void Slip_or_fail::Update() {
    Neighbour_controller* neighbour = need(Neighbour_Controls, "Neighbour_Controls");
    if (neighbour) {
        countdown(*neighbour);
        afterCountdown(*neighbour);
    }

    // The flag is set only when Spotted is seen, so the search is polled each frame until then.
    if (!Call_Once) {
        if (Searching_forPlayer* search = need(Player_search, "Player_search"); search && search->Spotted) {
            Call_Once = true;
            show(Character_whenreading, "Character_whenreading", false);
            show(Character_whenidle, "Character_whenidle", true);
            if (spottedHidesSlipped()) show(Character_WhenSlipped, "Character_WhenSlipped", false);
        }
    }

    if (!Call_onceSlip && neighbour && neighbour->isSlipped) {
        Call_onceSlip = true;
        show(Character_whenidle, "Character_whenidle", false);
        show(Character_WhenSlipped, "Character_WhenSlipped", true);
        show(Character_whenreading, "Character_whenreading", false);
        // His path is stopped along with the running animation, so that he does not travel on
        // while the slipped figure is shown.
        neighbour->Follow_path = false;
        setRunning(false);
        // Started directly, not through finishOnce, because Call_onceSlip already limits it to one
        // start. Quick_Finish tests the reference itself, so an empty Game_Controls only means
        // that nothing is set.
        startRoutine(Quick_Finish(Game_Controls, kFinishWait));
    }

    if (!Call_Oneexplosion) {
        if (Game_controller* player = need(Game_Controls, "Game_Controls"); player && player->Explsion_Occured) {
            Call_Oneexplosion = true;
            show(Character_whenidle, "Character_whenidle", true);
            show(Character_WhenSlipped, "Character_WhenSlipped", false);
            show(Character_whenreading, "Character_whenreading", false);
            if (neighbour) neighbour->Follow_path = true;
            setRunning(true);
            // The countdown has already had its turn in this Update, so the first time is taken
            // off Timer in the next frame.
            Start_Counter = true;
            show(Text_Failed, "Text_Failed", true);
        }
    }
}

// The step flags are fields too: a scene that sets one to true skips that step.
void Slip_or_fail::reflect(engine::Reflector& r) {
    r.field("Game_Controls", Game_Controls);
    r.field("Neighbour_Controls", Neighbour_Controls);
    r.field("Player_search", Player_search);
    r.field("anim_Neighbour", anim_Neighbour);
    r.field("Level_Fails", Level_Fails);
    r.field("Character_whenreading", Character_whenreading);
    r.field("Character_whenidle", Character_whenidle);
    r.field("Character_WhenSlipped", Character_WhenSlipped);
    r.field("Text_Failed", Text_Failed);
    r.field("Time_text", Time_text);
    r.field("Timer", Timer);
    r.field("Start_Counter", Start_Counter);
    r.field("Call_Once", Call_Once);
    r.field("Call_onceSlip", Call_onceSlip);
    r.field("Call_Oneexplosion", Call_Oneexplosion);
}

}  // namespace game
