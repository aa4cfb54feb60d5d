#pragma once
// The default output: nothing sounds. Sources keep their own time, so nothing else changes.
#include "engine/audio/AudioBackend.h"

namespace engine {

class SilentBackend : public AudioBackend {
public:
    const char* name() const override { return "silent"; }
    void submit(std::vector<Voice> voices, float masterVolume) override;
    // Voices handed over by the last submit (for tests of the hand-off).
    std::size_t lastVoiceCount() const { return lastCount_; }

private:
    std::size_t lastCount_ = 0;
};

}  // namespace engine
