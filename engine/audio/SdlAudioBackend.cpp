/*
 * Carries voices from submit() to mix(), which the device callback runs on its own thread, through
 * one slot that holds the latest snapshot. take() matches that snapshot by id with the voices
 * already playing: unknown ids start, known ones get new targets, and absent ones fade out. mix()
 * then resamples, ramps gain and pan, sums and limits. The lock covers just the slot; the playing
 * list belongs to the mixing side, so close() shuts the device before it clears the list.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kClipRate = 22050;  // when a clip does not say
constexpr float kFadeSeconds = 0.006f;  // gain ramps: long enough to never click
constexpr double kResyncSeconds = 0.25;   // the main thread's time wins beyond this much drift

// One voice as the mixer hears it. gain and pan move towards their targets sample by sample in
// mix(); take() changes the targets and sets gain and pan directly only when a voice starts.
struct Playing {
    std::uint64_t id = 0;
    AudioClipPtr clip;
    double position = 0;  // samples of the clip
    float gain = 0, target = 0;
    float pan = 0, panTarget = 0;
    float pitch = 1;
    bool loop = false;
    bool leaving = false;   // not in the latest snapshot: fade out, then drop
    bool finished = false;  // reached its end here; kept (silent) while snapshots still name it
};
}  // namespace

struct SdlAudioBackend::Impl {
    int rate = 48000;
    int channels = 2;        // the mix: 1 or 2
    int deviceChannels = 2;  // the device's stream
    SDL_AudioDeviceID device = 0;
    bool subsystem = false;

    // Hand-off from the main thread, under the lock.
    std::mutex lock;
    std::vector<AudioBackend::Voice> pending;
    bool fresh = false;
    float master = 1.0f;

    // Owned by the mixing thread.
    std::vector<Playing> playing;
    std::vector<float> scratch;
    float masterNow = 1.0f;

    void take();
    static void callback(void* user, Uint8* stream, int bytes);
};

// Brings the playing list in line with the newest snapshot. Without a fresh one it returns at once
// and the voices go on with their last targets. The lock is held for a swap and two small copies,
// so submit() and the callback hardly wait for each other.
void SdlAudioBackend::Impl::take() {
    std::vector<AudioBackend::Voice> in;
    float m;
    {
        std::lock_guard<std::mutex> g(lock);
        if (!fresh) return;
        in.swap(pending);
        fresh = false;
        m = master;
    }
    masterNow = m;
    // Every voice counts as leaving until the snapshot names it; those still marked after the loop
    // get a target of 0.
    for (Playing& p : playing) p.leaving = true;
    for (AudioBackend::Voice& v : in) {
        if (!v.clip || v.clip->samples.empty()) continue;
        const double rate = v.clip->sampleRate > 0 ? v.clip->sampleRate : kClipRate;
        const float pan = std::isfinite(v.pan) ? std::clamp(v.pan, -1.0f, 1.0f) : 0.0f;
        // Seconds become samples of the clip: 0.5 s at 22050 Hz is 11025.
        const double at = std::max(0.0, v.position) * rate;
        auto it = std::find_if(playing.begin(), playing.end(), [&](const Playing& p) { return p.id == v.id; });
        if (it == playing.end() || it->clip != v.clip) {
            if (it != playing.end()) it->id = 0;  // the clip changed under the same start: fade the old one out
            // A new voice starts at gain 0 and ramps up, but its pan starts on target, so it does
            // not sweep in from the centre.
            playing.push_back({v.id, v.clip, at, 0.0f, v.gain, pan, pan, v.pitch, v.loop, false, false});
            continue;
        }
        it->leaving = false;
        // The mixer can reach the end before the main thread's clock does. Keeping the finished
        // entry stops the same id from being started again as a new voice.
        if (it->finished) continue;
        it->target = v.gain;
        it->panTarget = pan;
        it->pitch = v.pitch;
        it->loop = v.loop;
        const double size = static_cast<double>(v.clip->samples.size());
        double drift = std::abs(it->position - at);
        // On a loop the short way round counts: in a clip of 22050 samples, 100 against 22000 is
        // 150 apart, not 21900, so crossing the seam does not force a jump.
        if (v.loop) drift = std::min(drift, size - drift);
        if (drift > kResyncSeconds * rate) it->position = at;
    }
    for (Playing& p : playing)
        if (p.leaving) p.target = 0;
}

// `user` is the backend itself, as set in open(). `bytes` covers all device channels, so 8192
// bytes of stereo float are 1024 frames.
void SdlAudioBackend::Impl::callback(void* user, Uint8* stream, int bytes) {
    auto* self = static_cast<SdlAudioBackend*>(user);
    Impl& m = *self->impl_;
    auto* out = reinterpret_cast<float*>(stream);
    const int floats = bytes / static_cast<int>(sizeof(float));
    const int frames = floats / m.deviceChannels;
    if (m.deviceChannels == m.channels) {
        self->mix(out, frames);
        return;
    }
    // A device of more channels: mix into the first two of each frame.
    m.scratch.resize(static_cast<std::size_t>(frames * m.channels));
    self->mix(m.scratch.data(), frames);
    std::fill(out, out + floats, 0.0f);
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < m.channels; ++c) out[f * m.deviceChannels + c] = m.scratch[static_cast<std::size_t>(f * m.channels + c)];
}

SdlAudioBackend::SdlAudioBackend(int rate, int channels) : impl_(std::make_unique<Impl>()) {
    impl_->rate = std::clamp(rate, 8000, 192000);
    impl_->channels = std::clamp(channels, 1, 2);
}

int SdlAudioBackend::rate() const { return impl_->rate; }
int SdlAudioBackend::channels() const { return impl_->channels; }

// With the pan at 0.5 the left gain is about 0.71 and the right stays at 1; at 1 the left is 0.
// The inner max keeps the root's argument from going negative, and the outer min holds the near
// ear at 1.
float SdlAudioBackend::leftGain(float pan) { return std::min(1.0f, std::sqrt(std::max(0.0f, 1.0f - pan))); }
float SdlAudioBackend::rightGain(float pan) { return std::min(1.0f, std::sqrt(std::max(0.0f, 1.0f + pan))); }

SdlAudioBackend::~SdlAudioBackend() { close(); }

bool SdlAudioBackend::isOpen() const { return impl_->device != 0; }

bool SdlAudioBackend::open() {
    if (isOpen()) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warn(std::string("audio: no sound (") + SDL_GetError() + "); going on silently");
        return false;
    }
    impl_->subsystem = true;
    SDL_AudioSpec want{};
    want.freq = impl_->rate;
    want.format = AUDIO_F32SYS;
    want.channels = static_cast<Uint8>(impl_->channels);
    want.samples = 1024;
    want.callback = &Impl::callback;
    // The callback gets this pointer, so the object must stay at its address until close().
    want.userdata = this;
    SDL_AudioSpec have{};
    // The device's own rate and channel count, rather than a conversion on top; the format stays
    // float, which SDL converts when it must.
    impl_->device = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                        SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (impl_->device == 0) {
        Log::warn(std::string("audio: no sound (") + SDL_GetError() + "); going on silently");
        // Undoes the start of the subsystem and its flag together, so a later close() does not
        // quit it a second time.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        impl_->subsystem = false;
        return false;
    }
    impl_->rate = std::clamp(have.freq, 8000, 192000);
    impl_->channels = have.channels >= 2 ? 2 : 1;
    // More than two channels: the first two carry the mix, the others stay silent.
    impl_->deviceChannels = std::max(1, static_cast<int>(have.channels));
    // A device opens paused. The callback reads the rate and channel counts, so they must be
    // settled before this lets it run.
    SDL_PauseAudioDevice(impl_->device, 0);
    return true;
}

// May be called more than once, as the destructor calls it too. The playing list is cleared after
// the device has closed, when no callback can be walking it.
void SdlAudioBackend::close() {
    if (impl_->device != 0) {
        SDL_CloseAudioDevice(impl_->device);  // waits for a running callback
        impl_->device = 0;
    }
    if (impl_->subsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        impl_->subsystem = false;
    }
    impl_->playing.clear();
}

// Replaces a snapshot that was not taken yet. Nothing is lost by that, since each one lists the
// full set of voices that should sound.
void SdlAudioBackend::submit(std::vector<Voice> voices, float masterVolume) {
    std::lock_guard<std::mutex> g(impl_->lock);
    impl_->pending = std::move(voices);
    impl_->master = std::isfinite(masterVolume) ? std::clamp(masterVolume, 0.0f, 1.0f) : 1.0f;
    impl_->fresh = true;
}

void SdlAudioBackend::mix(float* out, int frames) {
    Impl& m = *impl_;
    m.take();
    const int ch = m.channels;
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * ch, 0.0f);
    // The gain change per output sample: at 48000 Hz the fade is 288 samples from 0 to 1. Pan
    // spans 2, from -1 to 1, so its step is doubled to cross in the same time.
    const float ramp = 1.0f / (kFadeSeconds * static_cast<float>(m.rate));
    const float panRamp = 2.0f * ramp;
    for (Playing& p : m.playing) {
        if (p.finished) continue;
        const std::vector<float>& s = p.clip->samples;
        const double size = static_cast<double>(s.size());
        const double rate = p.clip->sampleRate > 0 ? p.clip->sampleRate : kClipRate;
        // Clip samples per output frame: a 22050 Hz clip at pitch 1 on a 48000 Hz output moves
        // about 0.46 each time.
        const double step = p.pitch * rate / m.rate;
        for (int i = 0; i < frames; ++i) {
            if (p.position >= size) {
                if (!p.loop || size <= 0) {
                    p.gain = p.target = 0;
                    p.finished = true;
                    break;
                }
                p.position = std::fmod(p.position, size);
            }
            const auto i0 = static_cast<std::size_t>(p.position);
            const float frac = static_cast<float>(p.position - static_cast<double>(i0));
            const float a = s[i0];
            // The last sample blends into the first on a loop, so the seam is interpolated like
            // any other place; otherwise it blends into silence.
            const float b = i0 + 1 < s.size() ? s[i0 + 1] : (p.loop ? s[0] : 0.0f);
            if (p.gain < p.target) p.gain = std::min(p.target, p.gain + ramp);
            else if (p.gain > p.target) p.gain = std::max(p.target, p.gain - ramp);
            const float v = (a + (b - a) * frac) * p.gain;
            if (ch == 1) {
                out[i] += v;
            } else {
                if (p.pan < p.panTarget) p.pan = std::min(p.panTarget, p.pan + panRamp);
                else if (p.pan > p.panTarget) p.pan = std::max(p.panTarget, p.pan - panRamp);
                out[2 * i] += v * leftGain(p.pan);
                out[2 * i + 1] += v * rightGain(p.pan);
            }
            // The position moves on at gain 0 too, so a muted voice keeps its place in the clip.
            p.position += step;
        }
    }
    // A leaving voice stays until its fade has reached 0. One that is silent or finished but still
    // named by the snapshot is kept.
    std::erase_if(m.playing, [](const Playing& p) { return p.leaving && (p.finished || p.gain <= 0.0f); });
    // Master volume, then a soft knee above 0.8 so a crowd of sounds never hard-clips.
    for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(frames) * ch; ++i) {
        float v = out[i] * m.masterNow;
        const float a = std::abs(v);
        // tanh stays within 1, so the result stays within 1.0, and the curve joins the straight
        // part without a kink. An input of 1.0 comes out at about 0.95.
        if (a > 0.8f) v = std::copysign(0.8f + 0.2f * std::tanh((a - 0.8f) / 0.2f), v);
        out[i] = v;
    }
}

}  // namespace engine
