// ActionInterval: an action that lasts a fixed time. step(dt) adds dt to the elapsed time and calls
// update(t) with t = elapsed / duration clamped to [0, 1]; the step that reaches the duration passes
// exactly 1, so end values are exact. The first step already counts its dt: a 1 s action stepped at
// 1/60 s is done on its 60th step. A duration of 0, a negative one or NaN counts as 0: the action
// completes on its first step with update(1), and nothing divides by it.
#pragma once

#include "engine/actions/Action.h"

#include <limits>

namespace engine {

class ActionInterval : public FiniteTimeAction {
public:
    [[nodiscard]] ActionInterval* clone() const override = 0;

    void startWithTarget(Node* target) override;
    // Final and inline, with isDone(): containers holding an ActionInterval step it without a call.
    void step(float dt) final {
        if (dt > 0 && dt <= std::numeric_limits<float>::max()) { // positive and finite
            elapsed_ += dt;
        }
        // Only positive steps add up, so short of the end 0 <= elapsed < duration: the fraction lies in
        // [0, 1) as it is.
        update(isDone() ? 1.0f : static_cast<float>(elapsed_ / duration_));
    }
    [[nodiscard]] bool isDone() const final { return elapsed_ + kEndTolerance >= duration_; }
    bool stepAndCheckDone(float dt) final {
        step(dt);
        return isDone();
    }
    [[nodiscard]] float getElapsed() const { return static_cast<float>(elapsed_); }

protected:
    explicit ActionInterval(float duration);

    // Containers note the start count before handing control to a child: if a child's callback stopped
    // this action, or stopped and restarted it, the container must not touch its old state again.
    [[nodiscard]] unsigned startCount() const { return starts_; }
    [[nodiscard]] bool stillRunning(unsigned startCount) const { return target_ && startCount == starts_; }

private:
    // Float frame times rarely sum to the duration exactly; this much short of it counts as there.
    static constexpr double kEndTolerance = 1e-6;

    double elapsed_ = 0; // double, so that many small steps add up to the duration without drift
    unsigned starts_ = 0;
};

} // namespace engine
