/*
 * Compares the easing curves with tables of values and checks their end points and their behaviour
 * with unusable parameters. Each curve maps a time from 0 to 1 to a progress value, which for the
 * back and elastic curves may leave that range on the way. Curves with an extra rate or period are
 * wrapped in lambdas, so one loop can treat them like the plain ones.
 */
#include "engine/actions/EaseCurves.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

namespace engine::easing {
namespace {

using Curve = std::function<float(float)>;

struct CurveCase {
    const char* name;
    // std::function takes both plain functions and the lambdas that fix a second argument.
    Curve curve;
    std::array<float, 5> expected; // at t = 0.1, 0.25, 0.5, 0.75, 0.9
};

// The order must match the expected columns, as the two arrays are paired by index.
constexpr std::array<float, 5> kTimes{0.1f, 0.25f, 0.5f, 0.75f, 0.9f};

TEST(EaseCurves, MatchReferenceValues) {
    // Some rows can be checked by hand: "cubic in" at 0.75 is 0.75 * 0.75 * 0.75 = 0.421875, and
    // "elastic in" at 0.9 is 1 minus "elastic out" at 0.1, so 1 - 1.25 = -0.25.
    const CurveCase cases[] = {
        {"back in", backIn, {-0.0143f, -0.0641f, -0.0877f, 0.1826f, 0.5912f}},
        {"back out", backOut, {0.4088f, 0.8174f, 1.0877f, 1.0641f, 1.0143f}},
        {"back in-out", backInOut, {-0.0375f, -0.0997f, 0.5000f, 1.0997f, 1.0375f}},
        {"bounce out", bounceOut, {0.0756f, 0.4727f, 0.7656f, 0.9727f, 0.9881f}},
        {"bounce in", bounceIn, {0.0119f, 0.0273f, 0.2344f, 0.5273f, 0.9244f}},
        {"bounce in-out", bounceInOut, {0.0300f, 0.1172f, 0.5000f, 0.8828f, 0.9700f}},
        {"elastic out",
         [](float t) { return elasticOut(t, kElasticPeriod); },
         {1.2500f, 0.9116f, 1.0156f, 1.0055f, 0.9980f}},
        {"ease in 2", [](float t) { return powerIn(t, 2); }, {0.0100f, 0.0625f, 0.2500f, 0.5625f, 0.8100f}},
        {"ease out 2", [](float t) { return powerOut(t, 2); }, {0.1900f, 0.4375f, 0.7500f, 0.9375f, 0.9900f}},
        {"ease in-out 2", [](float t) { return powerInOut(t, 2); }, {0.0200f, 0.1250f, 0.5000f, 0.8750f, 0.9800f}},
        {"sine in-out", sineInOut, {0.0245f, 0.1464f, 0.5000f, 0.8536f, 0.9755f}},
        {"quad in-out", polynomialInOut<2>, {0.0200f, 0.1250f, 0.5000f, 0.8750f, 0.9800f}},
        {"cubic in", polynomialIn<3>, {0.0010f, 0.015625f, 0.1250f, 0.421875f, 0.7290f}},
        {"quint out", polynomialOut<5>, {0.40951f, 0.762695f, 0.96875f, 0.999023f, 0.99999f}},
        {"sine in", sineIn, {0.012312f, 0.076120f, 0.292893f, 0.617317f, 0.843566f}},
        {"exponential out", exponentialOut, {0.5f, 0.823223f, 0.96875f, 0.994476f, 0.998047f}},
        // The "in" curves are the "out" ones mirrored: f(t) = 1 - out(1 - t).
        {"exponential in", exponentialIn, {0.001953f, 0.005524f, 0.03125f, 0.176777f, 0.5f}},
        {"elastic in",
         [](float t) { return elasticIn(t, kElasticPeriod); },
         {0.0020f, -0.0055f, -0.0156f, 0.0884f, -0.2500f}},
    };
    for (const auto& c : cases) {
        for (std::size_t i = 0; i < kTimes.size(); ++i) {
            // Most rows are rounded to four decimals, so the tolerance is about the size of the
            // last digit. The name and time in the message identify the failing cell.
            EXPECT_NEAR(c.curve(kTimes[i]), c.expected[i], 1e-4f) << c.name << " at t = " << kTimes[i];
        }
    }
}

// An action that uses a curve must begin at its start value and land on its target, so a gap at
// either end would show as a jump. The fractional rate 2.5 covers powers that are not whole
// numbers.
TEST(EaseCurves, EveryCurveStartsAtZeroAndEndsAtOne) {
    const std::pair<const char*, Curve> curves[] = {
        {"back in", backIn},
        {"back out", backOut},
        {"back in-out", backInOut},
        {"bounce in", bounceIn},
        {"bounce out", bounceOut},
        {"bounce in-out", bounceInOut},
        {"sine in", sineIn},
        {"sine out", sineOut},
        {"sine in-out", sineInOut},
        {"exponential in", exponentialIn},
        {"exponential out", exponentialOut},
        {"quart in", polynomialIn<4>},
        {"quart out", polynomialOut<4>},
        {"quart in-out", polynomialInOut<4>},
        {"ease in 2.5", [](float t) { return powerIn(t, 2.5f); }},
        {"ease out 2.5", [](float t) { return powerOut(t, 2.5f); }},
        {"ease in-out 2.5", [](float t) { return powerInOut(t, 2.5f); }},
        {"elastic in", [](float t) { return elasticIn(t, kElasticPeriod); }},
        {"elastic out", [](float t) { return elasticOut(t, kElasticPeriod); }},
        {"elastic in-out", [](float t) { return elasticInOut(t, kElasticPeriod); }},
    };
    for (const auto& [name, curve] : curves) {
        // Zero needs an absolute tolerance: EXPECT_FLOAT_EQ allows only a few representable steps,
        // which around zero is almost nothing. At 1 that check is fitting.
        EXPECT_NEAR(curve(0), 0, 1e-6f) << name;
        EXPECT_FLOAT_EQ(curve(1), 1) << name;
    }
}

TEST(EaseCurves, NonsenseParametersGiveFiniteValues) {
    // A rate or period of 0 would divide by zero or raise 0 to a negative power; times outside [0, 1]
    // arrive when eases are nested behind an overshooting one.
    for (const float parameter : {0.0f, -1.0f, NAN, INFINITY}) {
        for (const float t : {-0.2f, 0.3f, 1.2f}) {
            // These six share one signature, which the braced list needs in order to deduce a
            // single function pointer type. With four parameters and three times this makes 72
            // checks.
            for (const auto curve : {powerIn, powerOut, powerInOut, elasticIn, elasticOut, elasticInOut}) {
                EXPECT_TRUE(std::isfinite(curve(t, parameter))) << "parameter " << parameter << " t " << t;
            }
        }
    }
    EXPECT_FLOAT_EQ(powerIn(0.3f, 0), 0.3f);     // a nonsense rate is the straight line
    // 1.25 is also the first value of the "elastic out" row above, where the default period is
    // passed openly.
    EXPECT_FLOAT_EQ(elasticOut(0.1f, 0), 1.25f); // a period of 0 is the default period
    // For the in-out curve a period of 0 must behave like 0.45, so it is compared with that call
    // instead of a fixed number.
    EXPECT_NEAR(elasticInOut(0.3f, 0), elasticInOut(0.3f, 0.45f), 1e-6f);
}

} // namespace
} // namespace engine::easing
