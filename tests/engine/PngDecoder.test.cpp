// PNG pictures load through libpng's reader: straight colour kept, and what libpng would print goes to
// the engine log as one line on the thread that makes the texture.
#include "engine/render/PngDecoder.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/render/PngEncoder.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <vector>

namespace {

// Two pixels: opaque orange and a half-transparent blue, whose colour must stay straight.
const std::vector<uint8_t> kPixels = {255, 128, 0, 255, 40, 80, 200, 128};

void appendBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<uint8_t>(value >> shift));
    }
}

// The encoded pixels with an iCCP chunk after the header whose profile is no ICC profile at all, as
// paint programs write broken ones: libpng warns about it and reads the picture.
std::vector<uint8_t> pngWithABrokenProfile() {
    std::vector<uint8_t> png = engine::encodePng(2, 1, kPixels.data());
    const uint8_t profile[16] = {};
    uLongf packedSize = compressBound(sizeof profile);
    std::vector<uint8_t> packed(packedSize);
    compress(packed.data(), &packedSize, profile, sizeof profile);
    std::vector<uint8_t> body = {'i', 'C', 'C', 'P', 'x', 0, 0};
    body.insert(body.end(), packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(packedSize));
    std::vector<uint8_t> chunk;
    appendBigEndian(chunk, static_cast<uint32_t>(body.size() - 4));
    chunk.insert(chunk.end(), body.begin(), body.end());
    appendBigEndian(chunk, static_cast<uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
    const std::size_t afterHeader = 8 + 4 + 4 + 13 + 4; // signature, IHDR's length, type, data and CRC
    png.insert(png.begin() + static_cast<std::ptrdiff_t>(afterHeader), chunk.begin(), chunk.end());
    return png;
}

class PngDecoderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setLogLineSink([this](const engine::LogLine& line) { lines.push_back(line); });
    }
    void TearDown() override {
        engine::setLogLineSink({});
        engine::AutoreleasePool::instance().drain();
    }

    std::vector<engine::LogLine> lines;
};

TEST_F(PngDecoderTest, DecodesStraightAlphaAndLogsLibpngsWarningInsteadOfPrintingIt) {
    const std::vector<uint8_t> png = pngWithABrokenProfile();
    ASSERT_TRUE(engine::isPng(png.data(), png.size()));
    testing::internal::CaptureStderr();
    const engine::Texture* texture = engine::Texture::createFromEncoded(png.data(), png.size(), "broken profile.png");
    const std::string printed = testing::internal::GetCapturedStderr();

    ASSERT_NE(texture, nullptr);
    ASSERT_EQ(texture->getPixelsWide(), 2);
    ASSERT_EQ(texture->getPixelsHigh(), 1);
    EXPECT_EQ(std::vector<uint8_t>(texture->getPixels(), texture->getPixels() + 8), kPixels);
    EXPECT_EQ(printed, "");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].priority, engine::LogPriority::Warn);
    EXPECT_EQ(lines[0].text.rfind("Texture: 'broken profile.png': iCCP: ", 0), 0u) << lines[0].text;
}

TEST_F(PngDecoderTest, ABrokenPictureIsOneLogLineAndNoTexture) {
    std::vector<uint8_t> png = engine::encodePng(2, 1, kPixels.data());
    png.resize(png.size() - 20); // the image data cut short
    testing::internal::CaptureStderr();
    const engine::Texture* texture = engine::Texture::createFromEncoded(png.data(), png.size(), "cut.png");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(texture, nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text.rfind("Texture: cannot decode 'cut.png': ", 0), 0u) << lines[0].text;
    EXPECT_FALSE(engine::isPng("GIF89a..", 8));
}

} // namespace
