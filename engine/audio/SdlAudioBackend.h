#pragma once
// The audio device through SDL2: a float stream, stereo at the device's own rate (48,000 Hz asked
// for; whatever rate and channel count the device gives are used, mono included). The main
// thread's snapshot goes into a locked hand-off slot; the device callback takes it from there,
// keeps its own play position per voice (so frame jitter never makes the sound jump), resamples
// the clips to the output rate, fades voices' gain and pan over a few milliseconds (no clicks on
// mute, stop, a new start or a turn of the head), places each voice between the two channels by
// its pan and mixes them with the master volume. Opening fails on machines without a sound card;
// the caller then goes on silently.
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SdlAudioBackend : public AudioBackend {
public:
    // The format asked of the device; until it opens (and in tests) the mixer uses it as given.
    explicit SdlAudioBackend(int rate = 48000, int channels = 2);
    ~SdlAudioBackend() override;
    const char* name() const override { return "sdl"; }
    bool open() override;
    void close() override;
    bool isOpen() const;
    bool wantsVoices() const override { return isOpen(); }
    void submit(std::vector<Voice> voices, float masterVolume) override;

    // The mixing step itself, without a device (the callback calls it; tests may too): `frames`
    // sample frames, interleaved, channels() floats each.
    void mix(float* out, int frames);
    int rate() const;
    int channels() const;
    // How much of a voice at `pan` goes to the left and to the right: 1 and 1 when centred, the
    // far ear fading as it moves to one side.
    static float leftGain(float pan);
    static float rightGain(float pan);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
