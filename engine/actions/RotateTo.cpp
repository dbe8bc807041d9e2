/*
 * Uses RotateBy's update with an absolute end angle.
 */
#include "engine/actions/RotateTo.h"

namespace engine {

RotateTo* RotateTo::create(float duration, float degrees) {
    auto* action = new RotateTo(duration, degrees);
    action->autorelease();
    return action;
}

RotateTo::RotateTo(float duration, float degrees) : RotateBy(duration, degrees) {}

RotateTo* RotateTo::clone() const {
    return create(duration_, given_);
}

void RotateTo::startWithTarget(Node* target) {
    RotateBy::startWithTarget(target);
    // Replaces the sum the base call has just stored; set before that call, it would be
    // overwritten.
    end_ = given_;
}

} // namespace engine
