#pragma once
// A particle effect: shown by activating its object and started with play(); drawn as billboards
// by the client. Headless it keeps its timing.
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

    void play();
    void stop();
    bool isPlaying() const { return playing_; }
    float time() const { return time_; }

    void OnEnable() override;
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
    std::vector<Particle> particles_;
};

}  // namespace engine
