// WebPage: the C++ side of the page's `snuggle` object (see shell.html). The runner reports its frames
// there, the test reads them, and the page asks the runner to hold the game at a moment. Emscripten only.
#pragma once

#include <optional>
#include <string>

namespace platform {

class WebPage {
public:
    // The canvas's size in CSS pixels, the window's inner size.
    static int innerWidth();
    static int innerHeight();
    // The device's language tag ("en-GB"), as the browser reports it.
    [[nodiscard]] static std::string languageTag();
    // The value of `name` in the page address's query ("?seed=1"); nothing when it is absent.
    [[nodiscard]] static std::optional<std::string> queryParameter(const std::string& name);

    // The game time at which a fixed-clock run stops advancing until the page moves it on.
    [[nodiscard]] static double holdAt();
    // One frame drawn: the game time after it and the milliseconds the frame's work took.
    static void reportFrame(double gameTime, double workMs);
    static void reportState(const std::string& state);
    // One line to the console and to the page's host log.
    static void hostLine(const std::string& line);
    // Offers the file at `path` (in the page's file system) to the user as a download named `name`.
    static void download(const std::string& path, const std::string& name);
};

} // namespace platform
