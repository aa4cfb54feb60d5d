#pragma once
// The audio device through SDL2: a mono float stream at the clips' rate. The main thread's
// snapshot goes into a locked hand-off slot; the device callback takes it from there, keeps its
// own play position per voice (so frame jitter never makes the sound jump), fades voices in and
// out over a few milliseconds (no clicks on mute, stop or a new start) and mixes them with the
// master volume. Opening fails on machines without a sound card; the caller then goes on silently.
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SdlAudioBackend : public AudioBackend {
public:
    SdlAudioBackend();
    ~SdlAudioBackend() override;
    const char* name() const override { return "sdl"; }
    bool open() override;
    void close() override;
    bool isOpen() const;
    bool wantsVoices() const override { return isOpen(); }
    void submit(std::vector<Voice> voices, float masterVolume) override;

    // The mixing step itself, without a device (the callback calls it; tests may too).
    void mix(float* out, int frames);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
