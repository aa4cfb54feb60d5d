#pragma once
// A sound source: play, stop, mute and unmute (a muted source goes on playing silently), one-shot
// clips, and whether it plays (one-shots count). Enabling a source set to play on enable starts
// its clip from the beginning; disabling it stops it.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
    TT_COMPONENT(AudioSource)
public:
    AudioClipPtr clip;
    bool loop = false;
    bool playOnAwake = false;  // starts when the source is enabled
    bool mute = false;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool spatial = false;

    void play();
    void stop();
    void pause();
    void playOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);
    bool isPlaying() const;
    float time() const { return time_; }  // seconds into the main clip

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void reflect(Reflector& r) override;

    struct Voice {
        AudioClipPtr clip;
        double position = 0;  // seconds
        float volume = 1;
    };
    // Read by the mixer.
    bool playingMain() const { return playing_; }
    const std::vector<Voice>& oneShots() const { return oneShots_; }

private:
    bool playing_ = false;
    float time_ = 0;
    std::vector<Voice> oneShots_;
};

}  // namespace engine
