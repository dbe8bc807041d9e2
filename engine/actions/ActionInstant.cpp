/*
 * Applies the effect on the first step, whatever its dt; each start rearms it.
 */
#include "engine/actions/ActionInstant.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float /*dt*/) {
    update(1);
    done_ = true;
}

} // namespace engine
