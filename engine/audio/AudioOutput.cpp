/*
 * Owns the current backend and the master volume, and feeds the backend once per frame. frame asks
 * whether voices are wanted, and if so snapshot turns the playing sources of both scenes into
 * plain values with gain and pan worked out from the listener. Master volume is passed beside the
 * voices and is not multiplied into their gains.
 */
#include "engine/audio/AudioOutput.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/audio/SilentBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
struct OutputState {
    // Never null: it starts out silent, and setBackend puts a silent one in place of null.
    std::unique_ptr<AudioBackend> backend = std::make_unique<SilentBackend>();
    float master = 1.0f;
};
OutputState& out() {
    static OutputState s;
    return s;
}

// Limits to 0..1; NaN and infinity become 0, which is silence.
float unit(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
}  // namespace

float AudioOutput::distanceGain(float d) {
    constexpr float kNear = 1.5f;
    if (!std::isfinite(d)) return 0.0f;
    // Full volume up to 1.5 units, then a smooth fall: at 11.5 units it is 1 / (1 + 1.3), about
    // 0.43.
    return d <= kNear ? 1.0f : 1.0f / (1.0f + 0.13f * (d - kNear));
}

// Expects the offset in the listener's own axes, with x to the right. Height is left out: (3, 9,
// 4) lies 5 across, so the pan is 0.6 * 0.85 = 0.51.
float AudioOutput::panFor(const Vec3& offset) {
    constexpr float kWidest = 0.85f;  // a source straight beside the head still reaches the other ear
    constexpr float kOnTop = 0.25f;   // closer than this across the ground: centred
    const float across = std::hypot(offset.x, offset.z);
    if (!std::isfinite(across) || across < kOnTop) return 0.0f;
    return std::clamp(offset.x / across, -1.0f, 1.0f) * kWidest;
}

AudioBackend& AudioOutput::backend() { return *out().backend; }

void AudioOutput::setBackend(std::unique_ptr<AudioBackend> backend) {
    auto& s = out();
    if (s.backend) s.backend->close();
    s.backend = backend ? std::move(backend) : std::make_unique<SilentBackend>();
}

bool AudioOutput::openDevice() {
    auto device = std::make_unique<SdlAudioBackend>();
    // The new device is opened while the old backend is still in place; setBackend closes the old
    // one on either path.
    if (!device->open()) {
        setBackend(std::make_unique<SilentBackend>());
        return false;
    }
    setBackend(std::move(device));
    return true;
}

void AudioOutput::shutdown() { setBackend(nullptr); }

float AudioOutput::masterVolume() { return out().master; }
void AudioOutput::setMasterVolume(float volume) { out().master = unit(volume); }

std::vector<AudioBackend::Voice> AudioOutput::snapshot() {
    std::vector<AudioBackend::Voice> voices;
    Engine& e = Engine::get();
    Scene* scenes[] = {&e.activeScene(), &e.persistentScene()};
    const AudioListener* listener = nullptr;
    for (Scene* s : scenes)
        if (!listener) listener = s->findObjectOfType<AudioListener>();
    const Vec3 ears = listener ? listener->transform().position() : Vec3(0);
    for (Scene* s : scenes) {
        for (const AudioSource* src : s->findObjectsOfType<AudioSource>()) {
            if (!src->isActiveAndEnabled() || !src->isPlaying()) continue;
            // A muted source stays in the snapshot with gain 0, so its voice keeps its id and goes
            // on.
            float gain = src->mute ? 0.0f : unit(src->volume);
            float pan = 0.0f;
            if (src->spatial && listener) {
                const Vec3 offset = src->transform().position() - ears;
                if (gain > 0) gain *= distanceGain(glm::length(offset));
                // Turned into the listener's axes, so the pan changes as the head turns, while the
                // distance above needs no turning.
                pan = panFor(listener->transform().inverseTransformDirection(offset));
            }
            const float pitch = std::isfinite(src->pitch) ? std::clamp(src->pitch, 0.0f, 3.0f) : 1.0f;
            if (src->playingMain() && src->clip)
                voices.push_back({src->mainVoiceId(), src->clip, src->time(), gain, pitch, src->loop, pan});
            // One-shots share the source's gain, pitch and pan, scaled by their own volume; they
            // never loop, and they sound even when the main clip is not playing.
            for (const AudioSource::Voice& v : src->oneShots())
                if (v.clip) voices.push_back({v.id, v.clip, v.position, gain * unit(v.volume), pitch, false, pan});
        }
    }
    return voices;
}

void AudioOutput::frame() {
    AudioBackend& b = backend();
    if (!b.wantsVoices()) return;
    b.submit(snapshot(), out().master);
}

}  // namespace engine
