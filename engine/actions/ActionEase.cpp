/*
 * Forwards start, eased updates and stop to the inner action, with innerRunning_ keeping the calls
 * paired.
 */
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
        inner_->update(ease(t));
    }
}

void ActionEase::stop() {
    if (innerRunning_) {
        // Cleared first, so a stop() re-entered from the inner action cannot stop it twice.
        innerRunning_ = false;
        inner_->stop();
    }
    ActionInterval::stop();
}

} // namespace engine
