#pragma once
// A particle effect: shown by activating its object and started with play(); drawn as billboards
// by the client. Headless it keeps its timing.
//
// While playing it emits `rate` particles a second for `duration` seconds of game time (over and
// over when looping, then it stops by itself otherwise), each from a random point within `spread`
// of the object, flying off at `speed` mostly upwards, for `lifetime` seconds; positions are in
// the world. play() on a playing effect changes nothing;
// stop() ends the emission and lets the particles live out; deactivating the object
// clears them. With playOnAwake it plays each time it is enabled. At most kMaxParticles live.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class ParticleEffect : public Component {
    TT_COMPONENT(ParticleEffect)
public:
    float duration = 1.5f;
    bool loop = true;
    bool playOnAwake = true;
    float rate = 20.0f;       // particles per second
    float lifetime = 1.0f;
    float speed = 1.0f;
    float size = 0.15f;
    float spread = 0.5f;      // radius of the emitter
    Color color{1, 0.9f, 0.3f, 1};
    static constexpr std::size_t kMaxParticles = 2000;

    void play();
    void stop();
    bool isPlaying() const { return playing_; }
    float time() const { return time_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void reflect(Reflector& r) override;

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age;
    };
    const std::vector<Particle>& particles() const { return particles_; }

private:
    bool playing_ = false;
    float time_ = 0;
    float emitCarry_ = 0;
    std::uint32_t seed_ = 0;
    std::vector<Particle> particles_;
    void emit();
    float random01();
};

}  // namespace engine
