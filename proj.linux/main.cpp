// The desktop program. In a window by default; --headless runs the fixed 1/60 s clock without one.
//   --headless            no window
//   --frames N            headless: frames to run (default 240)
//   --screenshot FILE     headless: write the last frame as PNG
//   --size WxH            window or surface size in pixels (default 1024x768)
//   --fullscreen          start in fullscreen
#include "proj.linux/EngineDemo.h"

#include "platform/desktop/DesktopRunner.h"
#include "platform/headless/HeadlessRunner.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Options {
    bool headless = false;
    long frames = 240;
    std::string screenshot;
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
        } else if (arg == "--screenshot" && hasValue) {
            options.screenshot = argv[++i];
        } else if (arg == "--size" && hasValue &&
                   std::sscanf(argv[++i], "%dx%d", &options.width, &options.height) == 2 && options.width > 0 &&
                   options.height > 0) {
        } else {
            std::fprintf(stderr,
                         "usage: %s [--headless [--frames N] [--screenshot FILE]] [--size WxH] [--fullscreen]\n",
                         argv[0]);
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        return 2;
    }
    demo::EngineDemo app;
    if (!options.headless) {
        platform::DesktopRunner runner({options.width, options.height, "Snuggle Paws Gala", options.fullscreen});
        return runner.run(app);
    }
    platform::HeadlessRunner runner(options.width, options.height);
    if (!runner.launch(app)) {
        return 1;
    }
    for (long i = 0; i < options.frames; ++i) {
        runner.stepFrame();
    }
    if (!options.screenshot.empty() && !runner.saveFrame(options.screenshot)) {
        return 1;
    }
    return 0;
}
