#include "engine/actions/Sequence.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine {

namespace {
// A child counts as passed this close to its end: float times and sums rarely meet exactly. The second
// term covers the float resolution of t in long sequences.
constexpr double kTimeTolerance = 1e-6;
constexpr double kRelativeTolerance = 1e-7;

float sumOfDurations(const std::vector<FiniteTimeAction*>& actions) {
    double total = 0;
    for (const FiniteTimeAction* action : actions) {
        if (action) {
            total += action->getDuration();
        }
    }
    return static_cast<float>(total);
}
} // namespace

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* sequence = new Sequence(actions);
    sequence->autorelease();
    return sequence;
}

Sequence::Sequence(const std::vector<FiniteTimeAction*>& actions) : ActionInterval(sumOfDurations(actions)) {
    for (FiniteTimeAction* action : actions) {
        if (!action) {
            log("Sequence: a null action was left out");
            continue;
        }
        const double duration = action->getDuration();
        children_.push_back(Child{action, total_, duration, total_ + duration});
        total_ += duration;
    }
    relativeTolerance_ = kRelativeTolerance * total_;
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(children_.size());
    for (const Child& child : children_) {
        copies.push_back(child.action->clone());
    }
    return create(copies);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentRunning_ = false;
    currentUntil_ = -std::numeric_limits<double>::infinity();
}

// The first child from the current one on whose end lies beyond `time`; the last child takes everything
// after. Children of no duration at or before `time` count as passed. Earlier children are finished, so
// the search starts at the current one: a step usually stays within it.
inline std::size_t Sequence::childAt(double time) const {
    const double reached = time + kTimeTolerance + relativeTolerance_;
    std::size_t index = current_;
    while (index + 1 < children_.size() && children_[index].end <= reached) {
        ++index;
    }
    return index;
}

void Sequence::update(float t) {
    const double time = t * total_;
    // The same test and arithmetic as childAt() and the tail of updateAcrossBoundaries(), for the case
    // in which no boundary is reached: the current child runs, has a duration and the time stays in it.
    if (time >= 0 && time + kTimeTolerance + relativeTolerance_ < currentUntil_) {
        const Child& child = children_[current_];
        child.action->update(static_cast<float>(std::max((time - child.start) / child.duration, 0.0)));
        return;
    }
    updateAcrossBoundaries(time);
    currentUntil_ = currentChildUntil();
}

double Sequence::currentChildUntil() const {
    if (!currentRunning_ || children_[current_].duration == 0) {
        return -std::numeric_limits<double>::infinity();
    }
    return current_ + 1 == children_.size() ? std::numeric_limits<double>::infinity() : children_[current_].end;
}

void Sequence::updateAcrossBoundaries(double time) {
    if (children_.empty() || !getTarget()) {
        return;
    }
    const unsigned run = startCount();
    const std::size_t reached = childAt(std::max(time, 0.0));
    while (current_ < reached) {
        FiniteTimeAction& passed = *children_[current_].action;
        if (!currentRunning_) {
            passed.startWithTarget(getTarget());
            currentRunning_ = true;
            if (!stillRunning(run)) {
                return;
            }
        }
        passed.update(1);
        if (!stillRunning(run)) {
            return;
        }
        currentRunning_ = false;
        passed.stop();
        if (!stillRunning(run)) {
            return;
        }
        ++current_;
    }
    const Child& child = children_[current_];
    if (!currentRunning_) {
        child.action->startWithTarget(getTarget());
        currentRunning_ = true;
        if (!stillRunning(run)) {
            return;
        }
    } else if (child.duration == 0) {
        return; // a last child of no duration had its one update
    }
    if (child.duration == 0) {
        child.action->update(1);
        return;
    }
    // Just past a boundary that counted as reached a hair early, the next child starts at 0, not before;
    // only a curve that dips below 0 from the start makes a child extrapolate backwards.
    const double local = (time - child.start) / child.duration;
    child.action->update(static_cast<float>(time >= 0 ? std::max(local, 0.0) : local));
}

void Sequence::stop() {
    if (currentRunning_) {
        currentRunning_ = false;
        children_[current_].action->stop();
    }
    currentUntil_ = -std::numeric_limits<double>::infinity();
    ActionInterval::stop();
}

} // namespace engine
