#include "engine/actions/Action.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    target_ = target;
    originalTarget_ = target;
}

// Clearing the target marks the action as stopped: containers check it to notice that a child's
// callback stopped them mid-update.
void Action::stop() {
    target_ = nullptr;
}

void Action::update(float /*t*/) {}

bool Action::isDone() const {
    return true;
}

} // namespace engine
