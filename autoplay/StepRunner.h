// StepRunner: plays a list of steps in order on one player. Each step acts, then the game runs until
// the step's expectation is met or its timeout passes; the first step that fails ends the run.
// Every step's outcome is reported to the listener as it ends.
#pragma once

#include "autoplay/Player.h"
#include "autoplay/Step.h"

#include <functional>
#include <optional>
#include <string>

struct StepOutcome {
    std::string name;
    bool passed = false;
    double time = 0;    // game time when the step ended
    std::string reason; // why it failed
};

class StepRunner {
public:
    using StepStarted = std::function<void(const Step&)>;
    using StepEnded = std::function<void(const StepOutcome&)>;

    explicit StepRunner(Player& player) : player_(player) {}

    void onStepStarted(StepStarted listener) { started_ = std::move(listener); }
    void onStepEnded(StepEnded listener) { ended_ = std::move(listener); }

    // The failing step's outcome, or nothing when every step passed.
    std::optional<StepOutcome> run(const StepList& steps);

private:
    [[nodiscard]] bool met(const Expectation& expect) const;
    StepOutcome play(const Step& step);

    Player& player_;
    StepStarted started_;
    StepEnded ended_;
};
