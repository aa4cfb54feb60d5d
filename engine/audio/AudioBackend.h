#pragma once
// Where the sound goes. The main thread hands the backend a snapshot of every voice that should
// sound, once per frame; the backend mixes them on its own (an audio device) or drops them (the
// silent backend of headless runs and tests). A backend never reads scene objects: everything it
// needs is in the snapshot.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioBackend {
public:
    struct Voice {
        std::uint64_t id = 0;  // the same while one start of a clip plays on
        AudioClipPtr clip;
        double position = 0;   // seconds into the clip, as the source keeps it
        float gain = 1;        // volume x distance; 0 while muted (it goes on playing silently)
        float pitch = 1;
        bool loop = false;
        float pan = 0;         // -1 all left, 0 centred, 1 all right (spatial sources)
    };

    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    // Opens the output; false when there is none (the caller goes on silently).
    virtual bool open() { return true; }
    virtual void close() {}
    // Whether snapshots are of any use (the silent backend says no, so none are made).
    virtual bool wantsVoices() const { return false; }
    // Called on the main thread once per frame with every voice that should sound now.
    virtual void submit(std::vector<Voice> voices, float masterVolume) = 0;
};

}  // namespace engine
