#pragma once
// The game's sound output. Headless runs and tests keep the silent backend (the default); the
// window opens the device with openDevice() after SDL has started, calls frame() once per frame
// after Engine::tick, and shutdown() before it quits. frame() snapshots every playing source of
// the active scene and of the scene kept across loads: clip, position, volume (0 while muted),
// distance to the listener for spatial sources, pitch and loop.
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioOutput {
public:
    static AudioBackend& backend();
    static void setBackend(std::unique_ptr<AudioBackend> backend);
    // Tries the sound device; on failure one warning line and the silent backend. True if open.
    static bool openDevice();
    static void shutdown();

    static float masterVolume();
    static void setMasterVolume(float volume);  // clamped to 0..1

    // The voices that should sound now (what frame() hands to the backend).
    static std::vector<AudioBackend::Voice> snapshot();
    static void frame();
};

}  // namespace engine
