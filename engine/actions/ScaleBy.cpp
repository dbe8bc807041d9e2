/*
 * Reuses ScaleTo's capture and update, changing only the end scale.
 */
#include "engine/actions/ScaleBy.h"

namespace engine {

ScaleBy* ScaleBy::create(float duration, float factor) {
    return create(duration, factor, factor);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    auto* action = new ScaleBy(duration, Vec2{factorX, factorY});
    action->autorelease();
    return action;
}

ScaleBy::ScaleBy(float duration, const Vec2& factors) : ScaleTo(duration, factors) {}

ScaleBy* ScaleBy::clone() const {
    return create(duration_, given_.x, given_.y);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Needs the start_ that the base call has just read. A scale of (2, 1) with factors (1.5, 3)
    // ends at (3, 3); an axis starting at 0 stays 0.
    end_ = Vec2{start_.x * given_.x, start_.y * given_.y};
}

} // namespace engine
