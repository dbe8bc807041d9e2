#include "engine/actions/ActionEase.h"

namespace engine {

ActionEase::ActionEase(FiniteTimeAction* inner) : ActionInterval(inner->getDuration()), inner_(inner) {}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    innerRunning_ = true;
    inner_->startWithTarget(target);
}

void ActionEase::update(float t) {
    if (innerRunning_) {
        // Every curve maps 0 to 0 and 1 to 1; passing the ends through keeps end values exact.
        inner_->update(t == 0 || t == 1 ? t : ease(t));
    }
}

void ActionEase::stop() {
    if (innerRunning_) {
        innerRunning_ = false;
        inner_->stop();
    }
    ActionInterval::stop();
}

} // namespace engine
