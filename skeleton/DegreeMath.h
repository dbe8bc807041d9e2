// DegreeMath: angle helpers in degrees. Sine and cosine are fast enough for per-bone, per-frame use: the
// angle is reduced to the nearest quarter turn exactly, so quarter turns give exact 0 and ±1 and the
// error elsewhere stays below 1e-7; nonsense angles (huge, NaN) go through the standard library.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

namespace skeleton {

constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;
constexpr float kRadiansToDegrees = 180.0f / 3.14159265358979323846f;

// Into [-180, 180): the short way round between two angles.
inline float wrapDegrees(float degrees) { return degrees - 360 * std::ceil(degrees / 360 - 0.5f); }

namespace detail {
inline float withSignFlipped(float value, uint32_t flip) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    bits ^= flip;
    std::memcpy(&value, &bits, sizeof bits);
    return value;
}
} // namespace detail

inline void sinCosDegrees(float degrees, float& sine, float& cosine) {
    if (!(std::fabs(degrees) < 1e7f)) {
        sine = std::sin(degrees * kDegreesToRadians);
        cosine = std::cos(degrees * kDegreesToRadians);
        return;
    }
    // The nearest quarter turn, rounded by the adder itself: past 2^23 a float has no fraction bits,
    // and then its bits count whole units. Exact while |quarters| < 2^22, which 1e7 degrees keeps.
    constexpr float kRounder = 12582912.0f; // 1.5 * 2^23
    const float shifted = degrees * (1.0f / 90.0f) + kRounder;
    const float nearest = shifted - kRounder;
    uint32_t shiftedBits, rounderBits;
    std::memcpy(&shiftedBits, &shifted, sizeof shiftedBits);
    std::memcpy(&rounderBits, &kRounder, sizeof rounderBits);
    const uint32_t quarters = shiftedBits - rounderBits; // modulo 2^32: the low bits are the quadrant
    const float x = (degrees - nearest * 90.0f) * kDegreesToRadians; // within ±π/4
    const float x2 = x * x;
    // Polynomials fitted for the least largest error on ±π/4 (below 8e-8 in float arithmetic).
    const float s = x + (x * x2) * (-0.16666655f + x2 * (0.008332178f + x2 * -0.00019517298f));
    const float c = (1 - 0.5f * x2) + (x2 * x2) * (0.041666646f + x2 * (-0.0013887368f + x2 * 2.443845e-05f));
    // Quadrant q: sine is s, c, -s, -c and cosine c, -s, -c, s, without branches.
    const bool odd = (quarters & 1) != 0;
    sine = detail::withSignFlipped(odd ? c : s, (quarters & 2) << 30);
    cosine = detail::withSignFlipped(odd ? s : c, ((quarters + 1) & 2) << 30);
}

} // namespace skeleton
