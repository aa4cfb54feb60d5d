/*
 * Adds synthesised sounds to a draft's samples: tones read from a sine table, filtered noise,
 * creaks made of irregular pulses, and voices shaped by band-passes, with an envelope over each.
 * The short percussive sounds and melodies are built from tone() and noise(). Results are added to
 * what is already there, so calls layer, and whatever runs past the end of the draft is dropped.
 * Noise and creaks draw from the draft's one generator, so changing the order of those calls
 * changes the samples.
 */
#include "engine/audio/SynthKit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::synth {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// One cycle of a sine, looked up with linear interpolation; `phase` in cycles, 0..1.
constexpr int kTable = 4096;
// Built on first use. The extra entry at the end repeats the start of the cycle, so sineCycle()
// can read t[i + 1] for a phase just below 1.
const std::array<float, kTable + 1>& sineTable() {
    static const std::array<float, kTable + 1> t = [] {
        std::array<float, kTable + 1> a{};
        for (int i = 0; i <= kTable; ++i) a[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * i / kTable));
        return a;
    }();
    return t;
}
inline float sineCycle(float phase, const std::array<float, kTable + 1>& t) {
    const float x = phase * kTable;
    const int i = static_cast<int>(x);
    const float f = x - static_cast<float>(i);
    return t[i] + (t[i + 1] - t[i]) * f;
}
// Keeps the fraction: 2.75 becomes 0.75. The phase must not be negative, as the cast cuts towards
// zero and the result indexes the table.
inline float wrap(float p) { return p - static_cast<float>(static_cast<int>(p)); }

// Gives the envelope's gain sample by sample: a linear rise, then an exponential fall, times a
// linear release over the last samples. decay_ builds up from call to call, so next() must be
// called once per sample with i rising from 0.
class EnvelopeRun {
public:
    // Attack and release last at least one sample, which keeps the divisions in next() valid. With
    // a decay of 0 or less the level holds after the attack; otherwise it falls to about 37% in
    // `decay` seconds.
    EnvelopeRun(const Envelope& e, int length)
        : attackN_(std::max(1, static_cast<int>(e.attack * kRate))),
          releaseN_(std::max(1, std::min(length, static_cast<int>(e.release * kRate)))),
          length_(length),
          decayStep_(e.decay > 0 ? std::exp(-1.0f / (e.decay * kRate)) : 1.0f) {}
    float next(int i) {
        float g = i < attackN_ ? static_cast<float>(i) / static_cast<float>(attackN_) : 1.0f;
        const int left = length_ - i;
        if (left < releaseN_) g *= static_cast<float>(left) / static_cast<float>(releaseN_);
        const float out = g * decay_;
        if (i >= attackN_) decay_ *= decayStep_;
        return out;
    }

private:
    int attackN_, releaseN_, length_;
    float decayStep_;
    float decay_ = 1.0f;
};

// Resonant two-pole band-pass (constant peak gain).
class BandPass {
public:
    // The centre is kept below half the sample rate, where the filter stays well-behaved. The
    // history is left alone, so callers can retune in the middle of a sound without a break.
    void set(float centre, float q) {
        centre = std::clamp(centre, 20.0f, 0.45f * kRate);
        const float w = kTwoPi * centre / kRate;
        const float alpha = std::sin(w) / (2.0f * std::max(q, 0.1f));
        const float a0 = 1.0f + alpha;
        b0_ = alpha / a0;
        a1_ = -2.0f * std::cos(w) / a0;
        a2_ = (1.0f - alpha) / a0;
    }
    float run(float x) {
        // The x1_ term is absent because this filter's middle input coefficient is 0, and the x2_
        // one is -b0_.
        const float y = b0_ * x - b0_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    float b0_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// The share of the gap to the input that a one-pole low-pass closes per sample; a higher cutoff
// brings it nearer to 1.
float onePole(float hz) { return 1.0f - std::exp(-kTwoPi * std::clamp(hz, 1.0f, 0.49f * kRate) / kRate); }

}  // namespace

std::uint32_t seedOf(std::string_view name) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    // Reading the bytes as unsigned gives the same seed whether or not the platform's char is
    // signed. The multiplication is meant to wrap at 32 bits.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

// Note 69 is 440 Hz, and 12 more doubles it: 81 is 880 Hz.
float midi(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

namespace {
// Works on any sample buffer, so that voiced() can render its source apart from the draft.
void toneInto(std::vector<float>& out, int offset, const Tone& t) {
    const auto& table = sineTable();
    const int n = static_cast<int>(t.dur * kRate);
    EnvelopeRun env(t.env, n);
    float ph = 0, vph = 0, tph = 0;
    float f = t.f0;
    // A constant factor per sample, so the glide is even in pitch: from 400 to 100 Hz it passes
    // 200 halfway. f0 must be above 0 for this.
    const float glide = t.f1 > 0 && n > 0 ? std::pow(t.f1 / t.f0, 1.0f / static_cast<float>(n)) : 1.0f;
    float norm = 0;
    if (t.harmonics > 0)
        for (int k = 1; k <= t.harmonics; ++k) norm += 1.0f / static_cast<float>(k);
    else
        for (float p : t.partials) norm += p;
    // Divides by the sum of the weights so stacked overtones do not exceed amp: three harmonics
    // sum to 1.83, giving a factor of about 0.55.
    norm = norm > 0 ? 1.0f / norm : 0;
    for (int i = 0; i < n; ++i) {
        const int at = offset + i;
        // Taken before the range check, so samples outside the buffer still move the decay on, as
        // the glide does below.
        const float e = env.next(i);
        if (at < 0 || at >= static_cast<int>(out.size())) {
            f *= glide;
            continue;
        }
        const float secs = static_cast<float>(i) / kRate;
        // A frequency function takes the place of the glide.
        float hz = t.freq ? t.freq(secs) : f;
        if (t.vibrato > 0) {
            hz *= 1.0f + t.vibrato * sineCycle(vph, table);
            vph = wrap(vph + t.vibratoRate / kRate);
        }
        float v = 0;
        if (t.harmonics > 0) {
            // Overtones near half the sample rate are left out, as they would fold back as false
            // lower tones.
            for (int k = 1; k <= t.harmonics && hz * static_cast<float>(k) < 0.45f * kRate; ++k)
                v += sineCycle(wrap(ph * static_cast<float>(k)), table) / static_cast<float>(k);
        } else {
            for (int k = 0; k < 4; ++k)
                if (t.partials[k] != 0 && hz * static_cast<float>(k + 1) < 0.45f * kRate)
                    v += t.partials[k] * sineCycle(wrap(ph * static_cast<float>(k + 1)), table);
        }
        float g = t.amp * e * norm;
        if (t.tremolo > 0) {
            // The factor swings between 1 and 1 - tremolo: at 0.4, between 1 and 0.6.
            g *= 1.0f - t.tremolo * 0.5f * (1.0f + sineCycle(tph, table));
            tph = wrap(tph + t.tremoloRate / kRate);
        }
        if (t.gain) g *= t.gain(secs);
        out[at] += v * g;
        ph = wrap(ph + hz / kRate);
        f *= glide;
    }
}}  // namespace

void tone(Draft& d, const Tone& t) { toneInto(d.s, d.index(t.start), t); }

// The filters run in a fixed order: high-pass, low-pass, band-pass. Each is skipped when its
// frequency is 0 or less.
void noise(Draft& d, const Burst& b) {
    const auto& table = sineTable();
    const int offset = d.index(b.start);
    const int n = static_cast<int>(b.dur * kRate);
    EnvelopeRun env(b.env, n);
    float lp = 0, hpState = 0, tph = 0;
    float lpA = b.lowpass > 0 ? onePole(b.lowpass) : 1.0f;
    const float hpA = b.highpass > 0 ? onePole(b.highpass) : 0.0f;
    BandPass bp;
    if (b.band > 0) bp.set(b.band, b.q);
    for (int i = 0; i < n; ++i) {
        // Sweeps retune every 32 samples, which spares an exp or a sine and cosine on each one.
        if ((i & 31) == 0 && n > 0) {
            const float k = static_cast<float>(i) / static_cast<float>(n);
            if (b.lowpass > 0 && b.lowpassEnd > 0) lpA = onePole(b.lowpass + (b.lowpassEnd - b.lowpass) * k);
            if (b.band > 0 && b.bandEnd > 0) bp.set(b.band + (b.bandEnd - b.band) * k, b.q);
        }
        // Drawn for samples outside the draft too, so a burst uses up the same amount of noise
        // wherever it starts.
        float x = d.rng.bipolar();
        if (b.highpass > 0) {
            // hpState follows the slow part of the signal, and taking it away leaves the high
            // part.
            hpState += hpA * (x - hpState);
            x -= hpState;
        }
        if (b.lowpass > 0) {
            lp += lpA * (x - lp);
            x = lp;
        }
        if (b.band > 0) x = bp.run(x) * 2.0f;
        float g = b.amp * env.next(i);
        if (b.tremolo > 0) {
            g *= 1.0f - b.tremolo * 0.5f * (1.0f + sineCycle(tph, table));
            tph = wrap(tph + b.tremoloRate / kRate);
        }
        const int at = offset + i;
        if (at >= 0 && at < static_cast<int>(d.s.size())) d.s[at] += x * g;
    }
}

// Sends single pulses through two resonances. The pulse rate slides from rate0 to rate1 per
// second, and random jitter on both spacing and strength keeps the creak from sounding like a
// steady tone.
void creak(Draft& d, double start, double dur, float rate0, float rate1, float centre, float q, float amp,
           Envelope e) {
    const int offset = d.index(start);
    const int n = static_cast<int>(dur * kRate);
    EnvelopeRun env(e, n);
    BandPass bp, bp2;
    bp.set(centre, q);
    bp2.set(centre * 2.3f, q);
    float ph = 0;
    for (int i = 0; i < n; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(std::max(n, 1));
        const float rate = rate0 + (rate1 - rate0) * k;
        float x = 0;
        ph += rate * (1.0f + 0.25f * d.rng.bipolar()) / kRate;
        // Carrying the remainder over keeps the average rate; between pulses the input is 0 and
        // just the filters ring.
        if (ph >= 1.0f) {
            ph -= 1.0f;
            x = d.rng.range(0.5f, 1.0f);
        }
        const float y = bp.run(x) + 0.35f * bp2.run(x);
        const int at = offset + i;
        if (at < static_cast<int>(d.s.size())) d.s[at] += y * amp * env.next(i);
    }
}

// Renders the source into its own buffer from index 0, then runs it through each formant side by
// side and adds the results. The bare source never reaches the draft, and source.start is applied
// once, as the offset here.
void voiced(Draft& d, const Tone& source, const std::vector<Formant>& formants) {
    std::vector<float> raw(static_cast<std::size_t>(source.dur * kRate), 0.0f);
    toneInto(raw, 0, source);
    const int offset = d.index(source.start);
    for (const Formant& f : formants) {
        BandPass bp;
        for (int i = 0; i < static_cast<int>(raw.size()); ++i) {
            // Follows a moving centre every 64 samples; the first pass, at i = 0, sets the filter
            // before it runs.
            if ((i & 63) == 0) bp.set(f.centre(static_cast<float>(i) / kRate), f.q);
            const int at = offset + i;
            const float y = bp.run(raw[i]) * f.gain * 3.0f;
            if (at < static_cast<int>(d.s.size())) d.s[at] += y;
        }
    }
}
std::function<float(float)> fixed(float hz) {
    return [hz](float) { return hz; };
}

// Short percussive sounds used by many clips.
void click(Draft& d, double at, float amp, float ping) {
    noise(d, {.start = at, .dur = 0.025, .amp = amp, .env = {0.0005f, 0.004f, 0.01f}, .highpass = 2000});
    tone(d, {.start = at, .dur = 0.05, .f0 = ping, .amp = amp * 0.35f, .env = {0.0005f, 0.01f, 0.02f}});
}
// All times scale with decay: at 0.1 the tone lasts 0.5 s and the noise 0.4 s. After five decay
// times the tone is below 1% of its level, so its end is not heard as a cut.
void thud(Draft& d, double at, float amp, float from, float to, float decay) {
    tone(d, {.start = at, .dur = decay * 5, .f0 = from, .f1 = to, .amp = amp, .env = {0.002f, decay, 0.03f}});
    noise(d, {.start = at, .dur = decay * 4, .amp = amp * 0.7f, .env = {0.001f, decay * 0.7f, 0.03f},
              .lowpass = 700, .highpass = 40});
}
// The partials sound at one to four times hz. toneInto() divides by their sum, 1.33, so amp still
// bounds the whole.
void bell(Draft& d, double at, float hz, float amp, float decay, float dur) {
    tone(d, {.start = at, .dur = dur, .f0 = hz, .amp = amp, .env = {0.002f, decay, 0.1f},
             .partials = {1, 0.22f, 0.08f, 0.03f}});
}

// `beat` is the length of one beat in seconds: at 0.5, a note at beat 3 lasting 2 beats starts at
// 1.5 s and lasts 1 s. Notes need no order, and overlapping ones add up.
void melody(Draft& d, const std::vector<Note>& notes, float beat, float amp, Envelope e,
            std::array<float, 4> partials, float vibrato) {
    for (const Note& n : notes)
        tone(d, {.start = n.beat * beat, .dur = n.beats * beat, .f0 = midi(n.pitch), .amp = amp, .env = e,
                 .partials = partials, .vibrato = vibrato, .vibratoRate = 5.0f});
}

}  // namespace engine::synth
