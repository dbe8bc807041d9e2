// The desktop launcher: the game in a window, or headless with a fixed clock (--headless). The host's
// side is played by stand-ins that print one line per call ("host: showMore"). --engine-demo runs the
// engine's demo scene instead of the game. --autoplay, --monkey and --replay play the game through the
// autoplay driver, which brings its own stand-ins and store.
#include "Classes/GameApplication.h"
#include "Classes/LaunchOptions.h"
#include "Classes/StandInHost.h"
#include "autoplay/DriverModes.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "platform/desktop/DesktopRunner.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/java/DesktopJavaHost.h"
#include "platform/java/JavaBridge.h"
#include "proj.linux/EngineDemo.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#ifndef SNUGGLE_ASSET_DIR
#define SNUGGLE_ASSET_DIR "assets"
#endif

namespace {

constexpr long kDefaultHeadlessFrames = 600;

// Takes XDG_DATA_HOME if it is set and not empty, else .local/share under HOME, else the temporary
// directory. Both results end in a slash, so a file name can be appended directly:
// HOME=/home/player gives /home/player/.local/share/snuggle-paws-gala/.
std::string writableDirectory() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::filesystem::path base = data != nullptr && *data != '\0' ? std::filesystem::path(data)
                                 : home != nullptr                ? std::filesystem::path(home) / ".local/share"
                                                                  : std::filesystem::temp_directory_path();
    const std::filesystem::path dir = base / "snuggle-paws-gala";
    std::error_code failed;
    // This overload reports through the error code instead of throwing, and a directory that
    // already exists is no error.
    std::filesystem::create_directories(dir, failed);
    if (failed) {
        engine::log("launcher: cannot create %s (%s); the store goes to the current folder", dir.c_str(),
                    failed.message().c_str());
        return "./";
    }
    return dir.string() + "/";
}

// A picture that cannot be written is only logged; the run and its exit code do not change.
void saveShot(platform::HeadlessRunner& runner, const std::string& dir, const std::string& name) {
    const std::string path = (std::filesystem::path(dir) / name).string();
    if (!runner.saveFrame(path)) {
        engine::log("launcher: screenshot %s not written", path.c_str());
    }
}

// Steps the application through a fixed number of frames and returns 0, or 2 when the launch
// fails. Pictures are taken only when a directory was given.
int runHeadless(const LaunchOptions& options, engine::Application& app) {
    if (!options.screenshotDir.empty()) {
        std::error_code failed;
        std::filesystem::create_directories(options.screenshotDir, failed);
    }
    platform::HeadlessRunner runner(options.width, options.height,
                                    options.renderer.value_or(engine::RendererKind::Sdl));
    if (!runner.launch(app)) {
        return 2;
    }
    const long frames = options.frames.value_or(kDefaultHeadlessFrames);
    long shotSecond = -1;
    for (long i = 0; i < frames; ++i) {
        runner.stepFrame();
        // The tiny margin absorbs the rounding of 60 steps of 1/60 s.
        const auto second = static_cast<long>(std::floor(runner.getTime() + 1e-6));
        // Saves the first frame of each new second. Frame 1, at 1/60 s, is second 0 and above the
        // initial -1, so t0000s.png is written; frame 60 writes t0001s.png. The default 600 frames
        // end with t0010s.png and then exit.png.
        if (!options.screenshotDir.empty() && second > shotSecond) {
            shotSecond = second;
            std::array<char, 32> name{};
            std::snprintf(name.data(), name.size(), "t%04lds.png", second);
            saveShot(runner, options.screenshotDir, name.data());
        }
    }
    if (!options.screenshotDir.empty()) {
        saveShot(runner, options.screenshotDir, "exit.png");
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = LaunchOptions::parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "snuggle-paws-gala: %s\n%s", error.c_str(), LaunchOptions::usage());
        return 2;
    }
    // Decided before the seed, file roots and host are set up below, so none of that applies to
    // the driver modes; they get only the options.
    if (options->autoplay || options->monkeyEvents || !options->replayFile.empty()) {
        return DriverModes::run(*options);
    }
    // Seeds before the application is built, so random draws during construction and launch follow
    // the seed too.
    if (options->seed) {
        engine::seedRandom(*options->seed);
    }
    auto& files = engine::FileUtils::getInstance();
    files.setAssetRoots({SNUGGLE_ASSET_DIR});
    files.setOverrideRoot(options->assetDir);
    // Has to precede registerAll below, which is given the writable path read back from files.
    files.setWritablePath(writableDirectory());

    auto host = std::make_unique<platform::DesktopJavaHost>();
    StandInHost::registerAll(*host, HostFacts{options->language, SNUGGLE_ASSET_DIR, files.getWritablePath()},
                             [](const std::string& line) {
                                 std::printf("host: %s\n", line.c_str());
                                 // Flushing after each line lets a reader at the other end of a
                                 // pipe see host calls as they happen.
                                 std::fflush(stdout);
                             });
    platform::JavaBridge::setHost(std::move(host));

    // Exactly one application object: the one constructed becomes the shared instance.
    std::unique_ptr<engine::Application> app;
    if (options->engineDemo) {
        app = std::make_unique<demo::EngineDemo>();
    } else {
        app = std::make_unique<GameApplication>();
    }
    // Counted frames and screenshots by game time need the fixed clock.
    if (options->headless || options->frames || !options->screenshotDir.empty()) {
        return runHeadless(*options, *app);
    }
    // Only the windowed run gets here, so a headless run does not ask for the sound device.
    engine::AudioEngine::getInstance().useDeviceBackend();
    platform::DesktopOptions window;
    window.width = options->width;
    window.height = options->height;
    window.fullscreen = options->fullscreen;
    // Handed over as given, without the Sdl default that runHeadless fills in.
    window.renderer = options->renderer;
    // Declared after app, so it is destroyed first, while the application still exists.
    platform::DesktopRunner runner(window);
    return runner.run(*app);
}
