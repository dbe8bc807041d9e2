// ParticleSetup: a transparent layer that plays the two celebration bursts: a small tool-complete
// burst where a step was just finished, and a large phase-complete burst in the middle of the screen.
// A request stores its kind and position and plays the burst after a delay. One request is pending at
// a time: when requests overlap, one burst fires, with the latest kind and position; a request through
// the same timer keeps the pending time (a pending timer is not restarted), one through the other timer
// replaces it, so that one completion never celebrates twice. Bursts are particle systems of finite duration:
// the engine removes each from the layer once its last particle has died. The layer takes touch input
// but reacts to none; the global View3_Particle is cleared when the layer it points to is destroyed.
#pragma once

#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"

class ParticleSetup : public engine::Layer {
public:
    static constexpr int kToolBurstZOrder = 10000;
    static constexpr int kPhaseBurstZOrder = 100000;

    static ParticleSetup* create();
    bool init() override;

    // Plays the burst `delay` seconds from now through ResetTimer (with sound).
    void ResetParticle(bool phase, engine::Vec2 position, float delay);
    // The same through ResetTimer1 (a tool-complete burst is then silent).
    void ResetParticle1(bool phase, engine::Vec2 position, float delay);
    void ResetTimer(float dt);
    void ResetTimer1(float dt);

    [[nodiscard]] bool isPhaseBurst() const { return is_phase_burst; }
    [[nodiscard]] const engine::Vec2& getBurstPosition() const { return burst_position; }

protected:
    ParticleSetup() = default;
    ~ParticleSetup() override;
    template <class T, class... A> friend T* engine::createAutoreleased(A&&...);

private:
    void store(bool phase, engine::Vec2 position);
    void playBurst(bool toolBurstSound);

    bool is_phase_burst = false;
    engine::Vec2 burst_position;
};
