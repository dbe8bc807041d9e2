/*
 * Maps its own normalised time onto iterations of one inner action. update() first finishes the
 * iterations that t has passed, restarting the inner action between them, then gives the current
 * one its fraction. Calls into the inner action may stop or restart this repeat, so the run is
 * checked after each one in the loop.
 */
#include "engine/actions/Repeat.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Rounding can leave t × times a hair below a whole iteration; this much counts as reaching it.
constexpr double kIterationTolerance = 1e-5;
} // namespace

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        log("Repeat: no action to repeat");
        return nullptr;
    }
    auto* repeat = new Repeat(action, times);
    repeat->autorelease();
    return repeat;
}

// Reads the action's duration while initialising the base, so create() must reject null first.
Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : ActionInterval(static_cast<float>(action->getDuration() * static_cast<double>(times))),
      inner_(action), times_(times) {}

Repeat* Repeat::clone() const {
    return create(inner_->clone(), times_);
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    innerRunning_ = times_ > 0;
    if (innerRunning_) {
        inner_->startWithTarget(target);
    }
}

void Repeat::update(float t) {
    if (!innerRunning_) {
        return;
    }
    const unsigned run = startCount();
    const double progress = static_cast<double>(t) * times_; // in iterations
    // With 3 times, t = 0.5 is progress 1.5, so one iteration is reached and the next gets 0.5.
    // The lower bound keeps a negative t out of the unsigned conversion.
    const unsigned reached = t >= 1 ? times_
                                    : static_cast<unsigned>(std::min<double>(
                                          times_, std::floor(std::max(progress, 0.0) + kIterationTolerance)));
    while (completed_ < reached) {
        inner_->update(1);
        if (!stillRunning(run)) {
            return;
        }
        ++completed_;
        // Cleared before the call, so a stop() arriving from inside it does not stop the inner
        // action twice.
        innerRunning_ = false;
        inner_->stop();
        if (!stillRunning(run)) {
            return;
        }
        if (completed_ < times_) {
            innerRunning_ = true;
            inner_->startWithTarget(getTarget());
            if (!stillRunning(run)) {
                return;
            }
        }
    }
    if (innerRunning_) {
        // The tolerance can finish an iteration early and leave local just below 0, so it is
        // raised to 0. In the first iteration a negative value passes through, for eases that dip
        // below 0.
        const double local = progress - completed_;
        inner_->update(static_cast<float>(completed_ > 0 ? std::max(local, 0.0) : local));
    }
}

void Repeat::stop() {
    if (innerRunning_) {
        innerRunning_ = false;
        inner_->stop();
    }
    ActionInterval::stop();
}

} // namespace engine
