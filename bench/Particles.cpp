// Particle simulation: one step of a full pool of gravity-mode particles with every acceleration on.
// The figure to watch is the per-particle time (counter "per_particle", goal under 30 ns).
#include "engine/base/Random.h"
#include "engine/scene/ParticleEmitter.h"

#include <benchmark/benchmark.h>

namespace {

engine::ParticleConfig fullPool(int particles) {
    engine::ParticleConfig c;
    c.maxParticles = particles;
    c.duration = -1;
    c.life = {1e6F, 0};
    c.emissionRate = 1e9F;
    c.angle = {90, 180};
    c.speed = {100, 50};
    c.gravity = {0, -100};
    c.radialAcceleration = {10, 5};
    c.tangentialAcceleration = {20, 5};
    c.sourcePositionVariance = {50, 50};
    c.startSize = {20, 5};
    c.finishSize = {5, 2};
    c.rotationEnd = {360, 90};
    c.startColor = {1, 0.5F, 0.2F, 1};
    c.finishColor = {0.2F, 0.5F, 1, 0};
    return c;
}

void BM_ParticleStep(benchmark::State& state) {
    engine::seedRandom(1);
    const int particles = static_cast<int>(state.range(0));
    engine::ParticleEmitter emitter(fullPool(particles));
    emitter.update(1.0F / 60, {}); // fills the pool
    for (auto _ : state) {
        emitter.update(1.0F / 60, {});
        benchmark::DoNotOptimize(emitter.particles().x[0]);
    }
    if (emitter.getParticleCount() != static_cast<std::size_t>(particles)) {
        state.SkipWithError("the pool is not full");
    }
    state.counters["per_particle"] = benchmark::Counter(static_cast<double>(state.iterations()) * particles,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::unseedRandom();
}

} // namespace

BENCHMARK(BM_ParticleStep)->ArgName("particles")->Arg(10000);
