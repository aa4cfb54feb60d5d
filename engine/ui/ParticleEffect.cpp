/*
 * Emits and moves short-lived particles, once or in a loop. play() opens the emission window;
 * Update() then ages and moves the existing particles, drops expired ones and turns the rate into
 * calls of emit(). stop() or the end of the duration only ends emission, and live particles last
 * out their lifetime, while OnDisable() removes them at once.
 */
#include "engine/ui/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// The effects' own random numbers, so they never disturb the game's seeded sequence.
std::uint32_t nextSeed = 0x9e3779b9u;
float finiteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }
}  // namespace

float ParticleEffect::random01() {
    // xorshift32
    if (seed_ == 0) seed_ = (nextSeed += 0x6d2b79f5u) | 1u;
    // These shifts can never leave a state of 0, which is why the seed is made non-zero above.
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    // 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleEffect::play() {
    if (playing_) return;  // already running: goes on as it is
    playing_ = true;
    // Only the clock and the carry restart; particles left from an earlier run stay.
    time_ = 0;
    emitCarry_ = 0;
}

void ParticleEffect::stop() { playing_ = false; }

void ParticleEffect::OnEnable() {
    if (playOnAwake) play();
}

void ParticleEffect::OnDisable() {
    playing_ = false;
    particles_.clear();
}

void ParticleEffect::emit() {
    if (particles_.size() >= kMaxParticles) return;
    const float r = std::max(finiteOr(spread, 0.0f), 0.0f);
    Vec3 offset;
    // Points of the cube outside the unit sphere are drawn again, which spreads the rest evenly
    // through the ball. About half the draws pass.
    do {
        offset = Vec3(random01() * 2 - 1, random01() * 2 - 1, random01() * 2 - 1);
    } while (glm::dot(offset, offset) > 1.0f);
    // y lies between 0.5 and 1.5, so particles head upwards and the vector is never too short to
    // normalise.
    Vec3 dir(random01() * 2 - 1, 0.5f + random01(), random01() * 2 - 1);
    dir = glm::normalize(dir);
    particles_.push_back({transform().position() + offset * r, dir * finiteOr(speed, 0.0f), 0.0f});
}

void ParticleEffect::Update() {
    const float dt = Time::deltaTime();
    const float life = finiteOr(lifetime, 0.0f);
    // Runs before emission, so a new particle stays at its starting point with age 0 until the
    // next Update.
    for (auto& p : particles_) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [&](const Particle& p) { return p.age >= life; });
    if (!playing_) return;
    const float length = finiteOr(duration, 0.0f);
    float active = dt;  // the part of this step inside the emission window
    time_ += dt;
    if (time_ >= length) {
        if (loop && length > 0) {
            // The remainder copes with a step longer than several loops.
            time_ = std::fmod(time_, length);
        } else {
            // With a duration of 1, a step of 0.1 from 0.95 ends at 1.05, so only 0.05 of it
            // emits.
            active = std::max(0.0f, dt - (time_ - length));
            playing_ = false;
        }
    }
    // Fractions carry over between steps: a rate of 10 with steps of 0.04 adds 0.4 each time, so
    // the third step reaches 1.2, emits one and keeps 0.2.
    emitCarry_ += std::clamp(finiteOr(rate, 0.0f), 0.0f, 10000.0f) * active;
    const int n = static_cast<int>(std::min(emitCarry_, static_cast<float>(kMaxParticles)));
    // Drops the backlog of a very long step, which would otherwise pour out over the following
    // ones.
    emitCarry_ = std::min(emitCarry_ - static_cast<float>(n), 1.0f);
    for (int i = 0; i < n; ++i) emit();
}

void ParticleEffect::reflect(Reflector& r) {
    r.field("duration", duration);
    r.field("loop", loop);
    r.field("playOnAwake", playOnAwake);
    r.field("rate", rate);
    r.field("lifetime", lifetime);
    r.field("speed", speed);
    r.field("size", size);
    r.field("spread", spread);
    r.operation("play", [this] { play(); });
    r.operation("stop", [this] { stop(); });
}

}  // namespace engine
