// Watchdog: what must hold while the game takes random input. It fails the run when a scene runs
// that is none of the game's screens, when the game stays
// in one scene with no scene change and no sound for longer than the quiet limit of game time, when a
// log line says something could not be loaded, opened or drawn, or when the live objects on a
// settled hub grow: once every scene has run (so the caches are warm), the first settled hub count
// is the baseline and no later one may pass it by more than the slack.
#pragma once

#include "autoplay/GameDriver.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

class Watchdog {
public:
    static constexpr double kQuietLimit = 120;
    // Room for a short action that happens to run on the hub, far below what one leaked screen keeps.
    static constexpr std::size_t kLiveObjectSlack = 4;

    explicit Watchdog(std::set<std::string> knownScenes) : knownScenes_(std::move(knownScenes)) {}

    void observe(const TraceEntry& entry);
    // The quiet check at game time `now`.
    void tick(double now);
    // The live objects on a settled hub; `warm`: every scene has run at least once.
    void hubSettled(std::size_t liveObjects, bool warm);

    [[nodiscard]] const std::optional<std::string>& failure() const { return failure_; }
    [[nodiscard]] const std::vector<std::size_t>& hubCounts() const { return hubCounts_; }

    // A log line saying that something could not be loaded, opened or drawn (any letter case).
    [[nodiscard]] static bool isLoadFailure(const std::string& line);

private:
    void fail(const std::string& why);

    std::set<std::string> knownScenes_;
    double lastLively_ = 0;
    std::string scene_;
    std::optional<std::size_t> baseline_;
    std::vector<std::size_t> hubCounts_;
    std::optional<std::string> failure_;
};
