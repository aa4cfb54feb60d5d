/*
 * Reads the neighbour's state flags after each frame's updates, so other code steers him by
 * setting a flag rather than by calling in. Sound_played is a latch shared by the state branches:
 * markSound raises it and a timed routine lowers it, so a lasting state starts its sound once per
 * sound length. The two catch routines first drop the movement flags, since one left up would
 * replace their clips at the next LateUpdate. Player_spotted can send him off through
 * Neighbour_controller, which starts Neighbour_KickingPlayer when he arrives.
 */
#include "game/watchers/Neighbour_animationController.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "game/levels/Level_failed.h"
#include "game/player/Game_controller.h"
#include "game/watchers/Neighbour_controller.h"

namespace game {

namespace {
void playOnce(engine::AudioSource* source, const engine::AudioClipPtr& clip) {
    if (source && clip) source->playOneShot(clip);
}
void stop(engine::AudioSource* source) {
    if (source) source->stop();
}
// A missing sound counts as 0 s, so the latch it sets is released after a zero wait instead of
// blocking later sounds.
float lengthOf(const engine::AudioClipPtr& clip) { return clip ? clip->length : 0.0f; }
}  // namespace

void Neighbour_animationController::Awake() {
    // His figure may be hidden at first (a day that shows him reading until its script shows
    // him): it is still the one that plays his clips once shown.
    animation_source = gameObject().getComponentInChildren<engine::ClipPlayer>(true);
    if (!animation_source) {
        faults_.report(*this, "no clip player among the neighbour's children; his figure stands still");
        return;
    }
    // A missing punching clip passes silently here; play reports it when the punch is due.
    if (engine::AnimClip* punch = animation_source->clip(Punching_anim)) punch->speed = kPunchSpeed;
}

// Stays silent without a clip player, which Awake has already reported. The field argument only
// names the setting in the fault text.
void Neighbour_animationController::play(const std::string& clip, const char* field) {
    if (!animation_source) return;
    if (!animation_source->play(clip)) faults_.report(*this, std::string(field) + " \"" + clip + "\" is not a clip of his");
}

float Neighbour_animationController::clipLength(const std::string& clip) const {
    const engine::AnimClip* c = animation_source ? animation_source->clip(clip) : nullptr;
    return c ? c->length : 0.0f;
}

engine::Routine Neighbour_animationController::Wait_untilSoundisPlayed(float time) {
    co_await engine::RealSeconds(time);
    Sound_played = false;
}

void Neighbour_animationController::markSound(float seconds) {
    // Raised before the routine starts, because that routine is what lowers it; the other way
    // round, a zero wait could leave it up for good. The latch does not know which state set it:
    // if a 4 s walking sound began 1 s before he starts to run, the running sound waits the
    // remaining 3 s.
    Sound_played = true;
    startRoutine(Wait_untilSoundisPlayed(seconds));
}

void Neighbour_animationController::LateUpdate() {
    if (isidle) {
        play(idle_anim, "idle_anim");
        if (!Sound_played) markSound(0);
    } else if (iswalking) {
        play(walking_anim, "walking_anim");
        if (!Sound_played) {
            if (running_soundsource) running_soundsource->setEnabled(true);
            markSound(lengthOf(Walking_sound));
        }
    } else if (isrunning) {
        play(running_anim, "running_anim");
        if (!Sound_played) {
            // Running silences the phone voice, which may still be sounding from a call he has
            // just left.
            stop(talking_onPhoneSoundsource.get());
            if (running_soundsource) running_soundsource->play();
            markSound(lengthOf(running_sound));
        }
    } else if (istalking_onPhone) {
        play(talking_onphone_anim, "talking_onphone_anim");
        // The voice is held back while the player still has to peek first, though the phone clip
        // already plays. Without Player_controls there is nothing to wait for.
        const bool peekDone = !Player_controls || !Player_controls->NeedtoPeek_first;
        if (!Sound_played && peekDone) {
            playOnce(talking_onPhoneSoundsource.get(), talking_onphone_sound);
            markSound(lengthOf(talking_onphone_sound));
        }
    } else if (isPunching) {
        // This branch starts no clip: Neighbour_KickingPlayer has already done so. It silences
        // steps and voice on each pass and repeats the punching sound at its own length.
        stop(running_soundsource.get());
        stop(talking_onPhoneSoundsource.get());
        if (!Sound_played) {
            playOnce(punching_sounsource.get(), punching_sound);
            markSound(lengthOf(punching_sound));
        }
    }
}

// Leaves isPunching alone, as it is not a movement state and ranks below these four in LateUpdate.
void Neighbour_animationController::clearMovementStates() {
    isidle = false;
    iswalking = false;
    isrunning = false;
    istalking_onPhone = false;
}

engine::Routine Neighbour_animationController::Player_spotted() {
    // Hosted on the search: this component may be gone by the end of the wait.
    const engine::Ref<Neighbour_animationController> self(this);
    // With all four flags down LateUpdate plays no clip, so the pointing clip keeps the figure
    // until the wait is over.
    clearMovementStates();
    playOnce(Hello_thereSoundsource.get(), Hello_there_sound);
    play(Pointing_anim, "Pointing_anim");
    // Resumes one second before the clip's end: a 3 s clip gives a 2 s wait.
    co_await engine::RealSeconds(clipLength(Pointing_anim) - 1.0f);
    if (!self) co_return;
    if (!Neighbour_controls || !Player_controls) {
        faults_.report(*this, "Neighbour_controls or Player_controls is empty; the sighting cannot end the day");
        co_return;
    }
    if (Neighbour_controls->Neighbour_On_Floor == Player_controls->Player_On_Floor) {
        // Neighbour_controller's Update acts on this flag, and isrunning gives the matching clip.
        // The day is not failed here but by the kick at the end of the chase.
        Neighbour_controls->Walk_towardsPlayer = true;
        isrunning = true;
    } else if (level_getfailed) {
        // Started on this component rather than on the search that hosts the present routine. With
        // Let_himPunched_forT at 8 the value passed is 5.
        startRoutine(level_getfailed->MissionFailed(Let_himPunched_forT - 3.0f));
    } else {
        faults_.report(*this, "level_getfailed is empty; the sighting does not fail the day");
    }
}

engine::Routine Neighbour_animationController::Neighbour_KickingPlayer() {
    // Hosted on the movement: this component may be gone by the end of the wait.
    const engine::Ref<Neighbour_animationController> self(this);
    clearMovementStates();
    play(Kicking_anim, "Kicking_anim");
    co_await engine::RealSeconds(clipLength(Kicking_anim) - 1.0f);
    if (!self) co_return;
    play(Punching_anim, "Punching_anim");
    // Raised only after the kick, so no punching sound is heard during it. LateUpdate gets to the
    // punching branch only while the four flags cleared above stay down.
    isPunching = true;
    if (level_getfailed) startRoutine(level_getfailed->MissionFailed(Let_himPunched_forT));
    else faults_.report(*this, "level_getfailed is empty; the catch does not fail the day");
}

// Awake looks animation_source up again, so a value given to it earlier is replaced.
void Neighbour_animationController::reflect(engine::Reflector& r) {
    r.field("Player_controls", Player_controls);
    r.field("Neighbour_controls", Neighbour_controls);
    r.field("level_getfailed", level_getfailed);
    r.field("iswalking", iswalking);
    r.field("isrunning", isrunning);
    r.field("isidle", isidle);
    r.field("istalking_onPhone", istalking_onPhone);
    r.field("Sound_played", Sound_played);
    r.field("isPunching", isPunching);
    r.field("animation_source", animation_source);
    r.field("walking_anim", walking_anim);
    r.field("running_anim", running_anim);
    r.field("idle_anim", idle_anim);
    r.field("talking_onphone_anim", talking_onphone_anim);
    r.field("Pointing_anim", Pointing_anim);
    r.field("Kicking_anim", Kicking_anim);
    r.field("Punching_anim", Punching_anim);
    r.field("running_soundsource", running_soundsource);
    r.field("talking_onPhoneSoundsource", talking_onPhoneSoundsource);
    r.field("punching_sounsource", punching_sounsource);
    r.field("Hello_thereSoundsource", Hello_thereSoundsource);
    r.field("Walking_sound", Walking_sound);
    r.field("running_sound", running_sound);
    r.field("talking_onphone_sound", talking_onphone_sound);
    r.field("punching_sound", punching_sound);
    r.field("Hello_there_sound", Hello_there_sound);
    r.field("Let_himPunched_forT", Let_himPunched_forT);
}

}  // namespace game
