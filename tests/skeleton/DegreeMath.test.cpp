/*
 * Checks sinCosDegrees against the standard library over a wide sweep, then for exact results at
 * quarter turns and for input that is not a usable angle.
 */
#include "skeleton/DegreeMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace skeleton {
namespace {

// Every quadrant, both signs, the half-way points between quarter turns (where rounding to the
// nearest quarter has a tie), and angles far from zero.
TEST(DegreeMath, SineAndCosineMatchTheLibraryEverywhere) {
    for (float degrees = -1000; degrees <= 1000; degrees += 0.37f) {
        // The factor 997 carries the sweep to about a million degrees. Rounding and multiplying by
        // 45 hits the ties exactly, at odd multiples of 45.
        for (const float angle : {degrees, degrees * 997, std::round(degrees) * 45}) {
            SCOPED_TRACE(angle);
            float sine = 0, cosine = 0;
            sinCosDegrees(angle, sine, cosine);
            const double radians = static_cast<double>(angle) * 3.14159265358979323846 / 180;
            // The tolerance is 2e-7 up to 10000 radians and then grows with the angle: 997000° is
            // about 17401 radians, which allows 3.5e-7.
            EXPECT_NEAR(sine, std::sin(radians), 2e-7 * std::max(1.0, std::fabs(radians) / 1e4));
            EXPECT_NEAR(cosine, std::cos(radians), 2e-7 * std::max(1.0, std::fabs(radians) / 1e4));
        }
    }
}

TEST(DegreeMath, QuarterTurnsAreExact) {
    const struct {
        float degrees, sine, cosine;
    } cases[] = {{0, 0, 1}, {90, 1, 0}, {180, 0, -1}, {270, -1, 0}, {-90, -1, 0}, {-180, 0, -1}, {450, 1, 0}, {-720, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        // 2 is no possible sine or cosine, so an output left unwritten fails the check.
        float sine = 2, cosine = 2;
        sinCosDegrees(c.degrees, sine, cosine);
        EXPECT_EQ(sine, c.sine);
        EXPECT_EQ(cosine, c.cosine);
    }
}

TEST(DegreeMath, NonsenseAnglesGoToTheLibrary) {
    float sine = 0, cosine = 0;
    sinCosDegrees(std::numeric_limits<float>::quiet_NaN(), sine, cosine);
    EXPECT_TRUE(std::isnan(sine) && std::isnan(cosine));
    // Floats this large are 256 apart, so only the unit length of the pair is checked, not its
    // direction.
    sinCosDegrees(3e9f, sine, cosine);
    EXPECT_NEAR(sine * sine + cosine * cosine, 1, 1e-5);
}

} // namespace
} // namespace skeleton
