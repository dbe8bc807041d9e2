/*
 * Blends from the opacity read at each start to end_, writing an absolute value on every update
 * that has a target.
 */
#include "engine/actions/FadeTo.h"

#include "engine/actions/Interpolate.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* action = new FadeTo(duration, opacity);
    action->autorelease();
    return action;
}

FadeTo::FadeTo(float duration, uint8_t opacity) : ActionInterval(duration), end_(opacity) {}

FadeTo* FadeTo::clone() const {
    return create(duration_, end_);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (target_) {
        const float opacity = interpolate(start_, static_cast<float>(end_), t);
        // Clamping must precede the narrowing cast: fading 0 to 255 at t = 1.2 gives 306, which
        // would wrap to 50.
        target_->setOpacity(static_cast<uint8_t>(std::lround(std::clamp(opacity, 0.0f, 255.0f))));
    }
}

} // namespace engine
