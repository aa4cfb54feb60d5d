/*
 * Keeps a source's playback clock, apart from any output. Starting or resuming the clip and adding
 * a one-shot give the sound a fresh voice id and note the frame; Update() then moves the positions
 * on by step() seconds and drops what has reached its end. The mixer reads this state and can
 * follow a sound by its id, so a new id stands for a new start.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Shared by all sources. The first id is 1, so 0 stays free for a source that has not started yet.
std::uint64_t nextVoiceId() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}
}  // namespace

bool AudioSource::canPlay(const char* what) const {
    // The object's own flags, not the lifecycle state: a builder or an Awake may start a sound
    // on a source whose OnEnable has not run yet.
    if (enabled() && gameObject().activeInHierarchy()) return true;
    Log::warn(std::string("audio: cannot ") + what + " on the switched-off source of \"" + name() + "\"");
    return false;
}

void AudioSource::play() {
    if (!canPlay("play")) return;
    paused_ = false;
    time_ = 0;
    if (!clip) {
        playing_ = false;
        return;
    }
    playing_ = true;
    mainId_ = nextVoiceId();
    mainStartFrame_ = Time::frameCount();
}

void AudioSource::stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
    oneShots_.clear();
}

// One-shots are not held, so isPlaying() can stay true after a pause.
void AudioSource::pause() {
    if (!playing_) return;
    playing_ = false;
    paused_ = true;
}

void AudioSource::unPause() {
    if (!paused_ || !clip) return;
    paused_ = false;
    playing_ = true;
    // Resuming counts as a new start, but time_ is kept, so the clip goes on from where it was
    // held.
    mainId_ = nextVoiceId();
    mainStartFrame_ = Time::frameCount();
}

void AudioSource::playOneShot(const AudioClipPtr& c, float volumeScale) {
    if (!c) {
        Log::warn("audio: no clip to play once on \"" + name() + "\"");
        return;
    }
    if (!canPlay("play a one-shot")) return;
    // std::clamp would let NaN through, so it becomes full volume here, as infinity does.
    if (!std::isfinite(volumeScale)) volumeScale = 1.0f;
    oneShots_.push_back({c, 0.0, std::clamp(volumeScale, 0.0f, 1.0f), nextVoiceId(), Time::frameCount()});
}

bool AudioSource::isPlaying() const { return playing_ || !oneShots_.empty(); }

void AudioSource::OnEnable() {
    if (playOnAwake && clip) play();
}

// This clears a pause too, so unPause() after re-enabling does nothing.
void AudioSource::OnDisable() { stop(); }

float AudioSource::step() const {
    // At pitch 0 the clock stands still and a clip never ends; a negative pitch counts as 0.
    const float p = std::isfinite(pitch) ? std::clamp(pitch, 0.0f, 3.0f) : 1.0f;
    return Time::unscaledDeltaTime() * p;
}

void AudioSource::Update() {
    const float dt = step();
    const std::int64_t frame = Time::frameCount();
    if (playing_) {
        if (!clip) {
            playing_ = false;
            time_ = 0;
        } else if (mainStartFrame_ != frame) {
            time_ += dt;
            if (time_ >= clip->length) {
                if (loop && clip->length > 0) {
                    // Keeps the overshoot so the loop stays in time: with a length of 2, 1.99 plus
                    // 0.03 goes on from 0.02.
                    time_ = std::fmod(time_, clip->length);
                } else {
                    playing_ = false;
                    time_ = 0;
                }
            }
        }
    }
    std::erase_if(oneShots_, [&](Voice& v) {
        if (v.startFrame == frame) return false;
        v.position += dt;
        return !v.clip || v.position >= v.clip->length;
    });
}

void AudioSource::reflect(Reflector& r) {
    r.field("loop", loop);
    r.field("playOnAwake", playOnAwake);
    r.field("mute", mute);
    r.field("volume", volume);
    r.field("pitch", pitch);
    r.field("spatial", spatial);
    r.field("caption", caption);
    r.computed("isPlaying", [this] { return isPlaying(); });
    r.operation("play", [this] { play(); });
    r.operation("stop", [this] { stop(); });
    r.operation("pause", [this] { pause(); });
    r.operation("unPause", [this] { unPause(); });
}

}  // namespace engine
