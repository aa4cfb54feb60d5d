#pragma once
// The synthesiser's building blocks, for the clip recipes a game hands to Synth: a sample buffer
// with its own seeded noise, tones (partials or a harmonic buzz, glides, vibrato, tremolo, curves),
// filtered noise bursts, stick-slip creaks, formant voices, clicks, thuds, bells and melodies.
// Every time is in seconds from the clip's start; the rate is kRate samples a second.
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace engine::synth {

inline constexpr int kRate = 22050;

// xorshift32: small, fast and the same everywhere.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : s_(seed ? seed : 0x9e3779b9u) {}
    std::uint32_t next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    float unit() { return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f); }
    float bipolar() { return unit() * 2.0f - 1.0f; }
    float range(float a, float b) { return a + (b - a) * unit(); }

private:
    std::uint32_t s_;
};

// A seed from a name (FNV-1a): a clip's noise is the same every time it is made.
std::uint32_t seedOf(std::string_view name);
// The frequency of a MIDI note number (69 is A 440 Hz).
float midi(float note);

// The clip being made: its samples (zero at the start, the recipe's length) and its noise.
struct Draft {
    std::vector<float> s;
    Noise rng;
    int index(double seconds) const { return static_cast<int>(std::lround(seconds * kRate)); }
};

// A time-shaped gain: linear attack, exponential decay (time constant), linear release at the end.
struct Envelope {
    float attack = 0.005f, decay = 0, release = 0.02f;
};

// A tone: fixed partials, or a buzz of 1/k harmonics; a glide, vibrato, tremolo or a frequency
// curve over its own time.
struct Tone {
    double start = 0, dur = 0.1;
    float f0 = 440, f1 = 0;  // f1 > 0: exponential glide to it
    float amp = 1;
    Envelope env;
    std::array<float, 4> partials{1, 0, 0, 0};
    int harmonics = 0;  // > 0: a buzz of that many harmonics instead of `partials`
    float vibrato = 0, vibratoRate = 5;
    float tremolo = 0, tremoloRate = 20;
    std::function<float(float)> freq;  // seconds from its start -> Hz (overrides f0/f1)
    std::function<float(float)> gain;  // an extra gain curve over its own time
};
void tone(Draft& d, const Tone& t);

// A noise burst, shaped and filtered.
struct Burst {
    double start = 0, dur = 0.1;
    float amp = 1;
    Envelope env{0.002f, 0, 0.01f};
    float lowpass = 0, lowpassEnd = 0;  // Hz; 0: none. lowpassEnd > 0 sweeps it
    float highpass = 0;
    float band = 0, bandEnd = 0, q = 2;  // band-pass centre; 0: none
    float tremolo = 0, tremoloRate = 0;
};
void noise(Draft& d, const Burst& b);

// Stick-slip friction (hinges, ropes): a train of uneven impulses through a resonance.
void creak(Draft& d, double start, double dur, float rate0, float rate1, float centre, float q, float amp,
           Envelope e = {0.06f, 0, 0.15f});

// A voice-like buzz shaped by formants that may move over its time.
struct Formant {
    std::function<float(float)> centre;
    float q = 4;
    float gain = 1;
};
void voiced(Draft& d, const Tone& source, const std::vector<Formant>& formants);
// A frequency curve that stays at `hz`.
std::function<float(float)> fixed(float hz);

void click(Draft& d, double at, float amp, float ping = 2200);
void thud(Draft& d, double at, float amp, float from = 110, float to = 50, float decay = 0.06f);
void bell(Draft& d, double at, float hz, float amp, float decay = 0.3f, float dur = 0.8f);

struct Note {
    float beat, beats, pitch;
};
void melody(Draft& d, const std::vector<Note>& notes, float beat, float amp, Envelope e,
            std::array<float, 4> partials, float vibrato = 0);

}  // namespace engine::synth
