/*
 * Plays one of two particle bursts, with its sound, after a delay. ResetParticle and
 * ResetParticle1 store the request and start a timer, whose callback hands over to playBurst;
 * there is one stored request, so a newer one overwrites a waiting one.
 */
#include "Classes/ParticleSetup.h"

#include "Classes/DesignScale.h"
#include "Classes/Globals.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/ParticleSystem.h"

namespace {

struct Burst {
    const char* particleFile;
    const char* sound;
    int zOrder;
};

constexpr Burst kToolBurst{"ToolCompleteParticle1.plist", "particle 1.mp3", ParticleSetup::kToolBurstZOrder};
constexpr Burst kPhaseBurst{"PhaseCompleteParticle.plist", "particle 2.mp3", ParticleSetup::kPhaseBurstZOrder};

} // namespace

ParticleSetup* ParticleSetup::create() {
    return engine::createAutoreleased<ParticleSetup>();
}

ParticleSetup::~ParticleSetup() {
    // Cleared only if it still points here, so a newer layer stored in the global is kept.
    if (View3_Particle == this) {
        View3_Particle = nullptr;
    }
}

bool ParticleSetup::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    setTouchEnabled(true);
    return true;
}

void ParticleSetup::store(bool phase, engine::Vec2 position) {
    is_phase_burst = phase;
    burst_position = position;
}

void ParticleSetup::ResetParticle(bool phase, engine::Vec2 position, float delay) {
    store(phase, position);
    // The other timer is cancelled, or it would fire too and play the newly stored burst a second
    // time.
    unschedule(&ParticleSetup::ResetTimer1);
    scheduleOnce(&ParticleSetup::ResetTimer, delay);
}

void ParticleSetup::ResetParticle1(bool phase, engine::Vec2 position, float delay) {
    store(phase, position);
    unschedule(&ParticleSetup::ResetTimer);
    scheduleOnce(&ParticleSetup::ResetTimer1, delay);
}

void ParticleSetup::ResetTimer(float /*dt*/) {
    playBurst(true);
}

void ParticleSetup::ResetTimer1(float /*dt*/) {
    playBurst(false);
}

void ParticleSetup::playBurst(bool toolBurstSound) {
    const Burst& burst = is_phase_burst ? kPhaseBurst : kToolBurst;
    // A tool burst started through ResetParticle1 stays silent; a phase burst sounds either way.
    if (is_phase_burst || toolBurstSound) {
        engine::AudioEngine::getInstance().playEffect(burst.sound, false);
    }
    engine::ParticleSystem* system = engine::ParticleSystem::create(burst.particleFile);
    if (system == nullptr) {
        return; // the engine logged the file
    }
    system->setScaleX(designScaleX());
    system->setScaleY(designScaleY());
    // A phase burst ignores the stored position and uses the scaled point 512, 384.
    system->setPosition(is_phase_burst ? engine::Vec2{512 * designScaleX(), 384 * designScaleY()} : burst_position);
    addChild(system, burst.zOrder);
    if (!is_phase_burst) {
        system->resetSystem();
    }
}
