// ActionInstant: an action that takes no time. Its effect happens in update(); its first step calls
// update(1) and it is done after that step. Containers call update() directly, once per start.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class ActionInstant : public FiniteTimeAction {
public:
    [[nodiscard]] ActionInstant* clone() const override = 0;

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    [[nodiscard]] bool isDone() const override { return done_; }

private:
    bool done_ = false;
};

} // namespace engine
