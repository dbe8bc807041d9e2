/*
 * Adds parabolic hops to a straight path that is captured at each start and shifted by outside
 * movement before each write.
 */
#include "engine/actions/JumpBy.h"

#include "engine/actions/Interpolate.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    auto* action = new JumpBy(duration, delta, height, jumps);
    action->autorelease();
    return action;
}

JumpBy::JumpBy(float duration, const Vec2& given, float height, int jumps)
    : ActionInterval(duration), given_(given), height_(height), jumps_(std::max(jumps, 0)) {}

JumpBy* JumpBy::clone() const {
    return create(duration_, given_, height_, jumps_);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    end_ = start_ + given_;
    // Must equal the start position, or the first update would mistake the difference for outside
    // movement.
    lastWritten_ = start_;
}

void JumpBy::update(float t) {
    if (!target_) {
        return;
    }
    const Vec2 movedByOthers = target_->getPosition() - lastWritten_;
    start_ += movedByOthers;
    end_ += movedByOthers;
    // The fraction of the current hop: 2 jumps at t = 0.25 give 0.5, and 4 × 0.5 × 0.5 = 1 is the
    // full height. At t = 1 it is 0, so the landing has no offset.
    const float hop = jumps_ > 0 ? std::fmod(t * static_cast<float>(jumps_), 1.0f) : 0.0f;
    const Vec2 line = interpolate(start_, end_, t);
    lastWritten_ = Vec2{line.x, line.y + height_ * 4 * hop * (1 - hop)};
    target_->setPosition(lastWritten_);
}

} // namespace engine
