// Every screen of the game (the story screen's skeleton and label among them), the round fade between
// two and the shared screenshot, drawn by SDL's renderer and by the GL ES 2 renderer under a
// windowless context: the pictures must match.
#include "Classes/Navigation.h"
#include "Classes/SceneScreenshot.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/scene/Director.h"
#include "tests/engine/GlTestSupport.h"
#include "tests/game/GameDriver.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

engine::Director& director() { return engine::Director::getInstance(); }

// The director has no GL backend installed while the screens and the fade are compared; those
// tests hand the draw list to the GL backend themselves. The screenshot test alone installs it,
// because the screenshot is drawn by whatever the director uses.
class ScreenRendering : public ::testing::Test {
protected:
    // Missing assets or a missing context skip the test, while a failed launch is a real failure.
    // TearDown runs in each of these cases, so it has to cope with members that are still null.
    void SetUp() override {
        if (!std::filesystem::exists(std::filesystem::path(SNUGGLE_ASSET_DIR) / "MultiLanguage.plist")) {
            GTEST_SKIP() << "no generated assets in " << SNUGGLE_ASSET_DIR;
        }
        std::string why;
        context = EglOffscreenContext::create(1, 1, why);
        if (!context) {
            GTEST_SKIP() << "no windowless GL ES 2 context here: " << why;
        }
        backend = std::make_unique<engine::GlRenderBackend>();
        game = std::make_unique<GameDriver>();
        ASSERT_TRUE(game->launch());
        game->advance(1);
    }
    void TearDown() override {
        // The director holds a plain pointer to the backend, so it is detached first. The backend
        // goes before the context its GL objects belong to. After a skip these resets act on null
        // pointers and do nothing.
        director().setRenderBackend(nullptr);
        game.reset();
        backend.reset();
        context.reset();
    }

    // Both renderers get the same list and mapping, so any difference comes from the drawing and
    // not from the scene moving on between two builds.
    void expectSamePicture(const std::string& what) {
        engine::DrawList list;
        director().buildDrawList(list);
        const engine::ViewMapping mapping = director().getViewMapping();
        const auto sdl = engine::SdlRenderBackend::renderInSoftware(list, mapping, kWidth, kHeight);
        const auto gl = backend->renderOffscreen(list, mapping, kWidth, kHeight);
        const enginetest::PictureDifference difference = enginetest::comparePictures(sdl, gl, kWidth);
        EXPECT_TRUE(enginetest::samePicture(difference))
            << what << ": " << difference.differingBlocks << " of " << difference.contentBlocks << " blocks differ";
    }

    // Between frames, so the file is done when save returns.
    static bool saveScreenshot() {
        // The callback writes to this local by reference, so it has to run before save returns. If
        // it has not, the result stays false and the caller's assertion fails.
        bool written = false;
        SceneScreenshot::save(director().getRunningScene(), [&written](bool saved) { written = saved; });
        return written;
    }

    // Gives the saved file as tightly packed RGBA rows, the layout the comparison takes with only
    // a width. A file that cannot be loaded gives an empty vector.
    std::vector<uint8_t> savedScreenshot() const {
        const std::string path = game->writableDir() + SceneScreenshot::kFileName;
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
        if (!loaded) {
            return {};
        }
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> rgba(
            SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
        std::vector<uint8_t> pixels(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
        for (int y = 0; y < rgba->h; ++y) {
            // Rows are copied one by one because a surface's pitch may be larger than width times
            // 4.
            std::memcpy(&pixels[static_cast<std::size_t>(y) * rgba->w * 4],
                        static_cast<const uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                        static_cast<std::size_t>(rgba->w) * 4);
        }
        return pixels;
    }

    // Declared in this order so that implicit destruction also ends with the context: game,
    // backend, context.
    std::unique_ptr<EglOffscreenContext> context;
    std::unique_ptr<engine::GlRenderBackend> backend;
    std::unique_ptr<GameDriver> game;
};

TEST_F(ScreenRendering, EveryScreenLooksTheSameThroughGl) {
    const SceneId screens[] = {SceneId::SplashScreen, SceneId::Main_Screen,   SceneId::Level_Selection,
                               SceneId::Story_Screen, SceneId::Card_View,     SceneId::Pillow_View,
                               SceneId::View3_Eating_View, SceneId::Charecter_Selection, SceneId::DressUp_View};
    for (SceneId screen : screens) {
        ASSERT_TRUE(Navigation::changeScene(Route{screen, 0}, nullptr));
        game->advance(1.5); // past the pop-ins
        expectSamePicture(game->runningSceneName());
    }
}

TEST_F(ScreenRendering, TheRoundFadeLooksTheSameThroughGl) {
    ASSERT_TRUE(Navigation::changeScene(Route{SceneId::Main_Screen, 0}, nullptr));
    game->advance(1);
    ASSERT_TRUE(Navigation::changeScene(Route{SceneId::Level_Selection, Navigation::kStandardFade}, nullptr));
    // The pictures are taken 0.2, 0.5 and 0.8 s into the fade.
    for (double step : {0.2, 0.3, 0.3}) {
        game->advance(step);
        // Without this check a fade that had already ended would compare two plain screens and
        // still pass.
        ASSERT_TRUE(director().isTransitionRunning());
        expectSamePicture("the fade");
    }
}

TEST_F(ScreenRendering, TheSharedScreenshotComesOutOfTheFramebufferAsFromSdl) {
    ASSERT_TRUE(Navigation::changeScene(Route{SceneId::Story_Screen, 0}, nullptr));
    game->advance(1.5);
    ASSERT_TRUE(saveScreenshot());
    // Both saves write the same file name, so the first picture must be read before the second
    // save replaces it.
    const std::vector<uint8_t> software = savedScreenshot();
    director().setRenderBackend(backend.get());
    ASSERT_TRUE(saveScreenshot());
    const std::vector<uint8_t> throughGl = savedScreenshot();
    ASSERT_FALSE(software.empty());
    const enginetest::PictureDifference difference = enginetest::comparePictures(software, throughGl, kWidth);
    EXPECT_TRUE(enginetest::samePicture(difference))
        << difference.differingBlocks << " of " << difference.contentBlocks << " blocks differ";
}

} // namespace
