// Repeat: runs an action `times` times in a row; its duration is times × the action's. Each iteration
// restarts the action (it captures its start values again, so "by" actions add up and a sound plays
// again), after giving the previous iteration its final update(1) and stop(). Time that runs past an
// iteration's end goes into the next one, so iterations do not drift. An instant action runs exactly
// `times` times. Repeating 0 times does nothing and takes no time.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

class Repeat : public ActionInterval {
public:
    // Null (with a log line) for a null action.
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    [[nodiscard]] Repeat* clone() const override;

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    Repeat(FiniteTimeAction* action, unsigned times);

    RefPtr<FiniteTimeAction> inner_;
    unsigned times_;
    unsigned completed_ = 0;
    bool innerRunning_ = false;
};

} // namespace engine
