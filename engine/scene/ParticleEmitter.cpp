/*
 * Simulates a pool of particles held in parallel arrays: index i means the same particle in each
 * array in use, and the living ones fill slots 0 to count_ - 1. An update spawns what the emission
 * rate owes, ages particles and removes the dead, moves the survivors by the configured mode, then
 * advances colour, size and spin. Spawning draws start and end values once and stores the
 * difference per second, so later steps only add. The pool size and the set of arrays are fixed at
 * construction.
 */
#include "engine/scene/ParticleEmitter.h"

#include "engine/base/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kDegreesToRadians = 3.14159265358979F / 180.0F;
constexpr float kMinLife = 1e-6F; // every "/ life" divides by at least this

// Uniform in [-1, 1].
float randomMinus1To1() {
    // An input of 0 maps to -1 and 4294967295 maps to 1, so both ends can be reached.
    return static_cast<float>(random32()) * (2.0F / 4294967295.0F) - 1.0F;
}

// A value of 10 with variance 3 gives 7 to 13. A random number is used up even when the variance
// is 0.
float draw(const Ranged& r) {
    return r.value + r.variance * randomMinus1To1();
}

float clamp01(float v) {
    return std::clamp(v, 0.0F, 1.0F);
}

} // namespace

ParticleEmitter::ParticleEmitter(const ParticleConfig& config)
    : config_(config), capacity_(static_cast<std::size_t>(std::max(config.maxParticles, 0))) {
    // Holds addresses of this object's own members, so they are valid only while the emitter stays
    // where it was built. A new per-particle array must be listed here, or it is neither sized
    // below nor carried along by copyParticle.
    arrays_ = {&x_,    &y_,     &life_,     &size_,       &sizeDelta_, &spin_,       &spinDelta_,  &red_,       &green_,
               &blue_, &alpha_, &redDelta_, &greenDelta_, &blueDelta_, &alphaDelta_, &referenceX_, &referenceY_};
    if (config_.mode == EmitterMode::Gravity) {
        arrays_.insert(arrays_.end(), {&velocityX_, &velocityY_, &radialAcceleration_, &tangentialAcceleration_});
    } else {
        arrays_.insert(arrays_.end(), {&theta_, &omega_, &radius_, &radiusDelta_});
    }
    for (auto* array : arrays_) {
        array->resize(capacity_);
    }
}

void ParticleEmitter::reset() {
    // The arrays keep their old contents; spawn writes every array in use for a slot before that
    // slot counts as alive again.
    count_ = 0;
    elapsed_ = 0;
    accumulator_ = 0;
    active_ = true;
}

void ParticleEmitter::update(float dt, Vec2 reference) {
    // Written as a negation so that NaN is turned away together with zero and negative steps.
    if (!(dt > 0)) {
        return;
    }
    if (active_) {
        // A full pool banks no time, otherwise the saved-up emission would burst out as soon as
        // particles died.
        if (count_ < capacity_) {
            accumulator_ += dt;
        }
        const std::size_t free = capacity_ - count_;
        std::size_t due = free;
        if (std::isfinite(config_.emissionRate)) {
            const double wanted = std::floor(static_cast<double>(accumulator_) * config_.emissionRate);
            // Limited while still a double, because converting one too large for size_t is
            // undefined. At rate 50 and 0.05 s banked, 2.5 particles are wanted and 2 are spawned.
            due = static_cast<std::size_t>(std::min(wanted, static_cast<double>(free)));
            // Only the time of particles really spawned is spent: in that example 0.04 s goes and
            // 0.01 s carries over. The max stops rounding from leaving a negative remainder.
            accumulator_ = std::max(0.0F, accumulator_ - static_cast<float>(due) / config_.emissionRate);
        } else {
            accumulator_ = 0;
        }
        for (std::size_t i = 0; i < due; ++i) {
            spawn(reference);
        }
        elapsed_ += dt;
        // Checked after spawning, so the step that crosses the duration still emits.
        if (!config_.emitsForever() && elapsed_ > config_.duration) {
            active_ = false;
        }
    }
    // Newborns are aged by the full dt as well, so one whose life is dt or less is gone before
    // this update returns.
    removeDead(dt);
    if (config_.mode == EmitterMode::Gravity) {
        moveGravity(dt);
    } else {
        moveRadius(dt);
    }
    for (std::size_t i = 0; i < count_; ++i) {
        red_[i] += redDelta_[i] * dt;
        green_[i] += greenDelta_[i] * dt;
        blue_[i] += blueDelta_[i] * dt;
        alpha_[i] += alphaDelta_[i] * dt;
        // The clamp catches rounding that would carry a shrinking particle just below zero.
        size_[i] = std::max(0.0F, size_[i] + sizeDelta_[i] * dt);
        spin_[i] += spinDelta_[i] * dt;
    }
}

// Needs count_ < capacity_ and does not check it; update guarantees it by limiting the number due
// to the free slots.
void ParticleEmitter::spawn(Vec2 reference) {
    const std::size_t i = count_++;
    const ParticleConfig& c = config_;
    const float life = std::max(0.0F, draw(c.life));
    const float lifeDivisor = std::max(life, kMinLife);
    life_[i] = life;
    // An offset from the emitter's origin; the source position itself is not added. Radius mode
    // overwrites both coordinates further down.
    x_[i] = c.sourcePositionVariance.x * randomMinus1To1();
    y_[i] = c.sourcePositionVariance.y * randomMinus1To1();

    const float start[4] = {clamp01(c.startColor.r + c.startColorVariance.r * randomMinus1To1()),
                            clamp01(c.startColor.g + c.startColorVariance.g * randomMinus1To1()),
                            clamp01(c.startColor.b + c.startColorVariance.b * randomMinus1To1()),
                            clamp01(c.startColor.a + c.startColorVariance.a * randomMinus1To1())};
    const float end[4] = {clamp01(c.finishColor.r + c.finishColorVariance.r * randomMinus1To1()),
                          clamp01(c.finishColor.g + c.finishColorVariance.g * randomMinus1To1()),
                          clamp01(c.finishColor.b + c.finishColorVariance.b * randomMinus1To1()),
                          clamp01(c.finishColor.a + c.finishColorVariance.a * randomMinus1To1())};
    red_[i] = start[0];
    green_[i] = start[1];
    blue_[i] = start[2];
    alpha_[i] = start[3];
    // Both ends were clamped before this, so the fade runs between displayable colours: from 1 to
    // 0 over 2 seconds is -0.5 per second.
    redDelta_[i] = (end[0] - start[0]) / lifeDivisor;
    greenDelta_[i] = (end[1] - start[1]) / lifeDivisor;
    blueDelta_[i] = (end[2] - start[2]) / lifeDivisor;
    alphaDelta_[i] = (end[3] - start[3]) / lifeDivisor;

    const float startSize = std::max(0.0F, draw(c.startSize));
    size_[i] = startSize;
    // The marker is tested on the value alone: the variance is ignored and no size is drawn.
    sizeDelta_[i] = c.finishSize.value == -1 ? 0 : (std::max(0.0F, draw(c.finishSize)) - startSize) / lifeDivisor;

    const float startSpin = draw(c.rotationStart);
    const float endSpin = draw(c.rotationEnd);
    spin_[i] = startSpin;
    spinDelta_[i] = (endSpin - startSpin) / lifeDivisor;

    referenceX_[i] = reference.x;
    referenceY_[i] = reference.y;

    const float angle = draw(c.angle) * kDegreesToRadians;
    if (c.mode == EmitterMode::Gravity) {
        const float speed = draw(c.speed);
        velocityX_[i] = std::cos(angle) * speed;
        velocityY_[i] = std::sin(angle) * speed;
        radialAcceleration_[i] = draw(c.radialAcceleration);
        tangentialAcceleration_[i] = draw(c.tangentialAcceleration);
        if (c.rotationIsDir) {
            // Replaces the drawn start spin but not spinDelta_, so the particle still turns
            // afterwards. The minus sign converts the counter-clockwise angle to clockwise spin:
            // flying straight up gives -90.
            spin_[i] = -std::atan2(velocityY_[i], velocityX_[i]) / kDegreesToRadians;
        }
    } else {
        const float radius = draw(c.startRadius);
        theta_[i] = angle;
        omega_[i] = draw(c.rotatePerSecond) * kDegreesToRadians;
        radius_[i] = radius;
        radiusDelta_[i] = (draw(c.endRadius) - radius) / lifeDivisor;
        // The particle sits opposite its angle: angle 0 with radius 10 gives x = -10. moveRadius
        // uses the same formula, and the two must stay alike.
        x_[i] = -std::cos(angle) * radius;
        y_[i] = -std::sin(angle) * radius * c.yCoordFlipped;
    }
}

void ParticleEmitter::copyParticle(std::size_t from, std::size_t to) {
    for (auto* array : arrays_) {
        (*array)[to] = (*array)[from];
    }
}

void ParticleEmitter::removeDead(float dt) {
    std::size_t i = 0;
    while (i < count_) {
        life_[i] -= dt;
        if (life_[i] > 0) {
            ++i;
            continue;
        }
        // Order carries no meaning: the last particle, not yet aged, fills the gap and is aged next.
        --count_;
        // i stays put after a removal, so the moved particle is aged next. With dt 0.1 and lives
        // 0.5, 0.05, 0.3, the second dies, the third takes slot 1 and drops to 0.2.
        if (i != count_) {
            copyParticle(count_, i);
        }
    }
}

void ParticleEmitter::moveGravity(float dt) {
    const float flip = config_.yCoordFlipped;
    const Vec2 gravity = config_.gravity;
    for (std::size_t i = 0; i < count_; ++i) {
        const float px = x_[i];
        const float py = y_[i];
        const float length = std::sqrt(px * px + py * py);
        // A particle exactly at the origin has no outward direction; the zero avoids a division by
        // zero and leaves it with gravity only.
        const float inverse = length > 0 ? 1.0F / length : 0.0F;
        const float rx = px * inverse;
        const float ry = py * inverse;
        // Tangential pull is the outward direction turned a quarter counter-clockwise: at (5, 0),
        // radial 10 and tangential 3 add (10, 3) to gravity.
        const float ax = rx * radialAcceleration_[i] - ry * tangentialAcceleration_[i] + gravity.x;
        const float ay = ry * radialAcceleration_[i] + rx * tangentialAcceleration_[i] + gravity.y;
        velocityX_[i] += ax * dt;
        velocityY_[i] += ay * dt;
        // Uses the velocity just updated. The flip applies to the displacement on both axes, while
        // the stored velocity stays unflipped.
        x_[i] = px + velocityX_[i] * dt * flip;
        y_[i] = py + velocityY_[i] * dt * flip;
    }
}

void ParticleEmitter::moveRadius(float dt) {
    const float flip = config_.yCoordFlipped;
    for (std::size_t i = 0; i < count_; ++i) {
        theta_[i] += omega_[i] * dt;
        radius_[i] += radiusDelta_[i] * dt;
        // Position is rebuilt from angle and radius in each step, so nothing written to x_ and y_
        // elsewhere lasts in this mode.
        x_[i] = -std::cos(theta_[i]) * radius_[i];
        y_[i] = -std::sin(theta_[i]) * radius_[i] * flip;
    }
}

// The arrays are not resized after construction, so the pointers stay valid for the emitter's
// life, but an update may put another particle at a given index.
ParticleEmitter::View ParticleEmitter::particles() const {
    return {x_.data(),     y_.data(),    size_.data(),  spin_.data(),       red_.data(),
            green_.data(), blue_.data(), alpha_.data(), referenceX_.data(), referenceY_.data()};
}

} // namespace engine
