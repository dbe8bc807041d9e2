// LaunchOptions: the desktop launcher's command line (proj.linux). Every option is checked; a bad one
// gives a message instead of a guess.
#pragma once

#include "engine/render/RendererKind.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct LaunchOptions {
    std::string language = "en";
    int width = 1024;
    int height = 768;
    std::optional<uint64_t> seed;
    bool headless = false;
    bool fullscreen = false;
    // The engine's own demo scene instead of the game.
    bool engineDemo = false;
    std::optional<long> frames;
    std::string screenshotDir;
    std::string assetDir;
    // The scripted walk through every screen (exit 1 naming the step that failed).
    bool autoplay = false;
    // That many random input events over the whole game.
    std::optional<long> monkeyEvents;
    // Input recorded to / replayed from a file.
    std::string recordFile;
    std::string replayFile;
    // The scripted walk's pictures, contact sheet and page go there.
    std::string galleryDir;
    // The run's trace and the store at its end, for comparing runs.
    std::string traceFile;
    // Nothing: in a window GL when it starts, else SDL's renderer; headless SDL's software renderer.
    std::optional<engine::RendererKind> renderer;

    // Nothing, with `error` set, when an option is unknown or its value is malformed.
    [[nodiscard]] static std::optional<LaunchOptions> parse(const std::vector<std::string>& args, std::string& error);
    [[nodiscard]] static const char* usage();
};
