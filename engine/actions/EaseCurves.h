// Easing curves: pure functions that reshape normalised time. Each maps 0 to 0 and 1 to 1; back and
// elastic curves leave [0, 1] in between. Constants are the customary ones (back overshoot 1.70158,
// elastic period 0.3). The curves with a parameter take it second: the rate of the power curves, the
// period of the elastic ones (0 or less: 0.3 for in and out, 0.45 for in-out).
#pragma once

namespace engine::easing {

inline constexpr float kElasticPeriod = 0.3f;

// Power curves of any rate: in t^r, out 1 - (1 - t)^r (the mirror of "in"), in-out their two halves.
// A rate of 0 or less, or NaN, gives the straight line; t is clamped to [0, 1] first.
[[nodiscard]] float powerIn(float t, float rate);
[[nodiscard]] float powerOut(float t, float rate);
[[nodiscard]] float powerInOut(float t, float rate);

// Whole powers (quad = 2, cubic = 3, quart = 4, quint = 5), in the same three shapes.
template <int Power> [[nodiscard]] float polynomialIn(float t) {
    float result = 1;
    for (int i = 0; i < Power; ++i) {
        result *= t;
    }
    return result;
}
template <int Power> [[nodiscard]] float polynomialOut(float t) {
    return 1 - polynomialIn<Power>(1 - t);
}
template <int Power> [[nodiscard]] float polynomialInOut(float t) {
    return t < 0.5f ? polynomialIn<Power>(2 * t) / 2 : 1 - polynomialIn<Power>(2 - 2 * t) / 2;
}

[[nodiscard]] float sineIn(float t);
[[nodiscard]] float sineOut(float t);
[[nodiscard]] float sineInOut(float t);

[[nodiscard]] float exponentialIn(float t);
[[nodiscard]] float exponentialOut(float t);

[[nodiscard]] float backIn(float t);
[[nodiscard]] float backOut(float t);
[[nodiscard]] float backInOut(float t);

[[nodiscard]] float bounceIn(float t);
[[nodiscard]] float bounceOut(float t);
[[nodiscard]] float bounceInOut(float t);

[[nodiscard]] float elasticIn(float t, float period);
[[nodiscard]] float elasticOut(float t, float period);
[[nodiscard]] float elasticInOut(float t, float period);

} // namespace engine::easing
