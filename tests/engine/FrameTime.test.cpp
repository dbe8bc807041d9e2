/*
 * Checks that clampFrameTime keeps normal, negative, huge and non-finite frame times within 0 to
 * 0.1.
 */
#include "engine/base/FrameTime.h"

#include <gtest/gtest.h>

#include <limits>

TEST(FrameTime, NoTimeCountsAsNoneAndAStallAsOneSlowFrame) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // Infinity gives 0 and not the 0.1 cap, unlike the finite 1e30.
    const struct {
        double given;
        double counted;
    } cases[] = {
        {1.0 / 60, 1.0 / 60}, {0, 0},     {0.1, 0.1}, {0.5, 0.1},        {1e30, 0.1},
        {-0.01, 0},           {-kInf, 0}, {kInf, 0},  {std::nan(""), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::clampFrameTime(c.given), c.counted) << c.given;
    }
}
