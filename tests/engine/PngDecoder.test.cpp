/*
 * Checks two outcomes of PNG decoding with a two-pixel picture: a file that only earns a warning
 * still gives its exact pixels, and a cut file gives no surface. Each test makes its bytes with
 * encodePng, spoils them and hands them to decodePng. Meanwhile the fixture collects log lines and
 * stderr is captured around the call, so a message must show up in the log and not on the console.
 */
#include "engine/render/PngDecoder.h"
#include "engine/base/Log.h"
#include "engine/render/PngEncoder.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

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
    // compressBound gives room for the worst case; compress then overwrites packedSize with the
    // length really used, and only that many bytes go into the chunk.
    uLongf packedSize = compressBound(sizeof profile);
    std::vector<uint8_t> packed(packedSize);
    compress(packed.data(), &packedSize, profile, sizeof profile);
    // The chunk's type, then a one-letter profile name with its ending zero, then compression
    // method 0.
    std::vector<uint8_t> body = {'i', 'C', 'C', 'P', 'x', 0, 0};
    body.insert(body.end(), packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(packedSize));
    std::vector<uint8_t> chunk;
    // A PNG chunk's length counts its data alone, hence the 4 type bytes taken off, while the CRC
    // below covers type and data.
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
    // The sink captures the fixture, so it must be gone before the fixture is.
    void TearDown() override { engine::setLogLineSink({}); }

    std::vector<engine::LogLine> lines;
};

TEST_F(PngDecoderTest, DecodesStraightAlphaAndLogsLibpngsWarningInsteadOfPrintingIt) {
    const std::vector<uint8_t> png = pngWithABrokenProfile();
    ASSERT_TRUE(engine::isPng(png.data(), png.size()));
    testing::internal::CaptureStderr();
    const Surface surface(engine::decodePng(png.data(), png.size(), "broken profile.png"));
    // Fetched before the first ASSERT, which on failure would leave the test with stderr still
    // captured.
    const std::string printed = testing::internal::GetCapturedStderr();

    ASSERT_TRUE(surface);
    ASSERT_EQ(surface->w, 2);
    ASSERT_EQ(surface->h, 1);
    // There is one row, so the pitch plays no part in these 8 bytes. Premultiplied, the blue pixel
    // would read about 20, 40, 100 instead of 40, 80, 200.
    EXPECT_EQ(std::vector<uint8_t>(static_cast<uint8_t*>(surface->pixels), static_cast<uint8_t*>(surface->pixels) + 8),
              kPixels);
    EXPECT_EQ(printed, "");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].priority, engine::LogPriority::Warn);
    EXPECT_EQ(lines[0].text.rfind("Texture: 'broken profile.png': iCCP: ", 0), 0u) << lines[0].text;
}

TEST_F(PngDecoderTest, ABrokenPictureIsOneLogLineAndNoSurface) {
    std::vector<uint8_t> png = engine::encodePng(2, 1, kPixels.data());
    // IEND takes the last 12 bytes, so the cut reaches 8 bytes into the chunk before it.
    png.resize(png.size() - 20); // the image data cut short
    testing::internal::CaptureStderr();
    const Surface surface(engine::decodePng(png.data(), png.size(), "cut.png"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(surface);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text.rfind("Texture: cannot decode 'cut.png': ", 0), 0u) << lines[0].text;
    EXPECT_FALSE(engine::isPng("GIF89a..", 8));
}

} // namespace
