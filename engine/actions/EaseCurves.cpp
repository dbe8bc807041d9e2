/*
 * Computes easing values as stateless functions of normalised time, so calls may come in any
 * order. The "out" and "in-out" power curves and two of the bounces are mirrored from a single
 * base shape. Elastic curves multiply a shared sine by an exponential envelope. Only the power
 * curves clamp t; the others evaluate it as given.
 */
#include "engine/actions/EaseCurves.h"

#include <algorithm>
#include <cmath>

namespace engine::easing {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kBackOvershoot = 1.70158f;        // a 10 % overshoot
constexpr float kBackInOutOvershoot = 2.5949095f; // 1.70158 × 1.525, for the same overshoot per half
constexpr float kElasticInOutPeriod = 0.45f;

// NaN fails the comparison and infinity the finite test, so both fall back to the straight line.
bool usableRate(float rate) {
    return rate > 0 && std::isfinite(rate);
}

float usablePeriod(float period, float fallback) {
    return period > 0 && std::isfinite(period) ? period : fallback;
}

// One decaying sine swing of an elastic curve at u (u <= 0: rising in; u >= 0: settling out).
float elasticWave(float u, float period) {
    // The quarter-period shift makes the wave -1 at u = 0, which is what puts elasticIn at 1 for t
    // = 1.
    return std::sin((u - period / 4) * 2 * kPi / period);
}
} // namespace

float powerIn(float t, float rate) {
    // Clamping first keeps a negative base out of std::pow, which would give NaN for a fractional
    // rate.
    t = std::clamp(t, 0.0f, 1.0f);
    return usableRate(rate) ? std::pow(t, rate) : t;
}

float powerOut(float t, float rate) {
    return 1 - powerIn(1 - t, rate);
}

float powerInOut(float t, float rate) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Each half runs the "in" curve at double speed and half height: t = 0.75 at rate 2 gives 1 -
    // 0.5² / 2 = 0.875.
    return t < 0.5f ? powerIn(2 * t, rate) / 2 : 1 - powerIn(2 - 2 * t, rate) / 2;
}

float sineIn(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float sineOut(float t) {
    return std::sin(t * kPi / 2);
}

float sineInOut(float t) {
    return -0.5f * (std::cos(kPi * t) - 1);
}

// No "- 0.001" term, which some engines subtract: it would end the curve at 0.999 instead of 1.
float exponentialIn(float t) {
    // The power alone would give 2^-10, about 0.001, at t = 0, hence the exact case.
    return t == 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
}

float exponentialOut(float t) {
    return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
}

float backIn(float t) {
    // Negative until t passes 1.70158 / 2.70158, about 0.63: this is the pull back before the
    // move.
    return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}

float backOut(float t) {
    const float u = t - 1;
    return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
}

float backInOut(float t) {
    const float s = kBackInOutOvershoot;
    float u = 2 * t;
    if (u < 1) {
        return u * u * ((s + 1) * u - s) / 2;
    }
    // The second half runs u from -1 to 0, and both halves meet at 0.5.
    u -= 2;
    return u * u * ((s + 1) * u + s) / 2 + 1;
}

float bounceOut(float t) {
    // k is span squared, so the first parabola reaches 1 exactly at t = 1 / span. Each later arc
    // starts and ends at 1 too: the second has u = ±0.5 / span at its ends, giving 0.25 + 0.75.
    // Changing one constant alone breaks the joins.
    constexpr float k = 7.5625f;
    constexpr float span = 2.75f;
    if (t < 1 / span) {
        return k * t * t;
    }
    if (t < 2 / span) {
        const float u = t - 1.5f / span;
        return k * u * u + 0.75f;
    }
    if (t < 2.5f / span) {
        const float u = t - 2.25f / span;
        return k * u * u + 0.9375f;
    }
    const float u = t - 2.625f / span;
    return k * u * u + 0.984375f;
}

float bounceIn(float t) {
    return 1 - bounceOut(1 - t);
}

float bounceInOut(float t) {
    return t < 0.5f ? (1 - bounceOut(1 - 2 * t)) / 2 : bounceOut(2 * t - 1) / 2 + 0.5f;
}

float elasticIn(float t, float period) {
    // The envelope has not fully decayed at the far end, so the formula would miss it slightly;
    // both ends are returned exactly.
    if (t == 0 || t == 1) {
        return t;
    }
    const float p = usablePeriod(period, kElasticPeriod);
    const float u = t - 1;
    return -std::pow(2.0f, 10 * u) * elasticWave(u, p);
}

float elasticOut(float t, float period) {
    if (t == 0 || t == 1) {
        return t;
    }
    const float p = usablePeriod(period, kElasticPeriod);
    return std::pow(2.0f, -10 * t) * elasticWave(t, p) + 1;
}

float elasticInOut(float t, float period) {
    if (t == 0 || t == 1) {
        return t;
    }
    const float p = usablePeriod(period, kElasticInOutPeriod);
    const float u = 2 * t - 1;
    if (u < 0) {
        return -0.5f * std::pow(2.0f, 10 * u) * elasticWave(u, p);
    }
    return std::pow(2.0f, -10 * u) * elasticWave(u, p) / 2 + 1;
}

} // namespace engine::easing
