/*
 * Turns the argument list into a LaunchOptions in one pass from left to right: parse sets the
 * plain flags itself, and applyValue converts and checks the options that carry a value.
 * Combinations are checked by consistent only after the pass, so the order of the options does not
 * matter to it. The first problem ends the parse with a message and no result. An option given
 * twice keeps the later value.
 */
#include "Classes/LaunchOptions.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

namespace {

// Far beyond any screen, and far below where SDL's off-screen surfaces and the screenshot writer break.
constexpr long kLargestSide = 8192;
// This limit and the next fit a 32-bit long, so the casts to long in applyValue lose nothing.
constexpr long long kMostFrames = 100000000;
constexpr long long kMostMonkeyEvents = 1000000000;

// Accepts text only when strtoll consumes all of it and the value lies within low and high, both
// included: "12" gives 12, but "12x" stops at the x and gives nothing. Empty text is refused
// first, because strtoll would read it as 0 with nothing left over.
std::optional<long long> wholeNumber(const std::string& text, long long low, long long high) {
    if (text.empty() || text[0] == '-' || text[0] == ' ') {
        return std::nullopt;
    }
    // strtoll sets errno on overflow but does not clear it on success, so an older error would
    // otherwise refuse a good number.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

// Splits at the first x, so "800x600" gives 800 and 600, while "800x600x2" fails because "600x2"
// is not a whole number. Width and height are written only when both halves are valid.
bool parseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) {
        return false;
    }
    const auto w = wholeNumber(text.substr(0, x), 1, kLargestSide);
    const auto h = wholeNumber(text.substr(x + 1), 1, kLargestSide);
    if (!w || !h) {
        return false;
    }
    width = static_cast<int>(*w);
    height = static_cast<int>(*h);
    return true;
}

// Sets the option `name` from `value`; false with `error` set when the value does not fit.
bool applyValue(LaunchOptions& options, const std::string& name, const std::string& value, std::string& error) {
    if (name == "--lang") {
        options.language = value;
    } else if (name == "--screenshots") {
        options.screenshotDir = value;
    } else if (name == "--assets") {
        options.assetDir = value;
    } else if (name == "--record") {
        options.recordFile = value;
    } else if (name == "--replay") {
        options.replayFile = value;
    } else if (name == "--gallery") {
        options.galleryDir = value;
    } else if (name == "--trace") {
        options.traceFile = value;
    } else if (name == "--monkey") {
        const auto events = wholeNumber(value, 1, kMostMonkeyEvents);
        if (!events) {
            error = "--monkey wants a number of events from 1 up, not " + value;
            return false;
        }
        options.monkeyEvents = static_cast<long>(*events);
    } else if (name == "--size") {
        if (!parseSize(value, options.width, options.height)) {
            error = "--size wants WIDTHxHEIGHT in pixels, each from 1 to " + std::to_string(kLargestSide) + ", not " +
                    value;
            return false;
        }
    } else if (name == "--renderer") {
        if (value != "gl" && value != "sdl") {
            error = "--renderer wants gl or sdl, not " + value;
            return false;
        }
        options.renderer = value == "gl" ? engine::RendererKind::Gl : engine::RendererKind::Sdl;
    } else if (name == "--seed") {
        // The upper limit is that of a signed 64-bit number, because wholeNumber reads through
        // strtoll; the cast to unsigned therefore keeps the value.
        const auto seed = wholeNumber(value, 0, INT64_MAX);
        if (!seed) {
            error = "--seed wants a whole number, not " + value;
            return false;
        }
        options.seed = static_cast<uint64_t>(*seed);
    } else {
        // This last branch takes whatever name is left, which is --frames as long as each other
        // name in kTakesValue has its own branch above.
        const auto frames = wholeNumber(value, 0, kMostFrames);
        if (!frames) {
            error = "--frames wants a whole number, not " + value;
            return false;
        }
        options.frames = static_cast<long>(*frames);
    }
    return true;
}

// The options that only make sense together; false with `error` set.
bool consistent(const LaunchOptions& options, std::string& error) {
    // Counts the ways of driving the game that were asked for; --autoplay with --replay makes 2
    // and is refused. An empty replay file name counts as not given.
    const int modes =
        (options.autoplay ? 1 : 0) + (options.monkeyEvents ? 1 : 0) + (options.replayFile.empty() ? 0 : 1);
    if (modes > 1) {
        error = "--autoplay, --monkey and --replay are one each";
    } else if (!options.recordFile.empty() && !options.autoplay && !options.monkeyEvents) {
        // This also refuses --record with --replay, as neither of the two modes it needs is on.
        error = "--record records --autoplay or --monkey";
    } else if (!options.galleryDir.empty() && !options.autoplay) {
        error = "--gallery is made by --autoplay";
    } else if (!options.traceFile.empty() && modes == 0) {
        error = "--trace goes with --autoplay, --monkey or --replay";
    } else if (modes == 1 && (options.frames || options.engineDemo || !options.screenshotDir.empty())) {
        // options.frames is tested for presence, not value, so even --frames 0 clashes with a
        // mode.
        error = "--frames, --screenshots and --engine-demo do not go with --autoplay, --monkey or --replay";
    } else {
        return true;
    }
    return false;
}

} // namespace

std::optional<LaunchOptions> LaunchOptions::parse(const std::vector<std::string>& args, std::string& error) {
    // Decides which names consume the next argument. A new option with a value needs an entry here
    // and a branch in applyValue: without the entry it is reported as unknown, without the branch
    // its value is read as --frames.
    static const std::set<std::string> kTakesValue = {"--lang",   "--size",     "--seed",   "--frames", "--screenshots",
                                                      "--assets", "--renderer", "--monkey", "--record", "--replay",
                                                      "--gallery", "--trace"};
    LaunchOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name == "--headless") {
            options.headless = true;
        } else if (name == "--fullscreen") {
            options.fullscreen = true;
        } else if (name == "--engine-demo") {
            options.engineDemo = true;
        } else if (name == "--autoplay") {
            options.autoplay = true;
        } else if (kTakesValue.count(name) == 0) {
            error = "unknown option " + name;
            return std::nullopt;
        } else if (i + 1 >= args.size()) {
            // Checked before args[++i] below reads the next argument, so a trailing "--seed" gives
            // this message instead of a read past the end.
            error = name + " needs a value";
            return std::nullopt;
        } else if (!applyValue(options, name, args[++i], error)) {
            return std::nullopt;
        }
    }
    if (!consistent(options, error)) {
        return std::nullopt;
    }
    return options;
}

const char* LaunchOptions::usage() {
    return "usage: snuggle-paws-gala [--lang CODE] [--size WxH] [--seed N] [--headless] [--frames N]\n"
           "                         [--screenshots DIR] [--assets DIR] [--renderer gl|sdl] [--fullscreen]\n"
           "                         [--engine-demo] [--autoplay [--gallery DIR] | --monkey N | --replay FILE]\n"
           "                         [--record FILE] [--trace FILE]\n";
}
