/*
 * Steps a particle effect through frames of 1/64 s and checks when it emits, when it counts as
 * playing and when its particles vanish. Playing and having particles are separate states: after
 * the duration ends or stop is called, live particles remain until they age out or the object is
 * deactivated.
 */
#include "engine/ui/ParticleEffect.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class ParticleEffectTest : public testutil::UiTest {};

TEST_F(ParticleEffectTest, PlaysOnEnableEmitsForItsDurationAndTheParticlesLiveOut) {
    GameObject& g = scene->createObject("Bubbles");
    // Switched off first so that the settings below are in place before enabling starts the
    // effect.
    g.setActive(false);
    auto& fx = g.addComponent<ParticleEffect>();
    fx.loop = false;
    fx.duration = 1.0f;
    fx.rate = 32;
    fx.lifetime = 0.5f;
    g.transform().setPosition({0, 10, 0});
    EXPECT_FALSE(fx.isPlaying());

    g.setActive(true);
    EXPECT_TRUE(fx.isPlaying());
    frames(32);
    EXPECT_EQ(fx.particles().size(), 16u);  // half a second at 32 a second, each living 0.5 s
    for (const auto& p : fx.particles()) {
        EXPECT_LT(glm::distance(p.position, Vec3(0, 10, 0)), fx.spread + fx.speed * 0.5f + 1e-3f);
        EXPECT_LT(p.age, fx.lifetime);
    }
    frames(32);
    EXPECT_FALSE(fx.isPlaying());  // not looping: done after its duration
    // Another half second is a full lifetime, enough for the last particle emitted to expire.
    frames(32);
    EXPECT_TRUE(fx.particles().empty());

    fx.play();
    frames(8);
    fx.stop();
    EXPECT_FALSE(fx.isPlaying());
    EXPECT_FALSE(fx.particles().empty());
    g.setActive(false);
    EXPECT_TRUE(fx.particles().empty());
}

TEST_F(ParticleEffectTest, ALoopingEffectGoesOnAndHostileValuesStayBounded) {
    auto& fx = scene->createObject("Sparks").addComponent<ParticleEffect>();
    fx.rate = 1e9f;
    fx.lifetime = 1e9f;
    fx.duration = 0.1f;
    fx.play();
    // One second is ten durations, and without the cap it would ask for about 1e9 particles that
    // do not expire.
    frames(64);
    EXPECT_TRUE(fx.isPlaying());
    EXPECT_LE(fx.particles().size(), ParticleEffect::kMaxParticles);
}

}  // namespace
