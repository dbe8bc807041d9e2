/*
 * Runs steps one after another and stops at the first failure. Each step clears the player's
 * record, acts, then advances the game a frame at a time until its expectation holds or time runs
 * out.
 */
#include "autoplay/StepRunner.h"

std::optional<StepOutcome> StepRunner::run(const StepList& steps) {
    for (const Step& step : steps) {
        if (started_) {
            started_(step);
        }
        StepOutcome outcome = play(step);
        // Called before the early return, so the failing step is reported too.
        if (ended_) {
            ended_(outcome);
        }
        if (!outcome.passed) {
            return outcome;
        }
    }
    return std::nullopt;
}

bool StepRunner::met(const Expectation& expect) const {
    switch (expect.kind) {
    case Expectation::Kind::Scene:
        // Needs a scene entry from this step as well as the running scene, so a scene that was
        // merely still running does not pass.
        return player_.sawSinceStepBegan(TraceKind::Scene, expect.text) && player_.scene() == expect.text;
    case Expectation::Kind::Node:
        return player_.findNode(expect.text) != nullptr;
    case Expectation::Kind::Trace:
        break;
    }
    return player_.sawSinceStepBegan(expect.traceKind, expect.text);
}

StepOutcome StepRunner::play(const Step& step) {
    player_.beginStep();
    if (step.act) {
        step.act(player_);
    }
    StepOutcome outcome{step.name, false, 0, {}};
    // An act that already failed skips the wait and keeps its own reason.
    if (!player_.failure()) {
        const double end = player_.time() + step.expect.timeout;
        while (!met(step.expect) && player_.time() < end) {
            player_.game().frames(1);
        }
        if (!met(step.expect)) {
            player_.fail("expected " + step.expect.describe() + " within " + std::to_string(step.expect.timeout) +
                         " s of game time; the running scene is " + player_.scene());
        }
    }
    if (!player_.failure() && !step.shot.empty()) {
        player_.wait(step.settle);
        player_.shot(step.shot);
    }
    // Includes the settling time before a picture.
    outcome.time = player_.time();
    outcome.passed = !player_.failure();
    outcome.reason = player_.failure().value_or("");
    return outcome;
}
