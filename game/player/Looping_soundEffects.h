#pragma once
// The two footstep loops of the player body, walking and running. Switching pace keeps the other
// loop playing muted, so a loop that is already playing is never restarted.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class Looping_soundEffects : public engine::Component {
    TT_COMPONENT(Looping_soundEffects)
public:
    engine::Ref<engine::AudioSource> runningAudioSource;
    engine::Ref<engine::AudioSource> walkAudioSource;

    void PlayRun();
    void Play_Walk();
    void PausSound();
    void NoWalking();
    void Stop_Walking_Sound();
    void Stop_Running_Sound();

    void reflect(engine::Reflector& r) override;
};

}  // namespace game
