#include "engine/render/PngEncoder.h"

#include "tests/engine/LogCapture.h"
#include "tests/engine/ScratchDirectory.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

std::vector<uint8_t> gradient(int w, int h) {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            rgba.insert(rgba.end(), {static_cast<uint8_t>(x * 40), static_cast<uint8_t>(y * 60), 200,
                                     static_cast<uint8_t>(x == 0 ? 0 : 255)});
        }
    }
    return rgba;
}

} // namespace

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
    EXPECT_EQ(log.lines.size(), 2U);
}
