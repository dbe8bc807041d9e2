// Sequence: runs actions one after the other; its duration is the sum of theirs. Each child starts
// (capturing its start values) when the time reaches it and gets a final update(1) and stop() when the
// time passes its end, even when one long step jumps over several children: they then run in order
// within that step. So an instant child between two timed ones fires exactly once, in the step in
// which the first ends, before the second's first update. The last child is stopped with the sequence.
// A sequence only moves forward: an easing curve that swings back does not restart finished children.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

#include <initializer_list>
#include <limits>
#include <vector>

namespace engine {

class Sequence : public ActionInterval {
public:
    // Null entries are skipped with a log line; an empty sequence takes no time and does nothing.
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    [[nodiscard]] Sequence* clone() const override;

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    struct Child {
        RefPtr<FiniteTimeAction> action;
        double start;    // seconds into the sequence
        double duration; // seconds
        double end;      // start + duration
    };

    explicit Sequence(const std::vector<FiniteTimeAction*>& actions);
    [[nodiscard]] std::size_t childAt(double time) const;
    // Starts and finishes children as the time crosses their boundaries, then updates the current one.
    void updateAcrossBoundaries(double time);
    [[nodiscard]] double currentChildUntil() const;

    std::vector<Child> children_;
    double total_ = 0;        // the exact sum of the children's durations
    double relativeTolerance_ = 0; // the part of a boundary's tolerance that grows with the length
    std::size_t current_ = 0; // the children before it are finished and stopped
    bool currentRunning_ = false;
    // Most steps fall inside the running child: while the reached time stays below this, update() hands
    // the time straight to it. Minus infinity when a step needs the boundary handling (no child running,
    // one of no duration); plus infinity for the last child, which takes everything after.
    double currentUntil_ = -std::numeric_limits<double>::infinity();
};

} // namespace engine
