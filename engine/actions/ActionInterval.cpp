/*
 * Each start zeroes the elapsed time and changes the count that stillRunning() compares.
 */
#include "engine/actions/ActionInterval.h"

namespace engine {

ActionInterval::ActionInterval(float duration) {
    setDuration(duration);
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
    ++starts_;
}

} // namespace engine
