/*
 * Holds the game's sounds as code: a recipe pairs a name, a length in seconds and a loop flag with
 * a function that paints the sound into a Draft. The functions layer tones, noise, voices, clicks
 * and creaks at chosen start times, while the music, the footsteps and the bark have helpers of
 * their own above the list. Random variation comes from the Draft's generator, so the order of the
 * draws is part of how a clip sounds. registerAll passes the whole list to the synth.
 */
#include "scenes/sounds/GameSounds.h"

#include <array>
#include <cmath>

namespace scenes {

using namespace engine::synth;

namespace {

// The 8 bars last 8 x 4 x 0.5 = 16 s, which must stay equal to the length given for "menu_music"
// or the loop breaks its beat. tone and noise take seconds, while melody takes notes in beats
// together with the length of a beat.
void menuMusic(Draft& d) {
    constexpr float beat = 0.5f;  // 120 beats a minute, 8 bars of 4
    // C, Am, F, G, C, Am, Dm, G: the roots (octave 3) and the chord tones (octave 4).
    const float roots[8] = {48, 45, 41, 43, 48, 45, 50, 43};
    const std::array<float, 3> chords[8] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62},
                                            {60, 64, 67}, {57, 60, 64}, {50, 53, 57}, {55, 59, 62}};
    for (int bar = 0; bar < 8; ++bar) {
        const float b0 = bar * 4.0f;
        for (float p : chords[bar])
            tone(d, {.start = b0 * beat, .dur = 4 * beat - 0.02, .f0 = midi(p), .amp = 0.11f,
                     .env = {0.35f, 0, 0.5f}, .partials = {1, 0.12f, 0, 0}});
        // Root on the first beat and the fifth, 7 half steps up, on the third: the G bar plays 43
        // and then 50.
        const std::vector<Note> bass = {{b0, 1.6f, roots[bar]}, {b0 + 2, 1.6f, roots[bar] + 7}};
        melody(d, bass, beat, 0.42f, {0.005f, 0.35f, 0.06f}, {1, 0.35f, 0.1f, 0});
        // The half beat puts these ticks between the beats, at 0.25, 0.75, 1.25 and 1.75 s of the
        // bar.
        for (int k = 0; k < 4; ++k)
            noise(d, {.start = (b0 + k + 0.5f) * beat, .dur = 0.06, .amp = 0.035f, .env = {0.001f, 0.012f, 0.02f},
                      .highpass = 6000});
    }
    // Each note is its start in beats from the top of the piece, its length in beats and its pitch
    // as a MIDI number. The last one ends at beat 31.5, half a beat before the loop comes round.
    const std::vector<Note> tune = {
        {0, 1, 76},     {1, 1, 79},     {2, 1.5f, 84},  {3.5f, 0.5f, 83},  // C
        {4, 1, 81},     {5, 1, 76},     {6, 1, 79},     {7, 1, 76},        // Am
        {8, 1, 77},     {9, 1, 81},     {10, 1.5f, 84}, {11.5f, 0.5f, 81},  // F
        {12, 1, 79},    {13, 0.5f, 77}, {13.5f, 0.5f, 76}, {14, 2, 74},     // G
        {16, 1, 76},    {17, 1, 79},    {18, 1, 84},    {19, 1, 88},        // C
        {20, 1.5f, 86}, {21.5f, 0.5f, 84}, {22, 2, 81},                     // Am
        {24, 1, 77},    {25, 1, 81},    {26, 1, 86},    {27, 1, 84},        // Dm
        {28, 1, 83},    {29, 1, 86},    {30, 1.5f, 79},                     // G
    };
    melody(d, tune, beat, 0.5f, {0.015f, 0.6f, 0.08f}, {1, 0.2f, 0.06f, 0}, 0.004f);
}

// 12 bars x 4 beats x 0.5 s = 24 s, the length given for "level_music"; a bar added here has to be
// added there too.
void levelMusic(Draft& d) {
    constexpr float beat = 0.5f;  // 12 bars of 4
    // Am Am Dm Am F E Am Am Dm F E E; a creeping bass: root, third, fifth, sixth.
    struct Bar {
        float root;
        // Picks the third of the chord: 4 half steps above the root when true, 3 when false.
        bool major;
    };
    const Bar bars[12] = {{45, false}, {45, false}, {50, false}, {45, false}, {41, true},  {40, true},
                          {45, false}, {45, false}, {50, false}, {41, true},  {40, true},  {40, true}};
    for (int i = 0; i < 12; ++i) {
        const float b0 = i * 4.0f;
        // Half steps above the root, one per beat: the F bar (41, major) walks 41, 45, 48, 49 and
        // an Am bar (45, minor) 45, 48, 52, 53.
        const float steps[4] = {0, bars[i].major ? 4.0f : 3.0f, 7, 8};
        std::vector<Note> bass;
        for (int k = 0; k < 4; ++k) bass.push_back({b0 + k, 0.7f, bars[i].root + steps[k]});
        melody(d, bass, beat, 0.55f, {0.004f, 0.12f, 0.04f}, {1, 0.4f, 0.15f, 0});
        // A quiet drone of root and fifth, and a brushed beat on 2 and 4.
        for (float p : {bars[i].root + 12, bars[i].root + 19})
            tone(d, {.start = b0 * beat, .dur = 4 * beat - 0.02, .f0 = midi(p), .amp = 0.05f,
                     .env = {0.5f, 0, 0.6f}, .partials = {1, 0.1f, 0, 0}});
        // Offsets count from zero, so 1 and 3 are the bar's second and fourth beats, 0.5 s and 1.5
        // s into it.
        for (float k : {1.0f, 3.0f})
            noise(d, {.start = (b0 + k) * beat, .dur = 0.15, .amp = 0.05f, .env = {0.002f, 0.04f, 0.05f},
                      .lowpass = 5000, .highpass = 1500});
    }
    std::vector<Note> tune = {
        {1.5f, 0.5f, 76},  {2, 0.5f, 77},     {2.5f, 0.5f, 76},  {3.5f, 0.5f, 72},             // Am
        {4.5f, 0.5f, 74},  {5, 0.5f, 72},     {5.5f, 0.5f, 71},  {6, 1.5f, 69},               // Am
        {9.5f, 0.5f, 77},  {10, 0.5f, 81},    {10.5f, 0.5f, 80}, {11, 1, 81},                 // Dm
        {12.5f, 0.5f, 76}, {13, 0.5f, 74},    {13.5f, 0.5f, 72}, {14, 1.5f, 76},              // Am
        {17, 0.5f, 72},    {17.5f, 0.5f, 77}, {18, 1, 81},                                    // F
        {20.5f, 0.5f, 71}, {21, 0.5f, 68},    {21.5f, 0.5f, 71}, {22, 1.5f, 76},              // E
        {33.5f, 0.5f, 74}, {34, 0.5f, 77},    {34.5f, 0.5f, 81}, {35, 1, 86},                 // Dm
        {37, 0.5f, 84},    {37.5f, 0.5f, 81}, {38, 1, 77},                                    // F
        {40.5f, 0.5f, 80}, {41, 0.5f, 83},    {41.5f, 0.5f, 86}, {42, 1, 83},                 // E
        {44, 0.5f, 80},    {44.5f, 0.5f, 76}, {45, 1.5f, 71},                                 // E
    };
    // Repeats the first two rows, exactly 8 notes, 24 beats later: the one at 1.5 returns at 25.5.
    // A note added to those rows needs a higher count here. The copies go to the end of the list,
    // so tune is no longer in time order.
    for (int k = 0; k < 8; ++k) tune.push_back({tune[k].beat + 24, tune[k].beats, tune[k].pitch});  // bars 7, 8
    // Detached notes: none rings on for longer than 0.85 of a beat.
    for (Note& n : tune) n.beats = std::min(n.beats, 0.45f) + (n.beats > 0.5f ? 0.4f : 0.0f);
    // By now the written lengths of 0.5, 1 and 1.5 beats have become 0.45, 0.85 and 0.85, that is
    // 0.225 s for the short notes and 0.425 s for the others.
    melody(d, tune, beat, 0.34f, {0.006f, 0.16f, 0.05f}, {1, 0, 0.3f, 0});
}

// --- the clips --------------------------------------------------------------------------------

void footsteps(Draft& d, int steps, float spacing, bool running) {
    for (int i = 0; i < steps; ++i) {
        // For an even loop, steps x spacing must equal the clip's length: 4 x 0.5 = 2.0 s walking,
        // 4 x 0.3 = 1.2 s running. The last walking step falls at 1.55 s and the next round's
        // first at 2.05 s, again 0.5 s later.
        const double t = 0.05 + spacing * i;
        // One draw scales all three layers of a step, so a step gets softer as a whole and keeps
        // its character.
        const float g = d.rng.range(0.85f, 1.0f);
        noise(d, {.start = t, .dur = 0.12, .amp = g, .env = {0.002f, running ? 0.02f : 0.026f, 0.02f},
                  .lowpass = running ? 1400.0f : 900.0f, .highpass = 60});
        tone(d, {.start = t, .dur = 0.11, .f0 = running ? 130.0f : 110.0f, .f1 = running ? 70.0f : 60.0f,
                 .amp = 0.6f * g, .env = {0.002f, 0.03f, 0.02f}});
        // A softer, brighter second contact 35 ms (running) or 50 ms (walking) after the first,
        // like the toe following the heel.
        noise(d, {.start = t + (running ? 0.035 : 0.05), .dur = 0.08, .amp = 0.4f * g,
                  .env = {0.002f, running ? 0.012f : 0.018f, 0.02f}, .lowpass = running ? 2500.0f : 1800.0f,
                  .highpass = 200});
    }
}

// A voice gliding from one pitch to the other through two fixed resonances, with a short burst of
// noise on top for the breath. Times and pitches come from the caller, so two calls make a double
// bark.
void bark(Draft& d, double at, float from, float to) {
    voiced(d,
           {.start = at, .dur = 0.18, .f0 = from, .f1 = to, .amp = 1, .env = {0.008f, 0.07f, 0.04f}, .harmonics = 10},
           {{fixed(900), 2.0f, 1.0f}, {fixed(1800), 3.0f, 0.6f}});
    noise(d, {.start = at, .dur = 0.1, .amp = 0.25f, .env = {0.003f, 0.03f, 0.03f}, .lowpass = 3000, .highpass = 500});
}

}  // namespace

// The painting functions capture nothing, so a clip depends only on the Draft it is given and on
// the constants here. The length beside a name must cover the latest start plus duration in its
// function, and a looping clip also needs its rhythm to fit that length.
std::vector<engine::ClipRecipe> GameSounds::recipes() {
    return {

    {"footsteps_walk", 2.0f, true, 0.5f, [](Draft& d) { footsteps(d, 4, 0.5f, false); }},
    {"footsteps_run", 1.2f, true, 0.55f, [](Draft& d) { footsteps(d, 4, 0.3f, true); }},
    {"door_open", 1.0f, false, 0.5f,
     [](Draft& d) {
         click(d, 0.02, 0.35f);
         creak(d, 0.12, 0.75, 35, 55, 700, 8, 0.8f);
         noise(d, {.start = 0.1, .dur = 0.8, .amp = 0.12f, .env = {0.2f, 0, 0.3f}, .lowpass = 600});
     }},
    {"door_close", 0.6f, false, 0.6f,
     [](Draft& d) {
         // The rush of air runs until 0.17 s, so it still sounds when the door lands at 0.15 s;
         // the latch clicks just after, at 0.18 s.
         noise(d, {.start = 0.0, .dur = 0.17, .amp = 0.2f, .env = {0.1f, 0, 0.04f}, .lowpass = 500});
         thud(d, 0.15, 1.0f, 90, 55, 0.06f);
         click(d, 0.18, 0.5f, 2000);
     }},
    {"door_creak", 1.5f, false, 0.45f,
     [](Draft& d) {
         creak(d, 0.05, 1.35, 20, 45, 520, 10, 1.0f, {0.15f, 0, 0.3f});
         // A higher, quieter creak over the first one, starting later so that the two do not move
         // together.
         creak(d, 0.2, 1.1, 28, 50, 1100, 8, 0.4f, {0.2f, 0, 0.3f});
     }},
    {"main_door", 1.2f, false, 0.55f,
     [](Draft& d) {
         tone(d, {.start = 0.02, .dur = 0.1, .f0 = 300, .f1 = 200, .amp = 0.6f, .env = {0.001f, 0.02f, 0.03f}});
         click(d, 0.02, 0.7f, 1500);
         creak(d, 0.1, 0.8, 18, 35, 380, 9, 1.0f);
         thud(d, 0.92, 0.9f, 70, 45, 0.06f);
     }},
    {"pick", 0.3f, false, 0.45f,
     [](Draft& d) {
         tone(d, {.start = 0.005, .dur = 0.2, .f0 = 520, .f1 = 1040, .amp = 1, .env = {0.005f, 0.06f, 0.05f},
                  .partials = {1, 0.25f, 0, 0}});
         // Takes over at the pitch where the first tone ends, 1040, and starts before that tone is
         // over, so the two are heard as one rising sweep.
         tone(d, {.start = 0.06, .dur = 0.2, .f0 = 1040, .f1 = 1560, .amp = 0.5f, .env = {0.005f, 0.05f, 0.05f}});
     }},
    {"drop", 0.4f, false, 0.5f,
     [](Draft& d) {
         tone(d, {.start = 0.005, .dur = 0.18, .f0 = 700, .f1 = 260, .amp = 0.7f, .env = {0.004f, 0.05f, 0.04f}});
         thud(d, 0.16, 0.8f, 120, 60, 0.04f);
     }},
    {"eat", 1.5f, false, 0.5f,
     [](Draft& d) {
         for (int bite = 0; bite < 6; ++bite) {
             // Bites come about 0.23 s apart with up to 0.04 s of jitter. The sixth starts by 1.24
             // s at the latest and its 0.14 s of noise ends by 1.38 s, inside the 1.5 s clip.
             const double t = 0.05 + bite * 0.23 + d.rng.range(0, 0.04f);
             noise(d, {.start = t, .dur = 0.14, .amp = 0.4f, .env = {0.01f, 0.05f, 0.04f}, .lowpass = 600});
             // 4 to 6 crackles, since the remainder is 0, 1 or 2.
             const int crackles = 4 + static_cast<int>(d.rng.next() % 3);
             for (int k = 0; k < crackles; ++k)
                 noise(d, {.start = t + k * 0.012 + d.rng.range(0, 0.006f), .dur = 0.03, .amp = d.rng.range(0.5f, 1),
                           .env = {0.0005f, 0.006f, 0.01f}, .lowpass = 5000, .highpass = 1200});
         }
     }},
    {"key", 0.5f, false, 0.45f,
     [](Draft& d) {
         for (double t : {0.01, 0.09, 0.2}) {
             // Shared by the three tones and the tick of one jingle, so the keys strike harder or
             // softer as a whole. The three pitches are not whole multiples of one another, which
             // gives the metallic ring.
             const float g = d.rng.range(0.5f, 1.0f);
             tone(d, {.start = t, .dur = 0.28, .f0 = 2637, .amp = g, .env = {0.001f, 0.08f, 0.05f}});
             tone(d, {.start = t, .dur = 0.25, .f0 = 3555, .amp = 0.7f * g, .env = {0.001f, 0.06f, 0.05f}});
             tone(d, {.start = t, .dur = 0.2, .f0 = 4699, .amp = 0.5f * g, .env = {0.001f, 0.05f, 0.05f}});
             noise(d, {.start = t, .dur = 0.02, .amp = 0.3f * g, .env = {0.0005f, 0.003f, 0.01f}, .highpass = 4000});
         }
     }},
    {"case_open", 1.0f, false, 0.5f,
     [](Draft& d) {
         click(d, 0.02, 0.9f, 1800);
         click(d, 0.14, 0.9f, 1900);
         creak(d, 0.25, 0.5, 40, 25, 900, 8, 0.5f);
         // The two bells start 0.05 s apart, a fifth from each other (1318.5 x 1.5 is about 1977),
         // once the lid has begun to creak.
         bell(d, 0.55, 1318.5f, 0.35f, 0.25f, 0.43f);
         bell(d, 0.6, 1975.5f, 0.25f, 0.2f, 0.38f);
     }},
    {"button_click", 0.12f, false, 0.4f,
     [](Draft& d) {
         tone(d, {.start = 0.002, .dur = 0.06, .f0 = 1600, .f1 = 1400, .amp = 1, .env = {0.001f, 0.012f, 0.02f}});
         noise(d, {.start = 0.002, .dur = 0.02, .amp = 0.4f, .env = {0.0005f, 0.003f, 0.01f}, .highpass = 3000});
     }},
    {"bark", 0.6f, false, 0.6f,
     [](Draft& d) {
         bark(d, 0.02, 480, 300);
         // Slightly lower than the first bark, and 0.1 s after that one's voice has ended.
         bark(d, 0.3, 440, 280);
     }},
    {"alarm", 3.0f, true, 0.45f,
     [](Draft& d) {
         // 12 tones of 0.25 s fill the 3 s exactly. The count must stay even: the clip then ends
         // on the low tone and starts again on the high one, so the alternation holds across the
         // loop.
         for (int i = 0; i < 12; ++i) {
             const float f = i % 2 == 0 ? 880.0f : 660.0f;
             tone(d, {.start = i * 0.25, .dur = 0.25, .f0 = f, .f1 = f * 1.02f, .amp = 1,
                      .env = {0.008f, 0, 0.012f}, .partials = {1, 0.1f, 0.2f, 0}});
         }
     }},
    {"typewriter_tick", 0.08f, false, 0.5f,
     [](Draft& d) {
         noise(d, {.start = 0.001, .dur = 0.02, .amp = 1, .env = {0.0005f, 0.003f, 0.008f}, .highpass = 2500});
         tone(d, {.start = 0.001, .dur = 0.03, .f0 = 2200, .amp = 0.4f, .env = {0.0005f, 0.006f, 0.01f}});
         tone(d, {.start = 0.001, .dur = 0.04, .f0 = 180, .amp = 0.3f, .env = {0.001f, 0.01f, 0.015f}});
     }},
    {"punch", 0.4f, false, 0.65f,
     [](Draft& d) {
         tone(d, {.start = 0.005, .dur = 0.3, .f0 = 140, .f1 = 50, .amp = 1, .env = {0.002f, 0.07f, 0.05f}});
         noise(d, {.start = 0.005, .dur = 0.15, .amp = 0.8f, .env = {0.001f, 0.025f, 0.03f}, .lowpass = 1500,
                   .highpass = 80});
         noise(d, {.start = 0.005, .dur = 0.04, .amp = 0.4f, .env = {0.0005f, 0.008f, 0.01f}, .highpass = 2000});
     }},
    {"scream", 1.2f, false, 0.5f,
     [](Draft& d) {
         // t is in seconds from the start of the voice, not of the clip. The pitch climbs from 500
         // to 850 in 0.15 s, holds until 0.8 s and falls to 550 at 1.15 s, just when the voice
         // ends; min keeps it from dropping further.
         auto pitch = [](float t) {
             if (t < 0.15f) return 500.0f + 350.0f * t / 0.15f;
             if (t < 0.8f) return 850.0f;
             return 850.0f - 300.0f * std::min(1.0f, (t - 0.8f) / 0.35f);
         };
         voiced(d,
                {.start = 0.02, .dur = 1.15, .amp = 1, .env = {0.05f, 0, 0.2f}, .harmonics = 8, .vibrato = 0.03f,
                 .vibratoRate = 6, .freq = pitch},
                {{fixed(800), 4, 1.0f}, {fixed(1200), 4, 0.7f}});
         noise(d, {.start = 0.02, .dur = 1.1, .amp = 0.06f, .env = {0.05f, 0, 0.2f}, .band = 2500, .q = 2});
     }},
    {"hit_head", 0.8f, false, 0.6f,
     [](Draft& d) {
         tone(d, {.start = 0.005, .dur = 0.35, .f0 = 420, .f1 = 180, .amp = 1, .env = {0.002f, 0.09f, 0.05f},
                  .partials = {1, 0.3f, 0.1f, 0}});
         noise(d, {.start = 0.005, .dur = 0.05, .amp = 0.6f, .env = {0.0005f, 0.008f, 0.01f}, .lowpass = 2500,
                   .highpass = 300});
         // Two thin, wavering tones that enter after the blow and fade slowly, like ringing ears.
         tone(d, {.start = 0.12, .dur = 0.6, .f0 = 1760, .amp = 0.18f, .env = {0.02f, 0.25f, 0.1f}, .vibrato = 0.02f,
                  .vibratoRate = 7});
         tone(d, {.start = 0.16, .dur = 0.55, .f0 = 2217, .amp = 0.12f, .env = {0.02f, 0.25f, 0.1f}, .vibrato = 0.02f,
                  .vibratoRate = 7});
     }},
    {"slip", 1.0f, false, 0.55f,
     [](Draft& d) {
         tone(d, {.start = 0.02, .dur = 0.55, .f0 = 350, .f1 = 1400, .amp = 0.8f, .env = {0.03f, 0, 0.08f},
                  .partials = {1, 0.15f, 0, 0}});
         // The slide whistle stops at 0.57 s, and the landing follows after a gap of 0.05 s.
         thud(d, 0.62, 1.0f, 100, 45, 0.07f);
     }},
    {"explosion", 2.0f, false, 0.75f,
     [](Draft& d) {
         // The low-pass closes from 3500 to 250 over the 1.9 s, so the blast opens bright and ends
         // as a rumble.
         noise(d, {.start = 0.005, .dur = 1.9, .amp = 1, .env = {0.005f, 0.45f, 0.2f}, .lowpass = 3500,
                   .lowpassEnd = 250, .highpass = 25});
         tone(d, {.start = 0.005, .dur = 1.8, .f0 = 70, .f1 = 35, .amp = 0.9f, .env = {0.01f, 0.5f, 0.2f}});
         // Debris: 30 tiny crackles scattered over the first second, in no order of time.
         for (int i = 0; i < 30; ++i)
             noise(d, {.start = d.rng.range(0.05f, 1.0f), .dur = 0.02, .amp = d.rng.range(0.1f, 0.3f),
                       .env = {0.0005f, 0.004f, 0.008f}, .highpass = 1500});
     }},
    {"whistle", 1.0f, false, 0.45f,
     [](Draft& d) {
         tone(d, {.start = 0.02, .dur = 0.35, .f0 = 1100, .f1 = 2300, .amp = 1, .env = {0.03f, 0, 0.05f}});
         // Rises from 1400 to 2400 in 0.15 s, then sinks to 1200 at 0.5 s, the end of the tone
         // that uses it.
         auto second = [](float t) {
             return t < 0.15f ? 1400.0f + 1000.0f * t / 0.15f : 2400.0f - 1200.0f * std::min(1.0f, (t - 0.15f) / 0.35f);
         };
         tone(d, {.start = 0.45, .dur = 0.5, .amp = 1, .env = {0.03f, 0, 0.08f}, .freq = second});
         noise(d, {.start = 0.02, .dur = 0.93, .amp = 0.03f, .env = {0.05f, 0, 0.1f}, .highpass = 3000});
     }},
    {"phone_ring", 2.0f, false, 0.45f,
     [](Draft& d) {
         for (double t : {0.02, 0.62}) {
             // Both tones sound together in each ring, and the fast tremolo chops them into a
             // bell-like rattle.
             for (float f : {440.0f, 480.0f})
                 tone(d, {.start = t, .dur = 0.4, .f0 = f, .amp = 0.5f, .env = {0.01f, 0, 0.03f},
                          .partials = {1, 0.15f, 0, 0}, .tremolo = 0.8f, .tremoloRate = 20});
         }
     }},
    {"engine_hum", 2.0f, true, 0.4f,
     [](Draft& d) {
         // A diesel's low throb: whole cycles of every part fit the clip, so it loops seamlessly.
         tone(d, {.start = 0, .dur = 2.0, .f0 = 55, .amp = 1, .env = {0.0005f, 0, 0.0005f}, .partials = {1, 0.5f, 0.3f, 0.2f},
                  .tremolo = 0.5f, .tremoloRate = 12});
         // The tone above makes 55 x 2 = 110 cycles and its tremolo 12 x 2 = 24. Noise has no
         // cycle to match, so it simply fills the clip from end to end and leaves no gap at the
         // loop.
         noise(d, {.start = 0, .dur = 2.0, .amp = 0.4f, .env = {0.0005f, 0, 0.0005f}, .lowpass = 350, .highpass = 30});
     }},
    {"shout", 1.2f, false, 0.6f,
     [](Draft& d) {
         // Two loud syllables, the second higher and held: "Hey! You!"
         voiced(d,
                {.start = 0.02, .dur = 0.3, .f0 = 170, .f1 = 210, .amp = 1, .env = {0.02f, 0, 0.06f}, .harmonics = 14},
                {{fixed(650), 4, 1.0f}, {fixed(1900), 5, 0.7f}});
         // Different resonances from the first syllable make a different vowel, and the vibrato is
         // kept for this longer one.
         voiced(d,
                {.start = 0.45, .dur = 0.6, .f0 = 230, .f1 = 180, .amp = 1, .env = {0.02f, 0, 0.15f}, .harmonics = 14,
                 .vibrato = 0.02f, .vibratoRate = 5},
                {{fixed(350), 4, 1.0f}, {fixed(900), 5, 0.6f}});
     }},
    {"talk", 3.0f, false, 0.5f,
     [](Draft& d) {
         // Pairs of resonance frequencies, one pair per vowel. std::pair has to be spelled out on
         // the first entry: with bare braces there, the compiler would take that entry for the
         // array's whole contents.
         const std::array<std::pair<float, float>, 5> vowels = {
             std::pair{700.0f, 1200.0f}, {500.0f, 1700.0f}, {350.0f, 2300.0f}, {450.0f, 900.0f}, {600.0f, 1000.0f}};
         double t = 0.05;
         int inPhrase = 0;
         // A syllable lasts at most 0.24 s, so one that starts just before 2.7 s still ends by
         // 2.94 s, inside the 3 s clip.
         while (t < 2.7) {
             const double dur = d.rng.range(0.1f, 0.24f);
             const float f = d.rng.range(110, 150);
             const auto& v = vowels[d.rng.next() % vowels.size()];
             voiced(d,
                    {.start = t, .dur = dur, .f0 = f, .f1 = f * d.rng.range(0.9f, 1.1f), .amp = 1,
                     .env = {0.02f, 0, 0.04f}, .harmonics = 12},
                    {{fixed(v.first), 5, 1.0f}, {fixed(v.second), 6, 0.6f}});
             t += dur + d.rng.range(0.02f, 0.1f);
             // The limit is drawn anew after each syllable. A phrase never ends before its fifth,
             // may end at the fifth or sixth, and always ends at the seventh, where even the
             // highest limit, 5 + 2, is reached.
             if (++inPhrase >= 5 + static_cast<int>(d.rng.next() % 3)) {
                 inPhrase = 0;
                 t += 0.25;
             }
         }
     }},
    {"snore", 3.0f, true, 0.45f,
     [](Draft& d) {
         noise(d, {.start = 0.1, .dur = 1.3, .amp = 1, .env = {0.5f, 0, 0.4f}, .lowpass = 400, .highpass = 40,
                   .tremolo = 0.6f, .tremoloRate = 28});
         tone(d, {.start = 0.1, .dur = 1.3, .f0 = 55, .amp = 0.3f, .env = {0.5f, 0, 0.4f}, .partials = {1, 0.4f, 0.2f, 0}});
         // Breathing out, softer and brighter, after a pause of 0.3 s. It ends at 2.7 s, which
         // leaves 0.4 s of quiet before the next breath in when the clip loops.
         noise(d, {.start = 1.7, .dur = 1.0, .amp = 0.5f, .env = {0.2f, 0, 0.5f}, .lowpass = 900, .highpass = 100});
     }},
    {"baby_cry", 3.0f, true, 0.45f,
     [](Draft& d) {
         // A baby's wail: two rising-falling cries with a catch of breath between them.
         for (double t : {0.05, 1.55}) {
             // Up from 420 to 600 in 0.3 s, then down by 120 a second, to 492 at the end of the
             // 1.2 s cry. The cries end at 1.25 and 2.75 s, so the pause is 0.3 s both between
             // them and across the loop.
             auto pitch = [](float u) { return u < 0.3f ? 420.0f + 180.0f * u / 0.3f : 600.0f - 120.0f * (u - 0.3f); };
             voiced(d,
                    {.start = t, .dur = 1.2, .amp = 1, .env = {0.08f, 0, 0.25f}, .harmonics = 8, .vibrato = 0.04f,
                     .vibratoRate = 7, .freq = pitch},
                    {{fixed(900), 4, 1.0f}, {fixed(2200), 5, 0.5f}});
         }
     }},
    {"baby_laugh", 2.0f, true, 0.45f,
     [](Draft& d) {
         // Quick bright giggles, each a little higher, then a breath.
         for (int i = 0; i < 6; ++i) {
             const double t = 0.05 + 0.2 * i;
             // From 480 for the first giggle to 680 for the sixth, each sliding up by another 15
             // percent.
             const float f = 480.0f + 40.0f * static_cast<float>(i);
             voiced(d,
                    {.start = t, .dur = 0.12, .f0 = f, .f1 = f * 1.15f, .amp = 1, .env = {0.01f, 0, 0.04f},
                     .harmonics = 8},
                    {{fixed(1000), 4, 1.0f}, {fixed(2500), 5, 0.5f}});
         }
     }},
    {"cash", 0.5f, false, 0.5f,
     [](Draft& d) {
         click(d, 0.01, 0.6f, 2500);
         bell(d, 0.04, 1568, 0.7f, 0.12f, 0.4f);
         bell(d, 0.11, 2093, 1.0f, 0.15f, 0.38f);
         bell(d, 0.11, 3136, 0.3f, 0.1f, 0.36f);
     }},
    {"warning", 1.0f, true, 0.45f,
     [](Draft& d) {
         // Half a second apart in a clip of 1 s, so the beeps stay evenly spaced when it loops.
         for (double t : {0.02, 0.52})
             tone(d, {.start = t, .dur = 0.18, .f0 = 1200, .amp = 1, .env = {0.01f, 0, 0.03f}, .partials = {1, 0.1f, 0, 0}});
     }},
    {"bubbles", 1.5f, false, 0.45f,
     [](Draft& d) {
         for (int i = 0; i < 16; ++i) {
             const float f = d.rng.range(350, 900);
             // Sliding up to 2.2 times the starting pitch makes the pop of a bubble: one at 350
             // ends at 770.
             tone(d, {.start = d.rng.range(0.02f, 1.35f), .dur = 0.06, .f0 = f, .f1 = f * 2.2f,
                      .amp = d.rng.range(0.4f, 1.0f), .env = {0.003f, 0.02f, 0.01f}});
         }
     }},
    {"level_cleared", 3.0f, false, 0.5f,
     [](Draft& d) {
         const Envelope pluck{0.004f, 0.4f, 0.1f};
         const std::array<float, 4> bright{1, 0.35f, 0.15f, 0.05f};
         int k = 0;
         // C, E and G at 0, 0.15 and 0.3 s; the high C on the next line continues the step at 0.45
         // s, and then all four sound together as a held chord.
         for (float p : {72.0f, 76.0f, 79.0f})
             tone(d, {.start = 0.15 * k++, .dur = 0.3, .f0 = midi(p), .amp = 0.7f, .env = pluck, .partials = bright});
         tone(d, {.start = 0.45, .dur = 0.5, .f0 = midi(84), .amp = 0.8f, .env = pluck, .partials = bright});
         for (float p : {72.0f, 76.0f, 79.0f, 84.0f})
             tone(d, {.start = 0.95, .dur = 1.9, .f0 = midi(p), .amp = 0.45f, .env = {0.01f, 0.8f, 0.5f},
                      .partials = bright, .vibrato = 0.003f});
         for (int i = 0; i < 10; ++i)
             bell(d, d.rng.range(0.95f, 2.0f), d.rng.range(2000, 4000), 0.12f, 0.15f, 0.5f);
     }},
    {"level_failed", 2.5f, false, 0.5f,
     [](Draft& d) {
         const std::array<float, 4> brass{1, 0.5f, 0.3f, 0.15f};
         int k = 0;
         for (float p : {67.0f, 66.0f, 65.0f})
             tone(d, {.start = 0.05 + 0.45 * k++, .dur = 0.4, .f0 = midi(p), .amp = 0.8f, .env = {0.04f, 0, 0.1f},
                      .partials = brass});
         // Fourth step of the same descent: 0.05 + 3 x 0.45 = 1.4 s, one more half step down, but
         // held and wavering.
         tone(d, {.start = 1.4, .dur = 1.0, .f0 = midi(64), .amp = 0.8f, .env = {0.04f, 0.6f, 0.3f},
                  .partials = brass, .vibrato = 0.015f, .vibratoRate = 5});
     }},
    {"menu_music", 16.0f, true, 0.45f, menuMusic},
    {"level_music", 24.0f, true, 0.42f, levelMusic},
    {"vehicle", 3.0f, false, 0.5f,
     [](Draft& d) {
         // A passing vehicle's Doppler shift: about 61.6 on approach, 55 at the midpoint of 1.5 s
         // and about 48.4 when leaving.
         auto pitch = [](float t) { return 55.0f * (1.0f + 0.12f * std::tanh((1.5f - t) * 2.5f)); };
         // Loudness peaks at 1.5 s, when the pitch is falling fastest, and drops to about 0.01 at
         // both ends. The two curves share that midpoint and must be moved together.
         auto swell = [](float t) { return std::exp(-((t - 1.5f) / 0.7f) * ((t - 1.5f) / 0.7f)); };
         voiced(d, {.start = 0.0, .dur = 3.0, .amp = 1, .env = {0.2f, 0, 0.3f}, .harmonics = 10, .freq = pitch, .gain = swell},
                {{fixed(300), 0.7f, 1.0f}, {fixed(900), 1.0f, 0.4f}});
         noise(d, {.start = 0.0, .dur = 3.0, .amp = 0.35f, .env = {0.6f, 0, 0.8f}, .lowpass = 800, .highpass = 60});
     }},
    {"cat", 0.8f, false, 0.5f,
     [](Draft& d) {
         auto pitch = [](float t) {
             if (t < 0.15f) return 450.0f + 300.0f * t / 0.15f;
             if (t < 0.5f) return 750.0f - 100.0f * (t - 0.15f) / 0.35f;
             return 650.0f - 230.0f * std::min(1.0f, (t - 0.5f) / 0.22f);
         };
         // Moves the first resonance from 700 up to 1600 and back to 900, like a mouth opening and
         // closing, which turns a plain glide into a meow.
         auto mouth = [](float t) { return t < 0.25f ? 700.0f + 900.0f * t / 0.25f : 1600.0f - 700.0f * std::min(1.0f, (t - 0.25f) / 0.45f); };
         voiced(d, {.start = 0.03, .dur = 0.72, .amp = 1, .env = {0.04f, 0, 0.15f}, .harmonics = 10,
                    .vibrato = 0.01f, .vibratoRate = 7, .freq = pitch},
                {{mouth, 3, 1.0f}, {fixed(2600), 5, 0.3f}});
     }},
    {"rope", 1.0f, false, 0.45f,
     [](Draft& d) {
         for (double t : {0.03, 0.35, 0.67}) {
             noise(d, {.start = t, .dur = 0.22, .amp = 0.8f, .env = {0.04f, 0, 0.08f}, .band = 600, .bandEnd = 1800, .q = 1.5f});
             // A short creak under each swish, starting with it, for the rope under strain.
             creak(d, t, 0.2, 60, 90, 1400, 6, 0.3f, {0.03f, 0, 0.06f});
         }
     }},
    {"lock_pick", 2.0f, false, 0.45f,
     [](Draft& d) {
         noise(d, {.start = 0.05, .dur = 1.65, .amp = 0.05f, .env = {0.2f, 0, 0.3f}, .band = 4000, .q = 3});
         std::vector<float> times;
         for (int i = 0; i < 14; ++i) times.push_back(d.rng.range(0.05f, 1.6f));
         // Sorting leaves the ticks where they are; it only makes the loudness and pitch draws
         // below follow the order in which the ticks are heard.
         std::sort(times.begin(), times.end());
         for (float t : times) {
             noise(d, {.start = t, .dur = 0.015, .amp = d.rng.range(0.3f, 0.7f), .env = {0.0005f, 0.002f, 0.005f},
                       .highpass = 3000});
             tone(d, {.start = t, .dur = 0.03, .f0 = d.rng.range(3000, 4200), .amp = 0.2f, .env = {0.0005f, 0.006f, 0.01f}});
         }
         // The lock gives way at 1.75 s, after the last possible tick (1.6 s) and the end of the
         // scraping (1.7 s), so it stands out.
         tone(d, {.start = 1.75, .dur = 0.12, .f0 = 900, .f1 = 700, .amp = 0.8f, .env = {0.001f, 0.03f, 0.03f}});
         click(d, 1.75, 0.8f, 1500);
         click(d, 1.82, 0.5f, 1700);
     }},
    {"lighter", 0.5f, false, 0.5f,
     [](Draft& d) {
         noise(d, {.start = 0.02, .dur = 0.05, .amp = 1, .env = {0.0005f, 0.008f, 0.01f}, .highpass = 2500});
         for (int i = 0; i < 5; ++i)
             noise(d, {.start = d.rng.range(0.02f, 0.07f), .dur = 0.01, .amp = 0.4f, .env = {0.0005f, 0.002f, 0.004f},
                       .highpass = 4000});
         // The flame catches at 0.06 s, while the sparks may still be flying, and burns until 0.48
         // s.
         noise(d, {.start = 0.06, .dur = 0.42, .amp = 0.5f, .env = {0.05f, 0, 0.2f}, .lowpass = 700, .highpass = 80});
     }},
    {"switch", 0.2f, false, 0.45f,
     [](Draft& d) {
         click(d, 0.01, 1.0f, 1500);
         tone(d, {.start = 0.01, .dur = 0.05, .f0 = 250, .amp = 0.3f, .env = {0.001f, 0.012f, 0.02f}});
         click(d, 0.07, 0.7f, 1800);
     }},
    {"reward", 1.0f, false, 0.5f,
     [](Draft& d) {
         int k = 0;
         // Four bells climbing a C major chord, 0.07 s apart; the shimmer of two higher notes
         // joins at 0.3 s, after the last has been struck at 0.21 s.
         for (float hz : {1046.5f, 1318.5f, 1568.0f, 2093.0f}) bell(d, 0.07 * k++, hz, 0.8f, 0.2f, 0.5f);
         for (float hz : {2637.0f, 3136.0f})
             tone(d, {.start = 0.3, .dur = 0.6, .f0 = hz, .amp = 0.2f, .env = {0.01f, 0.3f, 0.15f},
                      .partials = {1, 0.2f, 0, 0}, .tremolo = 0.5f, .tremoloRate = 12});
     }},
    };
}

// Builds the list afresh on each call, so nothing is kept here between calls.
void GameSounds::registerAll() { engine::Synth::add(recipes()); }

}  // namespace scenes
