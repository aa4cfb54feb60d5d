/*
 * Turns named recipes into finished clips. make() gives the recipe a zeroed draft whose noise is
 * seeded from the name, lets it write there, then scales and fades the result. The recipes live in
 * one list for the whole program, so a name must have been added before make() can find it.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr int kRate = Synth::kSampleRate;

// Both lists keep the same order. A replacement changes `list` alone, because its name is already
// in `names`.
struct Recipes {
    std::vector<ClipRecipe> list;
    std::vector<std::string> names;
};
Recipes& recipes() {
    static Recipes r;
    return r;
}

// Scales to the recipe's peak and fades the edges so no clip starts or ends with a click.
void finish(std::vector<float>& s, float peak, bool loop) {
    float top = 0;
    for (float v : s) top = std::max(top, std::abs(v));
    // A silent draft has no peak to divide by and stays as it is.
    if (top > 0) {
        const float k = peak / top;
        for (float& v : s) v *= k;
    }
    const int in = static_cast<int>((loop ? 0.002f : 0.003f) * kRate);
    const int out = static_cast<int>((loop ? 0.002f : 0.008f) * kRate);
    const int n = static_cast<int>(s.size());
    // Stopping at n keeps a clip shorter than the fade within its samples.
    for (int i = 0; i < std::min(in, n); ++i)
        s[i] *= 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(in));
    for (int i = 0; i < std::min(out, n); ++i)
        s[n - 1 - i] *= 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(out));
}

}  // namespace

void Synth::add(std::vector<ClipRecipe> more) {
    Recipes& r = recipes();
    for (ClipRecipe& c : more) {
        auto same = std::find_if(r.list.begin(), r.list.end(), [&](const ClipRecipe& k) { return k.name == c.name; });
        if (same != r.list.end()) {
            *same = std::move(c);
            continue;
        }
        r.names.push_back(c.name);
        r.list.push_back(std::move(c));
    }
}

std::optional<AudioClip> Synth::make(std::string_view name) {
    for (const ClipRecipe& r : recipes().list) {
        // A recipe without a function is passed over, so its name gives nothing even though
        // names() lists it.
        if (name != r.name || !r.make) continue;
        synth::Draft d{std::vector<float>(static_cast<std::size_t>(std::lround(r.length * kRate)), 0.0f),
                       synth::Noise(synth::seedOf(name))};
        r.make(d);
        finish(d.s, r.peak, r.loop);
        AudioClip c;
        c.name = r.name;
        c.length = r.length;
        c.sampleRate = kRate;
        c.samples = std::move(d.s);
        c.loopable = r.loop;
        return c;
    }
    return std::nullopt;
}

const std::vector<std::string>& Synth::names() { return recipes().names; }

}  // namespace engine
