#include "engine/actions/ActionInterval.h"

#include <algorithm>

namespace engine {

ActionInterval::ActionInterval(float duration) {
    duration_ = usableDuration(duration);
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
    const double duration = usableDuration(duration_);
    if (elapsed_ + kEndTolerance >= duration) {
        update(1);
        return;
    }
    update(static_cast<float>(std::clamp(elapsed_ / duration, 0.0, 1.0)));
}

} // namespace engine
