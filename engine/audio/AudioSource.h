#pragma once
// A sound source: play, stop, mute and unmute (a muted source goes on playing silently), one-shot
// clips, and whether it plays (one-shots count). Enabling a source set to play on enable starts
// its clip from the beginning; disabling it stops it, one-shots included.
//
// Sources keep their own playback time, whatever the output is (silent or a device), so
// isPlaying() and clip ends hold in headless runs too. That time is real time scaled by pitch:
// sounds go on while the game is frozen (time scale 0); the game pauses them by stopping or
// muting them. A clip ends in the first frame at which its length has passed since it started.
#include <cstdint>
#include <string>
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
    // What a player who cannot hear it should read while it plays (empty: nothing worth telling).
    std::string caption;

    // From the beginning of `clip`; refused (with a log line) while the source is switched off.
    void play();
    // Stops the clip and every one-shot.
    void stop();
    // Holds the clip where it is; unPause() goes on from there, play() starts again.
    void pause();
    void unPause();
    bool isPaused() const { return paused_; }
    // Plays over the clip without interrupting it.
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
        std::uint64_t id = 0;        // unique per start, so the mixer can follow it
        std::int64_t startFrame = 0;  // frame in which it started (not advanced in that frame)
    };
    // Read by the mixer.
    bool playingMain() const { return playing_; }
    std::uint64_t mainVoiceId() const { return mainId_; }
    const std::vector<Voice>& oneShots() const { return oneShots_; }

private:
    bool canPlay(const char* what) const;
    float step() const;
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
    std::uint64_t mainId_ = 0;
    std::int64_t mainStartFrame_ = 0;
    std::vector<Voice> oneShots_;
};

}  // namespace engine
