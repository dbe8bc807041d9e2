// The dress-up's share frame, as the autoplay meets it (Done pressed a second before, its celebration
// flying): the screenshot rendered, then encoded and written as "Image_Save.png" while this frame and
// the next are drawn, the host's share sheet asked for at the next frame's end. Each iteration takes
// the longer of those two frames. With SDL's software renderer at 1024 × 768 and with the GL renderer
// (Mesa on the CPU) at 2048 × 1536; the budget is 16.7 ms of wall time. Skipped where there are no generated assets (or, for GL, no EGL).
#include "Classes/DressUp_View.h"
#include "Classes/Globals.h"
#include "Classes/Navigation.h"
#include "autoplay/GameDriver.h"
#include "engine/scene/Sprite.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr double kEntrySeconds = 2.5; // the dresses have come out and the lock has cleared
constexpr double kAfterDoneSeconds = 1.2; // the walk's wait and the share button's delay

struct ShareRun {
    const char* name;
    engine::RendererKind renderer;
    int width;
    int height;
};

constexpr ShareRun kRuns[] = {
    {"sdl/1024x768", engine::RendererKind::Sdl, 1024, 768},
    {"gl/2048x1536", engine::RendererKind::Gl, 2048, 1536},
};

void BM_ShareScreenshot(benchmark::State& state, const ShareRun& run) {
    if (!std::filesystem::exists(std::filesystem::path(SNUGGLE_ASSET_DIR) / "MultiLanguage.plist")) {
        state.SkipWithError("no generated assets");
        return;
    }
    DriverOptions options;
    options.traceLimit = 1000;
    options.renderer = run.renderer;
    options.width = run.width;
    options.height = run.height;
    options.drawEveryFrame = true;
    GameDriver game(options);
    if (!game.launch()) {
        state.SkipWithError("the game did not launch");
        return;
    }
    Selected_Char = 1;
    (void)Navigation::changeScene(Route{SceneId::DressUp_View, 0}, nullptr);
    game.frames(1);
    auto* view = dynamic_cast<DressUp_View*>(game.runningLayer());
    if (view == nullptr || game.captureFrame().empty()) {
        state.SkipWithError("no dress-up scene drawn with this renderer");
        return;
    }
    game.advance(kEntrySeconds);
    const engine::Rect done = view->getDoneButton()->getBoundingBox();
    game.tap(done.getMidX(), done.getMidY());
    game.advance(kAfterDoneSeconds);
    const std::string saved = game.writableDir() + "Image_Save.png";
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        // From the scheduler, as the game's share comes: inside the frame, finished at the next one's end.
        view->scheduleOnce(&DressUp_View::SharScren, 0);
        const Clock::time_point start = Clock::now();
        game.frames(1);
        const Clock::time_point shared = Clock::now();
        game.frames(1);
        const std::chrono::duration<double> longer = std::max(shared - start, Clock::now() - shared);
        state.SetIterationTime(longer.count());
    }
    if (!std::filesystem::exists(saved)) {
        state.SkipWithError("no screenshot was written");
    }
}

const bool registered = [] {
    for (const ShareRun& run : kRuns) {
        benchmark::RegisterBenchmark((std::string("BM_ShareScreenshot/") + run.name).c_str(),
                                     [&run](benchmark::State& state) { BM_ShareScreenshot(state, run); })
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime();
    }
    return true;
}();

} // namespace
