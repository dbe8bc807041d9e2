/*
 * Checks that colour channels turn from floats into bytes by rounding and clamping, and that byte
 * colours come back unchanged from floats.
 */
#include "engine/base/Color.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(ColorTest, FloatChannelsClampToBytes) {
    struct Case {
        float channel;
        uint8_t byte;
    };
    // 0.5 × 255 is 127.5, which rounds up to 128; a NaN becomes 0.
    const Case cases[] = {{-1.0f, 0},   {0.0f, 0},     {0.5f, 128},
                          {1.0f, 255},  {7.0f, 255},   {std::numeric_limits<float>::quiet_NaN(), 0},
                          {-INFINITY, 0}, {INFINITY, 255}};
    for (const Case& c : cases) {
        EXPECT_EQ(engine::toByte(c.channel), c.byte) << c.channel;
    }
}

TEST(ColorTest, ByteColoursSurviveTheRoundTripThroughFloats) {
    const engine::Color4B colours[] = {{0, 0, 0, 0}, {255, 255, 255, 255}, {12, 128, 200, 77}};
    for (const auto& c : colours) {
        EXPECT_EQ(engine::toColor4B(engine::toColor4F(c)), c);
    }
}

} // namespace
