/*
 * Runs MoveBy's update towards a fixed end.
 */
#include "engine/actions/MoveTo.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* action = new MoveTo(duration, position);
    action->autorelease();
    return action;
}

// The base offset does not shape the path, because startWithTarget() replaces the end computed
// from it.
MoveTo::MoveTo(float duration, const Vec2& position) : MoveBy(duration, Vec2{}), destination_(position) {}

MoveTo* MoveTo::clone() const {
    return create(duration_, destination_);
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    end_ = destination_;
}

} // namespace engine
