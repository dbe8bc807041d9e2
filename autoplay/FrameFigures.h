// FrameFigures: what a run costs, frame by frame, read off the game driver after every frame: a
// histogram of frame times, the worst frame of each scene (wall and processor time), each frame over
// the 60 Hz budget (the first hundred), how many frames went over it in processor time and the frame
// that took the most, the process's peak memory and the hub's live objects one second after each
// arrival. printed() gives one line per figure. Wall times depend on the machine's load; nothing here
// changes what the game does.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

class GameDriver;

class FrameFigures {
public:
    explicit FrameFigures(GameDriver& game);
    ~FrameFigures();
    FrameFigures(const FrameFigures&) = delete;
    FrameFigures& operator=(const FrameFigures&) = delete;

    [[nodiscard]] std::string printed(const std::string& title) const;

private:
    struct Worst {
        double seconds = 0;
        double cpuSeconds = 0;
        double at = 0; // game time
    };
    // Upper bounds of the histogram's bins, in milliseconds; a last bin takes the rest.
    static constexpr std::array<double, 6> kBinEdges{2, 4, 8, 12, 16.7, 33.4};
    static constexpr double kBudgetSeconds = 1.0 / 60;
    static constexpr std::size_t kOverBudgetKept = 100;
    struct OverBudget {
        std::string scene;
        Worst frame;
    };

    void frameEnded();

    GameDriver& game_;
    int listener_ = 0;
    std::array<long, kBinEdges.size() + 1> bins_{};
    long frames_ = 0;
    std::map<std::string, Worst> worst_;
    std::vector<OverBudget> overBudget_;
    long overBudgetFrames_ = 0;
    long overBudgetCpuFrames_ = 0;
    OverBudget mostCpu_;
    std::vector<std::size_t> hubCounts_;
    long hubSettledFrames_ = -1; // frames the hub has run since its transition ended; -1 elsewhere
};
