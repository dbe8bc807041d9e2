/*
 * Runs all children on one clock: startWithTarget() starts them in list order, update() rescales
 * the spawn's t to each child's own duration, and stop() ends those still running. The running
 * flag makes sure a child is stopped once per start. Calls into a child can end or restart the
 * spawn itself, so the loops that start and update check stillRunning() after them and leave if
 * that run is over.
 */
#include "engine/actions/Spawn.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine {

namespace {
// A shorter child counts as finished this close to its end (float times rarely meet exactly).
constexpr float kTimeTolerance = 1e-6f;
constexpr float kRelativeTolerance = 1e-7f;

float longestDuration(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0;
    for (const FiniteTimeAction* action : actions) {
        if (action) {
            longest = std::max(longest, action->getDuration());
        }
    }
    return longest;
}
} // namespace

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* spawn = new Spawn(actions);
    spawn->autorelease();
    return spawn;
}

Spawn::Spawn(const std::vector<FiniteTimeAction*>& actions) : ActionInterval(longestDuration(actions)) {
    for (FiniteTimeAction* action : actions) {
        if (!action) {
            log("Spawn: a null action was left out");
            continue;
        }
        children_.push_back(Child{action, action->getDuration(), false});
    }
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(children_.size());
    for (const Child& child : children_) {
        copies.push_back(child.action->clone());
    }
    return create(copies);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    const unsigned run = startCount();
    for (Child& child : children_) {
        // Set before the child starts, so that a stop() of the spawn from inside that start
        // reaches this child too.
        child.running = true;
        child.action->startWithTarget(target);
        if (!stillRunning(run)) {
            return;
        }
    }
}

void Spawn::update(float t) {
    const unsigned run = startCount();
    // The second tolerance grows with the length, as float spacing does: at 100 seconds the sum is
    // about 1.1e-5.
    const float time = t * duration_ + kTimeTolerance + kRelativeTolerance * duration_;
    for (Child& child : children_) {
        if (!child.running) {
            continue;
        }
        // Children as long as the spawn do not finish here: they take t unchanged, overshoot
        // included, until stop(). With a spawn of 4 seconds and a child of 2, t = 0.25 gives the
        // child 0.5, and t = 0.5 finishes it. A child of no duration finishes at its first update
        // and so never reaches the division.
        const bool finished = child.duration == 0 || (child.duration < duration_ && time >= child.duration);
        child.action->update(finished ? 1.0f : child.duration == duration_ ? t : t * duration_ / child.duration);
        if (!stillRunning(run)) {
            return;
        }
        if (finished) {
            // Cleared first, so a stop() of the spawn from within the child's stop() does not stop
            // it twice.
            child.running = false;
            child.action->stop();
            if (!stillRunning(run)) {
                return;
            }
        }
    }
}

void Spawn::stop() {
    for (Child& child : children_) {
        if (child.running) {
            child.running = false;
            child.action->stop();
        }
    }
    ActionInterval::stop();
}

} // namespace engine
