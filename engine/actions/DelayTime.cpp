/*
 * Only passes time: ActionInterval counts it, and update() stays the empty one from Action.
 */
#include "engine/actions/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float duration) {
    auto* action = new DelayTime(duration);
    action->autorelease();
    return action;
}

DelayTime::DelayTime(float duration) : ActionInterval(duration) {}

DelayTime* DelayTime::clone() const {
    return create(duration_);
}

} // namespace engine
