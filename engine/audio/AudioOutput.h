#pragma once
// The game's sound output. Headless runs and tests keep the silent backend (the default); the
// window opens the device with openDevice() after SDL has started, calls frame() once per frame
// after Engine::tick, and shutdown() before it quits. frame() snapshots every playing source of
// the active scene and of the scene kept across loads: clip, position, volume (0 while muted),
// pitch and loop, and for spatial sources the fall-off with their distance to the listener and
// their pan, from the side of the listener's head they are on.
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Math.h"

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
    // Gain of a spatial source at `distance` from the listener: 1 within 1.5 units, then falling
    // off (about half at 9, a quarter at 25).
    static float distanceGain(float distance);
    // Pan of a spatial source at `offset` from the listener, in the listener's own frame (+x its
    // right): by the side it is on, never wholly in one ear, centred when it is (nearly) on top.
    static float panFor(const Vec3& offset);
    static void frame();
};

}  // namespace engine
