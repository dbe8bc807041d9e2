// ActionInterval: an action that lasts a fixed time. step(dt) adds dt to the elapsed time and calls
// update(t) with t = elapsed / duration clamped to [0, 1]; the step that reaches the duration passes
// exactly 1, so end values are exact. The first step already counts its dt: a 1 s action stepped at
// 1/60 s is done on its 60th step. A duration of 0, a negative one or NaN counts as 0: the action
// completes on its first step with update(1), and nothing divides by it.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class ActionInterval : public FiniteTimeAction {
public:
    [[nodiscard]] ActionInterval* clone() const override = 0;

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    [[nodiscard]] bool isDone() const override;
    [[nodiscard]] float getElapsed() const { return static_cast<float>(elapsed_); }

    // The duration containers and steps use: `duration` when positive and finite, else 0.
    [[nodiscard]] static float usableDuration(float duration);

protected:
    explicit ActionInterval(float duration);

    // Containers note the start count before handing control to a child: if a child's callback stopped
    // this action, or stopped and restarted it, the container must not touch its old state again.
    [[nodiscard]] unsigned startCount() const { return starts_; }
    [[nodiscard]] bool stillRunning(unsigned startCount) const { return target_ && startCount == starts_; }

private:
    double elapsed_ = 0; // double, so that many small steps add up to the duration without drift
    unsigned starts_ = 0;
};

} // namespace engine
