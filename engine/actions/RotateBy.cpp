/*
 * Interpolates between angles captured at each start. Unlike MoveBy it does not track outside
 * changes: the next update overwrites a rotation set by anything else.
 */
#include "engine/actions/RotateBy.h"

#include "engine/actions/Interpolate.h"
#include "engine/scene/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float degrees) {
    auto* action = new RotateBy(duration, degrees);
    action->autorelease();
    return action;
}

RotateBy::RotateBy(float duration, float degrees) : ActionInterval(duration), given_(degrees) {}

RotateBy* RotateBy::clone() const {
    return create(duration_, given_);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    // Kept apart from given_, so a restart adds the same angle to the new rotation: 90 from 30
    // ends at 120, then at 210.
    end_ = start_ + given_;
}

void RotateBy::update(float t) {
    if (target_) {
        target_->setRotation(interpolate(start_, end_, t));
    }
}

} // namespace engine
