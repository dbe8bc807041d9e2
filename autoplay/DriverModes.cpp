/*
 * Picks one of three ways to run the game from the launch options and turns the result into an
 * exit code. The modes share a pattern: build the driver, attach the window, recorder and trace
 * through RunExtras, stop with code 2 if one of those is not in place, play, then close the files
 * and print. The driver is declared before whatever holds a reference to it, so it is destroyed
 * last. A file that did not close whole turns a passing run into code 2.
 */
#include "autoplay/DriverModes.h"

#include "Classes/LaunchOptions.h"
#include "autoplay/Gallery.h"
#include "autoplay/InputRecorder.h"
#include "autoplay/Monkey.h"
#include "autoplay/Player.h"
#include "autoplay/Replayer.h"
#include "autoplay/StepRunner.h"
#include "autoplay/TraceFile.h"
#include "autoplay/steps/Steps.h"
#include "platform/desktop/FrameWindow.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr uint64_t kDefaultSeed = 1;
constexpr double kLastSceneSettles = 1.6;

DriverOptions driverOptions(const LaunchOptions& options) {
    DriverOptions driver;
    driver.language = options.language;
    driver.width = options.width;
    driver.height = options.height;
    // Without a given seed the run uses 1, so two plain runs start from the same seed.
    driver.seed = options.seed.value_or(kDefaultSeed);
    driver.overrideAssetDir = options.assetDir;
    return driver;
}

// What every mode may add to its run: a window to watch in, the input recorded, the trace written.
class RunExtras {
public:
    // Opens only what the options ask for. A failure does not throw; it is left in problem_ for
    // the mode to check before playing, and a later problem replaces an earlier one.
    RunExtras(GameDriver& game, const LaunchOptions& options, const std::string& recordPath) : game_(game) {
        if (!options.headless) {
            window_ = std::make_unique<platform::FrameWindow>(options.width, options.height, "Snuggle Paws Gala");
            if (window_->ok()) {
                listener_ = game_.addFrameListener([this] {
                    // Asked again at each frame: a window that stops being ok is no longer drawn
                    // to, while the run itself goes on.
                    if (window_->ok()) {
                        window_->show(game_.captureFrame(), game_.surfaceWidth(), game_.surfaceHeight());
                    }
                });
            } else {
                problem_ = "the run was to be shown in a window";
            }
        }
        if (!recordPath.empty()) {
            recorder_ = std::make_unique<InputRecorder>(game_, recordPath);
            if (!recorder_->ok()) {
                problem_ = "cannot write " + recordPath;
            }
        }
        if (!options.traceFile.empty()) {
            trace_ = std::make_unique<TraceFile>(game_, options.traceFile);
            if (!trace_->ok()) {
                problem_ = "cannot write " + options.traceFile;
            }
        }
    }
    // The listener captures this and uses window_, so it is taken off in the destructor's body,
    // before the members are destroyed.
    ~RunExtras() { game_.removeListener(listener_); }
    RunExtras(const RunExtras&) = delete;
    RunExtras& operator=(const RunExtras&) = delete;

    // Empty when everything asked for is in place.
    [[nodiscard]] const std::string& problem() const { return problem_; }

    // Closes the files; false (said on standard error) when one could not be written whole.
    bool finish() {
        // A flag instead of an early return, so the trace is still closed when the recording
        // fails.
        bool whole = true;
        if (recorder_ && !recorder_->close()) {
            std::fprintf(stderr, "snuggle-paws-gala: the recording %s is not whole\n", recorder_->path().c_str());
            whole = false;
        }
        if (trace_ && !trace_->close()) {
            std::fprintf(stderr, "snuggle-paws-gala: the trace file is not whole\n");
            whole = false;
        }
        return whole;
    }

private:
    GameDriver& game_;
    std::unique_ptr<platform::FrameWindow> window_;
    std::unique_ptr<InputRecorder> recorder_;
    std::unique_ptr<TraceFile> trace_;
    int listener_ = 0;
    std::string problem_;
};

// Returns the exit code for a run that could not take place, so callers can report and return in
// one statement.
int cannotRun(const std::string& why) {
    std::fprintf(stderr, "snuggle-paws-gala: %s\n", why.c_str());
    return 2;
}

int autoplay(const LaunchOptions& options) {
    GameDriver game(driverOptions(options));
    RunExtras extras(game, options, options.recordFile);
    if (!extras.problem().empty()) {
        return cannotRun(extras.problem());
    }
    std::unique_ptr<Gallery> gallery;
    if (!options.galleryDir.empty()) {
        gallery = std::make_unique<Gallery>(game, options.galleryDir);
    }
    // The callback looks at gallery when a caption arrives; without a gallery folder the pointer
    // stays empty and captions are dropped.
    Player player(game, [&](const std::string& caption) {
        if (gallery) {
            gallery->shot(caption);
        }
    });
    StepRunner runner(player);
    // Tells the gallery the step's name, which goes into the file names and captions of the
    // pictures taken under it.
    runner.onStepStarted([&](const Step& step) {
        if (gallery) {
            gallery->stepStarted(step.name);
        }
    });
    runner.onStepEnded([](const StepOutcome& outcome) {
        std::printf("autoplay: %-6s %s (%.2f s)\n", outcome.passed ? "ok" : "FAILED", outcome.name.c_str(),
                    outcome.time);
        // Flushed per step so that progress shows at once even when standard output is a pipe or a
        // file.
        std::fflush(stdout);
    });
    const StepList walk = steps::fullWalk();
    const std::optional<StepOutcome> failed = runner.run(walk);
    // Long enough for the last scene change's transition to end (and its picture to be taken).
    game.advance(kLastSceneSettles);
    // Closed ahead of the gallery's own return below, so recording and trace are finished even
    // when the gallery fails.
    const bool whole = extras.finish();
    std::string galleryError;
    if (gallery && !gallery->finish(galleryError)) {
        std::fprintf(stderr, "snuggle-paws-gala: gallery: %s\n", galleryError.c_str());
        return 2;
    }
    if (gallery) {
        std::printf("autoplay: %zu pictures, the contact sheet and the page in %s\n", gallery->pictures().size(),
                    options.galleryDir.c_str());
    }
    if (failed) {
        std::fprintf(stderr, "autoplay: step \"%s\" failed: %s\n", failed->name.c_str(), failed->reason.c_str());
        return 1;
    }
    std::printf("autoplay: all %zu steps passed in %.2f s of game time\n", walk.size(), game.time());
    return whole ? 0 : 2;
}

// On Linux ru_maxrss is the largest resident size so far in KiB; it covers the whole process and
// never goes down.
long peakMemoryKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// "812 x3, 815 x12": runs of equal counts, in order.
std::string runsOf(const std::vector<std::size_t>& counts) {
    std::string text;
    for (std::size_t i = 0; i < counts.size();) {
        // j runs to the end of the equal counts starting at i, and i then jumps there. The counts
        // 812, 812, 812, 815 become "812 x3, 815": a run of one gets no multiplier.
        std::size_t j = i;
        while (j < counts.size() && counts[j] == counts[i]) {
            ++j;
        }
        text +=
            (text.empty() ? "" : ", ") + std::to_string(counts[i]) + (j - i > 1 ? " x" + std::to_string(j - i) : "");
        i = j;
    }
    return text.empty() ? "(no return)" : text;
}

void printReport(const MonkeyReport& report, double wallSeconds) {
    std::printf("monkey: %ld events in %.1f s of game time, %.1f s of real time: %.0f events per second\n",
                report.events, report.gameSeconds, wallSeconds,
                wallSeconds > 0 ? static_cast<double>(report.events) / wallSeconds : 0.0);
    for (const auto& [scene, events] : report.eventsPerScene) {
        // The limit of 1 keeps the percentage from dividing by zero when no event was counted.
        std::printf("monkey:   %-20s %9ld events  %5.1f %%\n", scene.c_str(), events,
                    100.0 * static_cast<double>(events) / static_cast<double>(std::max(1L, report.events)));
    }
    std::printf("monkey: peak memory %.1f MiB\n", static_cast<double>(peakMemoryKiB()) / 1024);
    std::printf("monkey: hub live objects at each of %zu returns: %s\n", report.hubCounts.size(),
                runsOf(report.hubCounts).c_str());
}

int monkey(const LaunchOptions& options) {
    const DriverOptions driver = driverOptions(options);
    // The run is recorded even when no file was asked for, so that a failure can be replayed. Seed
    // 7 gives "snuggle-monkey-seed7.replay" in the working directory.
    const std::string recordPath = options.recordFile.empty()
                                       ? "snuggle-monkey-seed" + std::to_string(driver.seed) + ".replay"
                                       : options.recordFile;
    GameDriver game(driver);
    RunExtras extras(game, options, recordPath);
    if (!extras.problem().empty()) {
        return cannotRun(extras.problem());
    }
    Monkey player(game, driver.seed);
    // A steady clock, so a change of the system time during the run does not distort the events
    // per second.
    const auto start = std::chrono::steady_clock::now();
    // The dereference relies on run() having chosen this mode only when monkeyEvents is set.
    const MonkeyReport report = player.run(*options.monkeyEvents);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Closes the recording before the failure message below names it for a replay.
    const bool whole = extras.finish();
    printReport(report, wall);
    if (report.failure) {
        std::fprintf(stderr, "monkey: FAILED with seed %llu after %ld events: %s\nmonkey: replay it with --replay %s\n",
                     static_cast<unsigned long long>(driver.seed), report.events, report.failure->c_str(),
                     recordPath.c_str());
        return 1;
    }
    // Reached only when the run passed: a recording made under the default name has served its
    // purpose and goes, while one the user named stays. Failing to remove it does not change the
    // exit code.
    if (options.recordFile.empty()) {
        std::error_code ignored;
        std::filesystem::remove(recordPath, ignored);
    }
    std::printf("monkey: passed with seed %llu\n", static_cast<unsigned long long>(driver.seed));
    return whole ? 0 : 2;
}

int replay(const LaunchOptions& options) {
    std::string error;
    // Loaded before the driver exists, because the driver's options come from the recording and
    // not from the command line.
    const auto recording = InputRecording::load(options.replayFile, error);
    if (!recording) {
        return cannotRun(options.replayFile + ": " + error);
    }
    GameDriver game(Replayer::optionsFor(*recording));
    // The empty path means that no recorder is made for a replay.
    RunExtras extras(game, options, "");
    if (!extras.problem().empty()) {
        return cannotRun(extras.problem());
    }
    if (!Replayer::play(game, *recording)) {
        return cannotRun("the game did not launch");
    }
    const bool whole = extras.finish();
    std::printf("replay: %zu events over %ld frames (%.2f s of game time), ending in %s\n", recording->events.size(),
                game.frameCount(), game.time(), game.runningSceneName().c_str());
    return whole ? 0 : 2;
}

} // namespace

// The order settles mixed options: monkey events win over a replay file, and with neither the
// scripted walk runs.
int DriverModes::run(const LaunchOptions& options) {
    if (options.monkeyEvents) {
        return monkey(options);
    }
    if (!options.replayFile.empty()) {
        return replay(options);
    }
    return autoplay(options);
}
