#pragma once
// The neighbour's body: turns his state flags into the clip his figure plays and the sounds that
// go with it, by a fixed priority (idle, walking, running, on the phone, punching), and runs the
// two routines of the catch: pointing at a spotted player, then kicking and punching him, each
// ending the day through the failed flow.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/watchers/SceneFaults.h"

namespace engine {
class ClipPlayer;
}

namespace game {

class Game_controller;
class Level_failed;
class Neighbour_controller;

class Neighbour_animationController : public engine::Component {
    TT_COMPONENT(Neighbour_animationController)
public:
    engine::Ref<Game_controller> Player_controls;
    engine::Ref<Neighbour_controller> Neighbour_controls;
    engine::Ref<Level_failed> level_getfailed;
    bool iswalking = false;
    bool isrunning = false;
    bool isidle = false;
    bool istalking_onPhone = false;
    bool Sound_played = false;
    bool isPunching = false;
    engine::Ref<engine::ClipPlayer> animation_source;
    // Clips of the figure's clip player, by name.
    std::string walking_anim, running_anim, idle_anim, talking_onphone_anim, Pointing_anim, Kicking_anim,
        Punching_anim;
    engine::Ref<engine::AudioSource> running_soundsource;
    engine::Ref<engine::AudioSource> talking_onPhoneSoundsource;
    engine::Ref<engine::AudioSource> punching_sounsource;
    engine::Ref<engine::AudioSource> Hello_thereSoundsource;
    engine::AudioClipPtr Walking_sound;
    engine::AudioClipPtr running_sound;
    engine::AudioClipPtr talking_onphone_sound;
    engine::AudioClipPtr punching_sound;
    engine::AudioClipPtr Hello_there_sound;
    float Let_himPunched_forT = 0;

    // Started by the search on a sighting, hosted there: points and shouts, then sends him running
    // at a player on his floor, or fails the day (Let_himPunched_forT - 3) s later otherwise.
    engine::Routine Player_spotted();
    // Started by the movement on reaching the player, hosted there: kicks, punches and fails the
    // day Let_himPunched_forT s later.
    engine::Routine Neighbour_KickingPlayer();

    // The punching clip plays at five times normal speed.
    static constexpr float kPunchSpeed = 5.0f;

    void Awake() override;
    void LateUpdate() override;
    void reflect(engine::Reflector& r) override;

private:
    engine::Routine Wait_untilSoundisPlayed(float time);
    void play(const std::string& clip, const char* field);
    float clipLength(const std::string& clip) const;
    void markSound(float seconds);
    void clearMovementStates();

    SceneFaults faults_;
};

}  // namespace game
