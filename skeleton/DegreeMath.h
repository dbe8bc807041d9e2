// DegreeMath: angle helpers in degrees. Sine and cosine are fast enough for per-bone, per-frame use: the
// angle is reduced to the nearest quarter turn exactly, so quarter turns give exact 0 and ±1 and the
// error elsewhere stays below 1e-7; nonsense angles (huge, NaN) go through the standard library.
#pragma once

#include <cmath>

namespace skeleton {

constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;
constexpr float kRadiansToDegrees = 180.0f / 3.14159265358979323846f;

// Into [-180, 180): the short way round between two angles.
inline float wrapDegrees(float degrees) { return degrees - 360 * std::ceil(degrees / 360 - 0.5f); }

inline void sinCosDegrees(float degrees, float& sine, float& cosine) {
    if (!(std::fabs(degrees) < 1e7f)) {
        sine = std::sin(degrees * kDegreesToRadians);
        cosine = std::cos(degrees * kDegreesToRadians);
        return;
    }
    const float scaled = degrees * (1.0f / 90.0f);
    const int quarters = static_cast<int>(scaled + (scaled >= 0 ? 0.5f : -0.5f)); // nearest quarter turn
    const float x = (degrees - static_cast<float>(quarters) * 90.0f) * kDegreesToRadians; // within ±π/4
    const float x2 = x * x;
    // Taylor series to x^9 and x^10: truncation error below 2e-9 on ±π/4.
    const float s = x * (1 + x2 * (-1.0f / 6 + x2 * (1.0f / 120 + x2 * (-1.0f / 5040 + x2 * (1.0f / 362880)))));
    const float c = 1 + x2 * (-0.5f + x2 * (1.0f / 24 + x2 * (-1.0f / 720 + x2 * (1.0f / 40320 + x2 * (-1.0f / 3628800)))));
    switch (quarters & 3) {
    case 0: sine = s; cosine = c; break;
    case 1: sine = c; cosine = -s; break;
    case 2: sine = -s; cosine = -c; break;
    default: sine = -c; cosine = s; break;
    }
}

} // namespace skeleton
