/*
 * Sets visibility from the position of t within equal slices, and puts back the saved state on
 * stop.
 */
#include "engine/actions/Blink.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

Blink* Blink::create(float duration, unsigned times) {
    auto* action = new Blink(duration, times);
    action->autorelease();
    return action;
}

Blink::Blink(float duration, unsigned times) : ActionInterval(duration), times_(times) {}

Blink* Blink::clone() const {
    return create(duration_, times_);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    wasVisible_ = target->isVisible();
}

void Blink::update(float t) {
    if (!target_ || times_ == 0) {
        return;
    }
    // With times_ 2 a slice is 0.5: t = 0.2 is not above 0.25, so hidden; t = 0.8 leaves 0.3, so
    // visible.
    const float slice = 1.0f / static_cast<float>(times_);
    target_->setVisible(std::fmod(t, slice) > slice / 2);
}

void Blink::stop() {
    // Must precede the base stop(), which clears target_.
    if (target_) {
        target_->setVisible(wasVisible_);
    }
    ActionInterval::stop();
}

} // namespace engine
