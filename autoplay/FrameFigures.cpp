/*
 * Gathers frame costs through a listener on the game driver and turns them into text on request.
 * Each frame updates the histogram, the worst frames and the over-budget counts, and watches for
 * the hub to settle so that its live objects can be counted. printed() only reads these totals,
 * apart from the peak memory, which it asks the system for at that moment.
 */
#include "autoplay/FrameFigures.h"

#include "Classes/Navigation.h"
#include "autoplay/GameDriver.h"
#include "autoplay/Monkey.h"

#include <sys/resource.h>

#include <cstdio>

namespace {
constexpr long kHubSettleFrames = 60;

// Takes doubles only, so counts are cast and printed with %.0f; arguments the format does not use
// are ignored. Text beyond 159 characters is cut.
std::string formatted(const char* format, double a, double b = 0, double c = 0) {
    std::array<char, 160> text{};
    std::snprintf(text.data(), text.size(), format, a, b, c);
    return text.data();
}
} // namespace

FrameFigures::FrameFigures(GameDriver& game) : game_(game) {
    listener_ = game_.addFrameListener([this] { frameEnded(); });
}

FrameFigures::~FrameFigures() { game_.removeListener(listener_); }

void FrameFigures::frameEnded() {
    const double seconds = game_.lastFrameSeconds();
    const double milliseconds = seconds * 1000;
    std::size_t bin = 0;
    // An edge belongs to the bin below it: 16.7 ms stays in bin 4, 20 ms goes to bin 5, and 40 ms
    // passes all six edges into the last bin.
    while (bin < kBinEdges.size() && milliseconds > kBinEdges[bin]) {
        ++bin;
    }
    ++bins_[bin];
    ++frames_;
    const std::string scene = game_.runningSceneName();
    const Worst frame{seconds, game_.lastFrameCpuSeconds(), game_.time()};
    // A scene seen for the first time gets a zeroed entry here, which its first frame with a
    // measurable time replaces.
    Worst& worst = worst_[scene];
    if (seconds > worst.seconds) {
        worst = frame;
    }
    if (frame.cpuSeconds > mostCpu_.frame.cpuSeconds) {
        mostCpu_ = {scene, frame};
    }
    overBudgetCpuFrames_ += frame.cpuSeconds > kBudgetSeconds ? 1 : 0;
    if (seconds > kBudgetSeconds) {
        ++overBudgetFrames_;
        // The list stops growing at its limit while the counter above goes on, so the total stays
        // exact.
        if (overBudget_.size() < kOverBudgetKept) {
            overBudget_.push_back({scene, frame});
        }
    }
    const bool onSettledHub =
        scene == Navigation::className(SceneId::Level_Selection) && !game_.isTransitionRunning();
    // The first settled frame gives 0, and a transition or another scene goes back to -1.
    hubSettledFrames_ = onSettledHub ? hubSettledFrames_ + 1 : -1;
    // Equality, not "at least", so one stay on the hub adds one count; a stay that ends sooner
    // adds none.
    if (hubSettledFrames_ == kHubSettleFrames) {
        hubCounts_.push_back(Monkey::liveObjectsBesideTheCache());
    }
}

std::string FrameFigures::printed(const std::string& title) const {
    std::string text = "figures: " + title + ": " + std::to_string(frames_) + " frames\n";
    text += "figures: " + title + ": frame times";
    double low = 0;
    for (std::size_t i = 0; i < bins_.size(); ++i) {
        text += i < kBinEdges.size() ? formatted(" %.1f-%.1f ms: %.0f,", low, kBinEdges[i], static_cast<double>(bins_[i]))
                                     : formatted(" over %.1f ms: %.0f", low, static_cast<double>(bins_[i]));
        // Each bin starts where the last one ended; the check avoids reading past the edges on the
        // final bin.
        low = i < kBinEdges.size() ? kBinEdges[i] : low;
    }
    text += "\n";
    for (const auto& [scene, worst] : worst_) {
        text += "figures: " + title + ": worst frame in " + scene +
                formatted(": %.1f ms (%.1f ms of this thread's processor time) at %.2f s\n", worst.seconds * 1000,
                          worst.cpuSeconds * 1000, worst.at);
    }
    text += "figures: " + title + ": frames over 16.7 ms: " + std::to_string(overBudgetFrames_) + "\n";
    for (const OverBudget& over : overBudget_) {
        text += "figures: " + title + ": over budget in " + over.scene +
                formatted(": %.1f ms (%.1f ms of processor time) at %.2f s\n", over.frame.seconds * 1000,
                          over.frame.cpuSeconds * 1000, over.frame.at);
    }
    text += "figures: " + title + ": frames over 16.7 ms of processor time: " + std::to_string(overBudgetCpuFrames_) +
            "; the most: " + mostCpu_.scene +
            formatted(" %.1f ms at %.2f s\n", mostCpu_.frame.cpuSeconds * 1000, mostCpu_.frame.at);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    text += "figures: " + title + formatted(": peak memory %.1f MiB\n", static_cast<double>(usage.ru_maxrss) / 1024);
    text += "figures: " + title + ": hub live objects at each of " + std::to_string(hubCounts_.size()) + " returns:";
    for (std::size_t count : hubCounts_) {
        text += " " + std::to_string(count);
    }
    return text + "\n";
}
