/*
 * Hands out clips by name, synthesising each one on first request and sharing it from then on.
 * preload runs get over the synthesiser's names, so later calls only look up the map.
 */
#include <map>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// std::less<> lets find take a string_view without building a string first.
std::map<std::string, AudioClipPtr, std::less<>>& made() {
    static std::map<std::string, AudioClipPtr, std::less<>> m;
    return m;
}

// A name from content or a script, fit for one log line.
std::string printable(std::string_view name) {
    std::string out;
    for (char c : name.substr(0, 64)) out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
    if (name.size() > 64) out += "...";
    return out;
}
}  // namespace

AudioClipPtr AudioLibrary::get(std::string_view name) {
    auto& m = made();
    if (auto it = m.find(name); it != m.end()) return it->second;
    if (auto clip = Synth::make(name)) {
        auto ptr = std::make_shared<const AudioClip>(std::move(*clip));
        m.emplace(std::string(name), ptr);
        return ptr;
    }
    Log::warn("audio: no clip named \"" + printable(name) + "\"; using a short silence");
    // Not stored in the map, so every request for an unknown name warns again and gets its own
    // silent clip.
    auto silent = std::make_shared<AudioClip>();
    silent->name = std::string(name);
    silent->length = 0.1f;
    silent->samples.assign(static_cast<std::size_t>(0.1f * Synth::kSampleRate), 0.0f);
    return silent;
}

bool AudioLibrary::has(std::string_view name) {
    // Asks the synthesiser's list and not the map, so a clip counts before it has been made, and
    // nothing is made here.
    for (const std::string& n : Synth::names())
        if (n == name) return true;
    return false;
}

std::vector<std::string> AudioLibrary::names() { return Synth::names(); }

void AudioLibrary::preload() {
    for (const std::string& n : Synth::names()) (void)get(n);
}

}  // namespace engine
