/*
 * Blends both axes from the scale read at each start to end_, and writes absolute values, so a
 * scale set by others meanwhile is overwritten.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/actions/Interpolate.h"
#include "engine/scene/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* action = new ScaleTo(duration, Vec2{scaleX, scaleY});
    action->autorelease();
    return action;
}

ScaleTo::ScaleTo(float duration, const Vec2& scale) : ActionInterval(duration), given_(scale) {}

ScaleTo* ScaleTo::clone() const {
    return create(duration_, given_.x, given_.y);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = Vec2{target->getScaleX(), target->getScaleY()};
    // A separate copy lets ScaleBy replace the end while given_ keeps the creation values that
    // clone() passes on.
    end_ = given_;
}

void ScaleTo::update(float t) {
    if (target_) {
        // Not clamped, so an overshooting ease can pass the end scale or drop below zero.
        const Vec2 scale = interpolate(start_, end_, t);
        target_->setScale(scale.x, scale.y);
    }
}

} // namespace engine
