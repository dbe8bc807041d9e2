/*
 * Checks the particle simulation by stepping emitters at a fixed 1/60 s and reading the live count
 * and the per-attribute arrays. The fixture seeds the shared random generator before each test and
 * unseeds it afterwards, so values drawn from variances repeat from run to run. Tests of motion
 * and colour use a pool of one and a rate of 1000 per second, which yields the particle in the
 * very first step, and compare it with values worked out by hand.
 */
#include "engine/scene/ParticleEmitter.h"

#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::EmitterMode;
using engine::ParticleConfig;
using engine::ParticleEmitter;

namespace {

constexpr float kStep = 1.0F / 60;

// A mean life of 1.5 s at 80 particles per second gives 120 alive on average, which is exactly the
// pool size.
ParticleConfig fountain() {
    ParticleConfig c;
    c.maxParticles = 120;
    c.duration = -1;
    c.life = {1.5F, 0.3F};
    c.emissionRate = 80;
    c.angle = {90, 15};
    c.speed = {260, 40};
    c.gravity = {0, -400};
    c.startSize = {24, 6};
    c.finishSize = {8, 0};
    c.startColor = {0.3F, 0.6F, 1, 1};
    c.finishColor = {0.3F, 0.6F, 1, 0};
    return c;
}

// Rounds to the nearest whole number of steps. Plain truncation could lose a step when the float
// division lands just below an integer, and several checks here depend on the step count.
void run(ParticleEmitter& emitter, float seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kStep)); ++i) {
        emitter.update(kStep, {});
    }
}

class ParticleEmitterTest : public ::testing::Test {
protected:
    void SetUp() override { engine::seedRandom(7); }
    void TearDown() override { engine::unseedRandom(); }
};

} // namespace

TEST_F(ParticleEmitterTest, EmitsAtTheRateAndNeverOverfillsThePool) {
    ParticleEmitter emitter(fountain());
    run(emitter, 1.0F);
    // The shortest life is 1.5 - 0.3 = 1.2 s, so nothing has died after one second and the count
    // is simply rate times time.
    EXPECT_NEAR(static_cast<double>(emitter.getParticleCount()), 80.0, 1.0);

    ParticleConfig crowded = fountain();
    crowded.maxParticles = 50;
    crowded.life = {100, 0};
    ParticleEmitter full(crowded);
    // Two seconds at 80 per second ask for 160 particles, but with lives of 100 s no slot frees
    // up, so the count has to stop at 50.
    run(full, 2.0F);
    EXPECT_EQ(full.getParticleCount(), 50U);
    // The accumulator stands still while the pool is full: no burst when particles free up.
    full.update(kStep, {});
    EXPECT_EQ(full.getParticleCount(), 50U);
}

TEST_F(ParticleEmitterTest, ABurstWithoutLifeFillsThePoolAtOnceAndFinishes) {
    ParticleConfig burst;
    burst.maxParticles = 600;
    burst.duration = 0.01F;
    burst.life = {0, 1};
    // An infinite rate fills the whole pool in the first update. The duration of 0.01 s is shorter
    // than one step of about 0.017 s, so emission also ends within that update.
    burst.emissionRate = std::numeric_limits<float>::infinity();
    burst.startSize = {10, 0};
    burst.finishSize = {0, 0};
    ParticleEmitter emitter(burst);
    emitter.update(kStep, {});
    EXPECT_FALSE(emitter.isActive()) << "emission ends once the duration is over";
    // About half drew a life <= 0 and vanished on their first update.
    EXPECT_GT(emitter.getParticleCount(), 200U);
    EXPECT_LT(emitter.getParticleCount(), 400U);
    const auto p = emitter.particles();
    // Lives drawn close to zero could turn the change of size or colour per second into an
    // infinity or NaN, so every surviving particle is checked.
    for (std::size_t i = 0; i < emitter.getParticleCount(); ++i) {
        ASSERT_TRUE(std::isfinite(p.size[i]) && std::isfinite(p.a[i])) << i;
    }
    // The longest possible life is 0 + 1 = 1 s, so another 1.1 s outlasts them all.
    run(emitter, 1.1F);
    EXPECT_TRUE(emitter.isFinished());
}

TEST_F(ParticleEmitterTest, ForeverNeverFinishesAndResetStartsAgain) {
    ParticleEmitter emitter(fountain());
    run(emitter, 5.0F);
    EXPECT_TRUE(emitter.isActive());
    EXPECT_GT(emitter.getParticleCount(), 0U);
    // Stopping ends emission but lets particles already out live on. The longest life is 1.5 + 0.3
    // = 1.8 s, so 2 s are enough for the emitter to finish.
    emitter.stop();
    run(emitter, 2.0F);
    EXPECT_TRUE(emitter.isFinished());
    emitter.reset();
    EXPECT_EQ(emitter.getParticleCount(), 0U);
    EXPECT_TRUE(emitter.isActive());
    run(emitter, 0.5F);
    EXPECT_GT(emitter.getParticleCount(), 0U);
}

TEST_F(ParticleEmitterTest, GravityModeMovesAndFlippedFilesMoveTheOtherWay) {
    ParticleConfig c;
    c.maxParticles = 1;
    c.duration = -1;
    c.life = {10, 0};
    c.emissionRate = 1000;
    c.angle = {90, 0};
    c.speed = {100, 0};
    c.gravity = {0, -100};
    for (float flip : {1.0F, -1.0F}) {
        c.yCoordFlipped = flip;
        ParticleEmitter emitter(c);
        run(emitter, 0.5F);
        ASSERT_EQ(emitter.getParticleCount(), 1U);
        // Semi-implicit Euler: v falls by 100/s from 100, so y is a little under 100·t − 50·t².
        const float y = emitter.particles().y[0];
        // At 0.5 s the exact path gives 100·0.5 - 50·0.25 = 37.5. Stepping falls short by about
        // 50·0.5/60 = 0.4, which the tolerance of 1 covers. A flip of -1 mirrors both speed and
        // gravity, so y comes out near -37.5.
        EXPECT_NEAR(y, flip * 37.5F, 1.0F) << "flip " << flip;
        EXPECT_NEAR(emitter.particles().x[0], 0.0F, 1e-3F);
    }
}

TEST_F(ParticleEmitterTest, RadialAndTangentialAccelerationPointFromTheOrigin) {
    ParticleConfig c;
    c.maxParticles = 1;
    c.duration = -1;
    c.life = {10, 0};
    c.emissionRate = 1000;
    c.sourcePositionVariance = {0, 0};
    c.speed = {0, 0};
    c.radialAcceleration = {100, 0};
    ParticleEmitter still(c);
    run(still, 0.5F);
    // The distance from the origin is zero here, so normalising the direction would divide by
    // zero; the position must stay exactly 0.
    EXPECT_EQ(still.particles().x[0], 0.0F) << "a particle at the origin has no radial direction";

    // Tangential only, flying out along +x: it bends counter-clockwise (y grows), and radial pushes
    // outward along the same line.
    c.radialAcceleration = {0, 0};
    c.tangentialAcceleration = {100, 0};
    c.speed = {100, 0};
    c.angle = {0, 0};
    ParticleEmitter turning(c);
    run(turning, 0.2F);
    EXPECT_GT(turning.particles().y[0], 1.0F);
    c.tangentialAcceleration = {0, 0};
    c.radialAcceleration = {500, 0};
    ParticleEmitter pushed(c);
    run(pushed, 0.2F);
    // Speed contributes 100·0.2 = 20 and the outward push ½·500·0.2² = 10, so x is near 30.
    EXPECT_NEAR(pushed.particles().x[0], 20.0F + 0.5F * 500 * 0.04F, 1.5F);
    EXPECT_EQ(pushed.particles().y[0], 0.0F);
}

TEST_F(ParticleEmitterTest, RadiusModeStartsOnTheNegativeSideAndSpirals) {
    ParticleConfig c;
    c.mode = EmitterMode::Radius;
    c.maxParticles = 1;
    c.duration = -1;
    c.life = {2, 0};
    c.emissionRate = 1000;
    c.angle = {0, 0};
    // The radius shrinks from 120 to 0 over a life of 2 s, which is 60 points a second or 1 point
    // per step.
    c.startRadius = {120, 0};
    c.endRadius = {0, 0};
    c.rotatePerSecond = {90, 0};
    c.startSize = {20, 0};
    c.finishSize = {-1, 50};
    ParticleEmitter emitter(c);
    emitter.update(kStep, {});
    const auto p = emitter.particles();
    EXPECT_NEAR(p.x[0], -120.0F + 1.0F, 0.5F); // one step of shrinking radius
    EXPECT_LT(p.y[0], 0.0F) << "θ grows: from (-r, 0) the particle moves to negative y";
    // One update has already run, so a step is taken off to end at one second in all.
    run(emitter, 1.0F - kStep);
    // After 1 s: θ = 90°, radius halved: at (0, -60).
    EXPECT_NEAR(emitter.particles().x[0], 0.0F, 1.5F);
    EXPECT_NEAR(emitter.particles().y[0], -60.0F, 1.5F);
    EXPECT_EQ(emitter.particles().size[0], 20.0F) << "finish size -1 keeps the start size, variance ignored";
}

TEST_F(ParticleEmitterTest, ColourSizeAndSpinReachTheirEndValuesOverTheLife) {
    ParticleConfig c;
    c.maxParticles = 1;
    c.duration = -1;
    c.life = {1, 0};
    c.emissionRate = 1000;
    c.startSize = {10, 0};
    c.finishSize = {30, 0};
    c.rotationStart = {0, 0};
    c.rotationEnd = {3600, 0};
    c.startColor = {1, 0, 0, 1};
    c.finishColor = {0, 0, 1, 0};
    c.finishColorVariance = {0, 0, 5, 0}; // out of range: clamped to [0, 1]
    ParticleEmitter emitter(c);
    run(emitter, 0.5F);
    const auto p = emitter.particles();
    EXPECT_NEAR(p.size[0], 20.0F, 0.5F);
    // A single step turns the particle by 3600/60 = 60 degrees, more than the tolerance of 40, so
    // an extra or missing step would show up here.
    EXPECT_NEAR(p.spin[0], 1800.0F, 40.0F);
    EXPECT_NEAR(p.r[0], 0.5F, 0.02F);
    EXPECT_NEAR(p.a[0], 0.5F, 0.02F);
    // The drawn end value may lie anywhere from -4 to 6. Clamped, it is at most 1, so halfway
    // through the life blue can have climbed from 0 to no more than 0.5.
    EXPECT_LE(p.b[0], 0.52F);
}
