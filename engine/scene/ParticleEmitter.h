// ParticleEmitter: the particle simulation of one emitter, without any node or drawing. Particles
// live in emitter-local coordinates (y up, origin at the emitter) in flat arrays, one per quantity,
// so a step is a few tight loops. Spawning follows the editors' model: an accumulator of emission
// time, a pool of maxParticles, "fill the pool at once" when particles have no life.
// Each particle remembers the reference point it was born at (see ParticleSystem's position types).
// Random numbers come from random32().
#pragma once

#include "engine/base/Vec2.h"
#include "engine/scene/ParticleConfig.h"

#include <cstddef>
#include <vector>

namespace engine {

class ParticleEmitter {
public:
    explicit ParticleEmitter(const ParticleConfig& config);

    // Spawns what is due (born at `reference`), advances the emitter clock, then moves every particle.
    void update(float dt, Vec2 reference);
    // Kills every particle and starts emitting again from time 0.
    void reset();
    // Stops emitting; living particles finish their lives.
    void stop() { active_ = false; }

    [[nodiscard]] bool isActive() const { return active_; }
    // Emission has ended and the last particle has died.
    [[nodiscard]] bool isFinished() const { return !active_ && count_ == 0; }
    [[nodiscard]] std::size_t getParticleCount() const { return count_; }
    [[nodiscard]] const ParticleConfig& getConfig() const { return config_; }

    // The living particles, index 0 .. count - 1. Colours are not clamped; sizes are >= 0.
    struct View {
        const float* x;
        const float* y;
        const float* size;
        const float* spin; // degrees, clockwise positive
        const float* r;
        const float* g;
        const float* b;
        const float* a;
        const float* referenceX;
        const float* referenceY;
    };
    [[nodiscard]] View particles() const;

private:
    void spawn(Vec2 reference);
    void removeDead(float dt);
    void moveGravity(float dt);
    void moveRadius(float dt);
    void copyParticle(std::size_t from, std::size_t to);

    ParticleConfig config_;
    std::size_t capacity_;
    std::size_t count_ = 0;
    float elapsed_ = 0;
    float accumulator_ = 0;
    bool active_ = true;

    // One array per quantity; the motion arrays of the other mode stay empty.
    std::vector<float> x_, y_, life_, size_, sizeDelta_, spin_, spinDelta_;
    std::vector<float> red_, green_, blue_, alpha_, redDelta_, greenDelta_, blueDelta_, alphaDelta_;
    std::vector<float> referenceX_, referenceY_;
    std::vector<float> velocityX_, velocityY_, radialAcceleration_, tangentialAcceleration_; // gravity
    std::vector<float> theta_, omega_, radius_, radiusDelta_;                                // radius
    std::vector<std::vector<float>*> arrays_; // every array in use, for moving particles around
};

} // namespace engine
