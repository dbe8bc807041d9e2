#include "proj.web/WebAutoplay.h"

#include "autoplay/Gallery.h"
#include "autoplay/GameDriver.h"
#include "autoplay/Player.h"
#include "autoplay/StepRunner.h"
#include "autoplay/steps/Steps.h"
#include "platform/web/CanvasView.h"
#include "platform/web/WebPage.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace {

// Watched, the walk goes at the speed of a device: a frame is shown when its 1/60 s comes, and skipped
// when drawing has fallen behind. Tested (held at pictures), it goes as fast as it can and shows one
// frame in this many, since drawing each one for the canvas is most of the work.
constexpr double kFrameMs = 1000.0 / 60;
constexpr long kTestShowsEvery = 8;
// Even far behind, the page gets a frame (and its turn) this often.
constexpr double kLongestUnshownMs = 100;
// How long the scene change the walk ends with needs to finish (and be pictured), as on the desktop.
constexpr double kLastSceneSettles = 1.6;
constexpr const char* kGalleryDir = "/gallery";

EM_JS(void, page_report_picture, (int index, const char* file), {
    const s = window.snuggle;
    if (!s) return;
    s.picture = {index, file: UTF8ToString(file)};
    s.pictureHeld = !!s.holdAtPictures;
});
EM_JS(int, page_picture_held, (), { return window.snuggle && window.snuggle.pictureHeld ? 1 : 0; });

// Shows the run in the canvas and stops at each new gallery picture while the page holds it.
class PictureWatch {
public:
    PictureWatch(GameDriver& game, const Gallery& gallery, bool realTime)
        : game_(game), gallery_(gallery), view_(game.surfaceWidth(), game.surfaceHeight()), realTime_(realTime),
          startMs_(emscripten_get_now()) {
        listener_ = game_.addFrameListener([this] { afterFrame(); });
    }
    ~PictureWatch() { game_.removeListener(listener_); }
    PictureWatch(const PictureWatch&) = delete;
    PictureWatch& operator=(const PictureWatch&) = delete;

    // After the gallery may have taken a picture (a frame's end, or a step's named moment).
    void check() {
        const auto& pictures = gallery_.pictures();
        if (pictures.size() <= reported_) {
            return;
        }
        view_.show(game_.captureFrame(), game_.surfaceWidth(), game_.surfaceHeight());
        for (; reported_ < pictures.size(); ++reported_) {
            const std::string file = std::filesystem::path(pictures[reported_].path).filename().string();
            page_report_picture(static_cast<int>(reported_), file.c_str());
            while (page_picture_held() != 0) {
                platform::CanvasView::yield(20);
            }
        }
    }

private:
    void afterFrame() {
        if (realTime_) {
            const double dueMs = startMs_ + static_cast<double>(game_.frameCount()) * kFrameMs;
            const double nowMs = emscripten_get_now();
            if (dueMs - nowMs > -kFrameMs || nowMs - lastShownMs_ > kLongestUnshownMs) {
                view_.show(game_.captureFrame(), game_.surfaceWidth(), game_.surfaceHeight());
                lastShownMs_ = emscripten_get_now();
                platform::CanvasView::yield(static_cast<int>(std::max(0.0, dueMs - lastShownMs_)));
            }
        } else if (game_.frameCount() % kTestShowsEvery == 0) {
            view_.show(game_.captureFrame(), game_.surfaceWidth(), game_.surfaceHeight());
        }
        check();
    }

    GameDriver& game_;
    const Gallery& gallery_;
    platform::CanvasView view_;
    bool realTime_;
    double startMs_;
    double lastShownMs_ = 0;
    std::size_t reported_ = 0;
    int listener_ = 0;
};

} // namespace

bool WebAutoplay::run(uint64_t seed, bool holdAtPictures) {
    EM_ASM({ if (window.snuggle) window.snuggle.holdAtPictures = !!$0; }, holdAtPictures ? 1 : 0);
    DriverOptions options;
    options.seed = seed;
    GameDriver game(options);
    // The gallery's listener comes first, so a picture it takes at a frame's end is seen that frame.
    Gallery gallery(game, kGalleryDir);
    PictureWatch watch(game, gallery, !holdAtPictures);
    Player player(game, [&](const std::string& caption) {
        gallery.shot(caption);
        watch.check();
    });
    StepRunner runner(player);
    runner.onStepStarted([&](const Step& step) {
        gallery.stepStarted(step.name);
        watch.check();
    });
    runner.onStepEnded([](const StepOutcome& outcome) {
        std::printf("autoplay: %-6s %s (%.2f s)\n", outcome.passed ? "ok" : "FAILED", outcome.name.c_str(),
                    outcome.time);
    });
    platform::WebPage::reportState("autoplay");
    const StepList walk = steps::fullWalk();
    const std::optional<StepOutcome> failed = runner.run(walk);
    game.advance(kLastSceneSettles);
    if (failed) {
        platform::WebPage::reportState("autoplay failed: " + failed->name + ": " + failed->reason);
        return false;
    }
    std::printf("autoplay: all %zu steps passed in %.2f s of game time\n", walk.size(), game.time());
    platform::WebPage::reportState("autoplay passed");
    return true;
}
