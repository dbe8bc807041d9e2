/*
 * Tests PNG encoding in memory, to a file and in the background. Made-up pictures go through
 * encodePng with various strip counts, and the result is taken apart twice: by hand, chunk by
 * chunk down to the zlib stream, and by decodePng. Written files are read back through SDL_image
 * or compared byte for byte with a fresh encoding, which works because equal pixels must give
 * equal files. The failure tests count log lines as well as looking at the result.
 */
#include "engine/render/PngEncoder.h"

#include "engine/render/PngDecoder.h"
#include "engine/render/PngFileWrite.h"
#include "tests/engine/LogCapture.h"
#include "tests/engine/ScratchDirectory.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

std::vector<uint8_t> gradient(int w, int h) {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The first column is fully transparent yet keeps a colour, so losing the colour under
            // zero alpha would be noticed. Beyond x = 6 the red wraps: 7 * 40 = 280 is stored as
            // 24.
            rgba.insert(rgba.end(), {static_cast<uint8_t>(x * 40), static_cast<uint8_t>(y * 60), 200,
                                     static_cast<uint8_t>(x == 0 ? 0 : 255)});
        }
    }
    return rgba;
}

// Flat runs, a gradient and noise, so that every strip deflates to something different.
std::vector<uint8_t> screenLike(int w, int h) {
    std::vector<uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    uint32_t noise = 12345;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            // Unsigned overflow wraps, so the noise is the same on every run; it moves on for flat
            // pixels too.
            noise = noise * 1103515245U + 12345U;
            // Tiles of 16 by 16 in diagonal bands: in the top rows x 0 to 15 is flat, 16 to 47 is
            // not, and 48 is flat again.
            const bool flat = (x / 16 + y / 16) % 3 == 0;
            p[0] = flat ? 30 : static_cast<uint8_t>(x + y);
            p[1] = flat ? 200 : static_cast<uint8_t>(noise >> 24);
            p[2] = static_cast<uint8_t>(y * 3);
            p[3] = static_cast<uint8_t>(x % 7 == 0 ? 128 : 255);
        }
    }
    return rgba;
}

uint32_t bigEndianAt(const std::vector<uint8_t>& bytes, std::size_t at) {
    return static_cast<uint32_t>(bytes[at]) << 24 | static_cast<uint32_t>(bytes[at + 1]) << 16 |
           static_cast<uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
}

// The image data of every IDAT chunk joined, each chunk's CRC checked on the way.
std::vector<uint8_t> imageData(const std::vector<uint8_t>& png) {
    std::vector<uint8_t> data;
    // Chunks start after the 8-byte signature, and the smallest one has 12 bytes: length, type and
    // CRC around no data. IHDR at 8 holds 13 bytes, so the next chunk is at 8 + 12 + 13 = 33.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const uint32_t length = bigEndianAt(png, at);
        const uint8_t* typeAndBody = &png[at + 4];
        // EXPECT and not ASSERT, since ASSERT returns without a value and this function has to
        // return one.
        EXPECT_EQ(crc32(0, typeAndBody, length + 4), bigEndianAt(png, at + 8 + length));
        if (std::memcmp(typeAndBody, "IDAT", 4) == 0) {
            data.insert(data.end(), typeAndBody + 4, typeAndBody + 4 + length);
        }
        at += 12 + length;
    }
    return data;
}

} // namespace

// The strips must join into one zlib stream whose checksum holds (zlib's own inflate is stricter
// than a picture reader), and the picture must read back as it was, whatever the size or strip count.
TEST(PngEncoder, StripsJoinIntoOneValidStreamThatDecodesToTheSamePixels) {
    struct Case {
        int width;
        int height;
        int strips;
    };
    // The last case asks for far more strips than its 9 rows, and the 13 x 3 one has nothing to
    // join.
    const Case cases[] = {{1, 1, engine::kPngStrips}, {7, 5, engine::kPngStrips}, {13, 3, 1},
                          {33, 17, 4},              {1024, 768, engine::kPngStrips}, {301, 9, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " in " << c.strips << " strips");
        const std::vector<uint8_t> pixels = screenLike(c.width, c.height);
        const std::vector<uint8_t> png = engine::encodePng(c.width, c.height, pixels.data(), c.strips);
        ASSERT_FALSE(png.empty());

        const std::vector<uint8_t> data = imageData(png);
        // Each row is a filter byte and its pixels. One byte is spare so that a stream one byte
        // too long shows up in the size: 7 x 5 needs (28 + 1) * 5 = 145 of 146.
        std::vector<uint8_t> filtered((static_cast<std::size_t>(c.width) * 4 + 1) * c.height + 1);
        uLongf filteredSize = filtered.size();
        ASSERT_EQ(uncompress(filtered.data(), &filteredSize, data.data(), data.size()), Z_OK);
        EXPECT_EQ(filteredSize, filtered.size() - 1);

        const engine::DecodedImage decoded = engine::decodePng(png.data(), png.size());
        ASSERT_TRUE(decoded.rgba) << decoded.error;
        EXPECT_EQ(decoded.warning, "");
        ASSERT_EQ(decoded.rgba->w, c.width);
        ASSERT_EQ(decoded.rgba->h, c.height);
        for (int y = 0; y < c.height; ++y) {
            // Rows are compared one at a time because a surface's pitch may be wider than its
            // pixels.
            const auto* row = static_cast<const uint8_t*>(decoded.rgba->pixels) + y * decoded.rgba->pitch;
            ASSERT_EQ(std::memcmp(row, &pixels[static_cast<std::size_t>(y) * c.width * 4], c.width * 4U), 0)
                << "row " << y;
        }
        // The threads' timing must not show in the file.
        EXPECT_EQ(engine::encodePng(c.width, c.height, pixels.data(), c.strips), png);
    }
}

TEST(PngEncoder, SavedFilesDecodeToTheSamePixelsAndAreOverwritten) {
    ScratchDirectory dir;
    const std::string path = dir.path() + "Image_Save.png";
    dir.write("Image_Save.png", "an older, longer file that must be replaced whole");
    const int w = 5;
    const int h = 3;
    const auto pixels = gradient(w, h);
    ASSERT_TRUE(engine::savePng(path, w, h, pixels.data()));

    std::unique_ptr<SDL_Surface, SurfaceDeleter> loaded(IMG_Load(path.c_str()));
    ASSERT_TRUE(loaded) << IMG_GetError();
    // The format IMG_Load returns depends on the file, so the pixels are brought to R, G, B, A
    // byte order first. The conversion makes a second surface, which needs its own owner.
    std::unique_ptr<SDL_Surface, SurfaceDeleter> rgba(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    ASSERT_EQ(rgba->w, w);
    ASSERT_EQ(rgba->h, h);
    for (int y = 0; y < h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        EXPECT_EQ(std::vector<uint8_t>(row, row + w * 4),
                  std::vector<uint8_t>(pixels.begin() + y * w * 4, pixels.begin() + (y + 1) * w * 4))
            << "row " << y;
    }
}

TEST(PngEncoder, NothingToEncodeFailsWithALogLine) {
    enginetest::LogCapture log;
    EXPECT_TRUE(engine::encodePng(0, 4, nullptr).empty());
    ScratchDirectory dir;
    const auto pixels = gradient(2, 2);
    EXPECT_FALSE(engine::savePng(dir.path() + "missing dir/x.png", 2, 2, pixels.data()));
    // One line for the zero width and one for the missing directory.
    EXPECT_EQ(log.lines.size(), 2U);
}

TEST(PngFileWrite, WritesTheSameFileInTheBackgroundAndLogsAFailureOnlyWhenFinished) {
    ScratchDirectory dir;
    const int w = 64;
    const int h = 40;
    const auto pixels = gradient(w, h);
    engine::PngFileWrite written(dir.path() + "shot.png", w, h, pixels.data(), engine::FileUtils::Durability::PageCache);
    // The file is read only after finish() has returned, since until then the write may still be
    // going on.
    EXPECT_TRUE(written.finish());
    const std::vector<uint8_t> png = engine::encodePng(w, h, pixels.data());
    EXPECT_EQ(dir.read("shot.png"), std::string(png.begin(), png.end()));

    enginetest::LogCapture log;
    {
        engine::PngFileWrite failed(dir.path() + "missing dir/shot.png", w, h, pixels.data(),
                                    engine::FileUtils::Durability::PageCache);
        std::this_thread::sleep_for(std::chrono::milliseconds(20)); // the worker is done by now, in all likelihood
        // A worker slower than the sleep would leave this check passing, so timing cannot make it
        // fail.
        EXPECT_TRUE(log.lines.empty()) << "a worker thread logs nothing";
        EXPECT_FALSE(failed.finish());
        // A repeated call gives the same answer without a second log line.
        EXPECT_FALSE(failed.finish());
    }
    EXPECT_EQ(log.count("FileUtils: cannot write"), 1U) << "logged once, by the finishing thread";
}
