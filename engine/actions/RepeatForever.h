// RepeatForever: runs a timed action again and again until stopped; it is never done. Each cycle stops
// the action and restarts it (capturing its start values again), and time that runs past a cycle's end
// goes into the next one. An action of no duration runs once per step. It has no duration, so it
// cannot go into a sequence, spawn, repeat or ease: run it on a node directly.
#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

class RepeatForever final : public Action {
public:
    // Null (with a log line) for a null action.
    static RepeatForever* create(ActionInterval* action);
    [[nodiscard]] RepeatForever* clone() const override;

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void stop() override;
    [[nodiscard]] bool isDone() const override { return false; }
    bool stepAndCheckDone(float dt) override;

private:
    explicit RepeatForever(ActionInterval* action) : inner_(action) {}
    [[nodiscard]] bool stillRunning(unsigned startCount) const { return target_ && startCount == starts_; }
    // The inner action finished its cycle in this step: stop it, start it again, give it the time left.
    void startNextCycle(unsigned run);

    RefPtr<ActionInterval> inner_;
    bool innerRunning_ = false;
    unsigned starts_ = 0;
};

} // namespace engine
