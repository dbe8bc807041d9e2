#include "engine/actions/ActionInterval.h"

#include <algorithm>
#include <cmath>

namespace engine {

ActionInterval::ActionInterval(float duration) {
    setDuration(duration);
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
    update(static_cast<float>(std::clamp(elapsed_ / duration_, 0.0, 1.0)));
}

} // namespace engine
