// DriverModes: the launcher's runs on the game driver: --autoplay (the scripted walk, with
// --gallery its pictures), --monkey N (random input under the watchdog) and --replay FILE, each
// headless or shown in a window, with --record FILE and --trace FILE. They print what they did to
// standard output and what went wrong to standard error.
#pragma once

struct LaunchOptions;

class DriverModes {
public:
    // The process exit code: 0 when the run passed, 1 when a step or the watchdog failed, 2 when it
    // could not run (no display, a recording that cannot be read, a file that cannot be written).
    [[nodiscard]] static int run(const LaunchOptions& options);
};
