// The desktop program. In a window by default; --headless runs the fixed 1/60 s clock without one.
//   --headless            no window
//   --frames N            run N frames, then quit (headless default: 240)
//   --screenshots DIR     headless: a PNG at every whole second of game time, and one at exit
//   --size WxH            window or surface size in pixels (default 1024x768)
//   --seed N              a fixed random seed
//   --assets DIR          a folder whose files win over the built assets, name by name
//   --lang CODE           the device language (accepted; the engine demo shows no text)
//   --fullscreen          start in fullscreen
#include "proj.linux/EngineDemo.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "platform/desktop/DesktopRunner.h"
#include "platform/headless/HeadlessRunner.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr long kHeadlessFrames = 240;

struct Options {
    bool headless = false;
    long frames = 0;
    std::string screenshots;
    int width = 1024;
    int height = 768;
    bool fullscreen = false;
};

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--fullscreen") {
            options.fullscreen = true;
        } else if (arg == "--frames" && hasValue) {
            options.frames = std::strtol(argv[++i], nullptr, 10);
        } else if (arg == "--screenshots" && hasValue) {
            options.screenshots = argv[++i];
        } else if (arg == "--seed" && hasValue) {
            engine::seedRandom(std::strtoull(argv[++i], nullptr, 10));
        } else if (arg == "--assets" && hasValue) {
            engine::FileUtils::getInstance().setOverrideRoot(argv[++i]);
        } else if (arg == "--lang" && hasValue) {
            ++i;
        } else if (arg == "--size" && hasValue &&
                   std::sscanf(argv[++i], "%dx%d", &options.width, &options.height) == 2 && options.width > 0 &&
                   options.height > 0) {
        } else {
            std::fprintf(stderr,
                         "usage: %s [--headless] [--frames N] [--screenshots DIR] [--size WxH] [--seed N] "
                         "[--assets DIR] [--lang CODE] [--fullscreen]\n",
                         argv[0]);
            return false;
        }
    }
    return true;
}

bool savePicture(platform::HeadlessRunner& runner, const std::string& dir, const std::string& name) {
    return runner.saveFrame(dir + "/" + name + ".png");
}

int runHeadless(const Options& options, demo::EngineDemo& app) {
    platform::HeadlessRunner runner(options.width, options.height);
    if (!runner.launch(app)) {
        return 1;
    }
    const long frames = options.frames > 0 ? options.frames : kHeadlessFrames;
    const long framesPerSecond = static_cast<long>(1 / platform::HeadlessRunner::kFrameSeconds + 0.5);
    bool saved = true;
    for (long frame = 1; frame <= frames; ++frame) {
        runner.stepFrame();
        if (!options.screenshots.empty() && frame % framesPerSecond == 0) {
            char name[32];
            std::snprintf(name, sizeof name, "second-%03ld", frame / framesPerSecond);
            saved = savePicture(runner, options.screenshots, name) && saved;
        }
    }
    if (!options.screenshots.empty()) {
        saved = savePicture(runner, options.screenshots, "exit") && saved;
    }
    return saved ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        return 2;
    }
    demo::EngineDemo app;
    if (options.headless) {
        return runHeadless(options, app);
    }
    platform::DesktopRunner runner(
        {options.width, options.height, "Snuggle Paws Gala", options.fullscreen, options.frames});
    return runner.run(app);
}
