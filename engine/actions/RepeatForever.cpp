#include "engine/actions/RepeatForever.h"

#include "engine/base/Log.h"

#include <cmath>

namespace engine {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) {
        log("RepeatForever: no action to repeat");
        return nullptr;
    }
    auto* repeat = new RepeatForever(action);
    repeat->autorelease();
    return repeat;
}

RepeatForever* RepeatForever::clone() const {
    return create(inner_->clone());
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    ++starts_;
    innerRunning_ = true;
    inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) { stepAndCheckDone(dt); }

// The step itself: the manager calls this form every frame, so it holds the body, not a call.
bool RepeatForever::stepAndCheckDone(float dt) {
    if (!innerRunning_) {
        return false;
    }
    const unsigned run = starts_;
    inner_->step(dt);
    if (stillRunning(run) && inner_->isDone()) {
        startNextCycle(run);
    }
    return false;
}

void RepeatForever::startNextCycle(unsigned run) {
    const double cycle = inner_->getDuration();
    double over = static_cast<double>(inner_->getElapsed()) - cycle;
    innerRunning_ = false;
    inner_->stop();
    if (!stillRunning(run)) {
        return;
    }
    innerRunning_ = true;
    inner_->startWithTarget(target_);
    if (!stillRunning(run) || cycle == 0) {
        return; // an action of no duration runs again on the next step, not in a loop within this one
    }
    if (over > cycle) {
        over = std::fmod(over, cycle);
    }
    inner_->step(static_cast<float>(over));
}

void RepeatForever::stop() {
    if (innerRunning_) {
        innerRunning_ = false;
        inner_->stop();
    }
    Action::stop();
}

} // namespace engine
