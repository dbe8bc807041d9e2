/*
 * Keeps a start and an end captured at each start, and shifts both by outside movement before
 * writing the next position.
 */
#include "engine/actions/MoveBy.h"

#include "engine/actions/Interpolate.h"
#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* action = new MoveBy(duration, delta);
    action->autorelease();
    return action;
}

MoveBy::MoveBy(float duration, const Vec2& delta) : ActionInterval(duration), delta_(delta) {}

MoveBy* MoveBy::clone() const {
    return create(duration_, delta_);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    end_ = start_ + delta_;
    lastWritten_ = start_;
}

void MoveBy::update(float t) {
    if (!target_) {
        return;
    }
    // If the last write was x = 10 and the node is now at 13, the whole path shifts by 3, so the
    // other movement is kept rather than overwritten.
    const Vec2 movedByOthers = target_->getPosition() - lastWritten_;
    start_ += movedByOthers;
    end_ += movedByOthers;
    lastWritten_ = interpolate(start_, end_, t);
    target_->setPosition(lastWritten_);
}

} // namespace engine
