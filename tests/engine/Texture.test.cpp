/*
 * Checks that a decoded TIFF yields straight alpha, whether its colours were stored premultiplied
 * or not. A helper builds the smallest file needed byte by byte, so the test controls the alpha
 * tag and the stored pixel; the test then decodes both variants and expects the same colours from
 * them.
 */
#include "engine/render/Texture.h"

#include "engine/base/AutoreleasePool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// A 2 × 1 RGBA TIFF, uncompressed, little-endian: a half-transparent orange pixel and an opaque one.
// `extraSamples` is 1 for associated (premultiplied) alpha in the file, 2 for unassociated.
std::vector<uint8_t> twoPixelTiff(uint16_t extraSamples, const uint8_t softPixel[4]) {
    // Byte order mark, the number 42, and the offset 8 at which the directory starts, right behind
    // this header.
    std::vector<uint8_t> bytes = {'I', 'I', 42, 0, 8, 0, 0, 0};
    const auto u16 = [&bytes](uint32_t v) {
        bytes.push_back(static_cast<uint8_t>(v));
        bytes.push_back(static_cast<uint8_t>(v >> 8));
    };
    const auto u32 = [&](uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    // Must equal the number of entry() calls below, since the offsets come from it: 8 + 2 + 11 x
    // 12 + 4 puts the bit depths at 146 and the pixels at 154.
    constexpr uint32_t kEntries = 11;
    constexpr uint32_t kBitsAt = 8 + 2 + kEntries * 12 + 4;
    constexpr uint32_t kPixelsAt = kBitsAt + 8;
    // Writes the 12 bytes of one entry. A short value can go through u32 because little-endian
    // order puts it in the first two bytes. Entries must stay in ascending tag order.
    const auto entry = [&](uint16_t tag, uint16_t type, uint32_t count, uint32_t value) {
        u16(tag);
        u16(type);
        u32(count);
        u32(value);
    };
    constexpr uint16_t kShort = 3;
    constexpr uint16_t kLong = 4;
    u16(kEntries);
    entry(256, kShort, 1, 2);         // width
    entry(257, kShort, 1, 1);         // height
    // Four shorts take 8 bytes and do not fit the value field, so it holds their offset instead.
    entry(258, kShort, 4, kBitsAt);   // bits per sample, 8 8 8 8
    entry(259, kShort, 1, 1);         // no compression
    entry(262, kShort, 1, 2);         // RGB
    entry(273, kLong, 1, kPixelsAt);  // strip offset
    entry(277, kShort, 1, 4);         // samples per pixel
    entry(278, kShort, 1, 1);         // rows per strip
    entry(279, kLong, 1, 8);          // strip bytes
    entry(284, kShort, 1, 1);         // interleaved
    entry(338, kShort, 1, extraSamples);
    // No further directory follows.
    u32(0);
    for (int i = 0; i < 4; ++i) {
        u16(8);
    }
    bytes.insert(bytes.end(), softPixel, softPixel + 4);
    for (uint8_t v : {30, 160, 90, 255}) {
        bytes.push_back(v);
    }
    return bytes;
}

TEST(Texture, TiffPixelsComeOutStraightAlphaWhateverTheFileHeld) {
    struct Case {
        const char* what;
        uint16_t extraSamples;
        uint8_t filePixel[4];
    };
    // Both describe one colour: 200 x 128 / 255 is about 100, and undoing that gives 100 x 255 /
    // 128, about 199. Rounding is why the colours are allowed to be off by 2, while alpha must
    // match exactly.
    const Case cases[] = {
        {"unassociated alpha", 2, {200, 100, 50, 128}},
        {"associated alpha", 1, {100, 50, 25, 128}},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> tiff = twoPixelTiff(c.extraSamples, c.filePixel);
        engine::Texture* texture = engine::Texture::createFromEncoded(tiff.data(), tiff.size(), c.what);
        ASSERT_TRUE(texture) << c.what;
        const uint8_t* p = texture->getPixels();
        EXPECT_NEAR(p[0], 200, 2) << c.what << ": a soft edge keeps its colour, no dark halo";
        EXPECT_NEAR(p[1], 100, 2) << c.what;
        EXPECT_NEAR(p[2], 50, 2) << c.what;
        EXPECT_EQ(p[3], 128) << c.what;
        EXPECT_EQ(std::vector<uint8_t>(p + 4, p + 8), (std::vector<uint8_t>{30, 160, 90, 255})) << c.what;
    }
    // Drained only after the last read through p, which points into a texture's pixels.
    engine::AutoreleasePool::instance().drain();
}

} // namespace
