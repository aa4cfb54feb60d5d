/*
 * Walks the sources of both scenes and lists those that have a caption and can be heard, each with
 * its place relative to the listener. It only reads the scenes and builds a new list on each call.
 */
#include "engine/audio/AudioCaptions.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

std::vector<AudioCaptions::Playing> AudioCaptions::playing() {
    std::vector<Playing> out;
    Engine& e = Engine::get();
    Scene* scenes[] = {&e.activeScene(), &e.persistentScene()};
    // The active scene is searched first, so its listener wins over a persistent one.
    const AudioListener* listener = nullptr;
    for (Scene* s : scenes)
        if (!listener) listener = s->findObjectOfType<AudioListener>();
    for (Scene* s : scenes) {
        for (AudioSource* src : s->findObjectsOfType<AudioSource>()) {
            if (src->caption.empty() || !src->isActiveAndEnabled() || !src->isPlaying() || src->mute) continue;
            const float volume = std::isfinite(src->volume) ? std::clamp(src->volume, 0.0f, 1.0f) : 0.0f;
            if (volume <= 0) continue;
            Playing p{Ref<AudioSource>(src), src->caption, Vec3(0), 0.0f, volume};
            if (listener) {
                p.offset = src->transform().position() - listener->transform().position();
                p.distance = glm::length(p.offset);
                // Sources that aren't spatial still report offset and distance, but their loudness
                // stays the plain volume.
                if (src->spatial) p.loudness *= AudioOutput::distanceGain(p.distance);
            }
            out.push_back(std::move(p));
        }
    }
    return out;
}

}  // namespace engine
