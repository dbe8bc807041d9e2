/*
 * Reuses JumpBy's path and hops, changing only the end point.
 */
#include "engine/actions/JumpTo.h"

namespace engine {

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    auto* action = new JumpTo(duration, position, height, jumps);
    action->autorelease();
    return action;
}

JumpTo::JumpTo(float duration, const Vec2& position, float height, int jumps)
    : JumpBy(duration, position, height, jumps) {}

JumpTo* JumpTo::clone() const {
    return create(duration_, given_, height_, jumps_);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Must follow the base call, which sets end_ to start plus given_. Outside movement during the
    // jump still shifts this landing point.
    end_ = given_;
}

} // namespace engine
