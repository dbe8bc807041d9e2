/*
 * Keeps the first broken rule of a run in failure_. observe() takes the trace entries and notes
 * the current scene and the time of the last scene or sound, from which tick() measures the quiet
 * time. hubSettled() compares object counts apart from that clock, and each check reports through
 * fail().
 */
#include "autoplay/Watchdog.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

// Lower case.
constexpr std::array<const char*, 11> kFailurePhrases = {"not found",  "refused",   "cannot",     "can not",
                                                         "could not",  "failed",    "missing",    "skipped",
                                                         "unreadable", "not drawn", "not applied"};

std::string lowerCase(std::string text) {
    // std::tolower is undefined for negative values other than EOF, so each char goes in as
    // unsigned char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string seconds(double value) {
    return std::to_string(static_cast<long>(value)) + " s";
}

} // namespace

bool Watchdog::isLoadFailure(const std::string& line) {
    const std::string lower = lowerCase(line);
    return std::any_of(kFailurePhrases.begin(), kFailurePhrases.end(),
                       [&](const char* phrase) { return lower.find(phrase) != std::string::npos; });
}

void Watchdog::observe(const TraceEntry& entry) {
    switch (entry.kind) {
    case TraceKind::Scene:
        if (knownScenes_.count(entry.text) == 0) {
            fail("a scene that is none of the game's screens at " + seconds(entry.time) + ": \"" + entry.text + "\"");
        }
        scene_ = entry.text;
        lastLively_ = entry.time;
        break;
    case TraceKind::Sound:
        lastLively_ = entry.time;
        break;
    // A log line leaves lastLively_ alone, so a game that only logs still counts as quiet.
    case TraceKind::Log:
        if (isLoadFailure(entry.text)) {
            fail("a load failure in the log at " + seconds(entry.time) + ": " + entry.text);
        }
        break;
    case TraceKind::Host:
        break;
    }
}

void Watchdog::tick(double now) {
    // Strictly more: after a sound at 30 s, 150 passes and 150.5 fails.
    if (now - lastLively_ > kQuietLimit) {
        fail("stuck in " + scene_ + ": no scene change and no sound from " + seconds(lastLively_) + " to " +
             seconds(now));
    }
}

void Watchdog::hubSettled(std::size_t liveObjects, bool warm) {
    hubCounts_.push_back(liveObjects);
    if (!warm) {
        return;
    }
    // The baseline stays fixed once set, so slow growth adds up: with 200, a count of 204 passes
    // and 205 fails.
    if (!baseline_) {
        baseline_ = liveObjects;
    } else if (liveObjects > *baseline_ + kLiveObjectSlack) {
        fail("the settled hub holds " + std::to_string(liveObjects) + " live objects, " +
             std::to_string(liveObjects - *baseline_) + " more than at the first return with every scene seen (" +
             std::to_string(*baseline_) + ")");
    }
}

void Watchdog::fail(const std::string& why) {
    // Later failures, such as tick() finding the same silence again, do not replace the first
    // reason.
    if (!failure_) {
        failure_ = why;
    }
}
