#include "engine/actions/ActionInterval.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Float frame times rarely sum to the duration exactly; this much short of it counts as there.
constexpr double kTimeTolerance = 1e-6;
} // namespace

ActionInterval::ActionInterval(float duration) {
    duration_ = usableDuration(duration);
}

float ActionInterval::usableDuration(float duration) {
    return duration > 0 && std::isfinite(duration) ? duration : 0.0f;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
    ++starts_;
}

void ActionInterval::step(float dt) {
    if (dt > 0 && std::isfinite(dt)) {
        elapsed_ += dt;
    }
    if (isDone()) {
        update(1);
        return;
    }
    update(static_cast<float>(std::clamp(elapsed_ / usableDuration(duration_), 0.0, 1.0)));
}

bool ActionInterval::isDone() const {
    return elapsed_ + kTimeTolerance >= usableDuration(duration_);
}

} // namespace engine
