/*
 * Blends each colour channel between start_ and end_. startWithTarget() captures start_ and so has
 * to run before update(). A clone takes over only the duration and end colour, and reads its own
 * start colour when it is started.
 */
#include "engine/actions/TintTo.h"

#include "engine/actions/Interpolate.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
uint8_t channel(uint8_t from, uint8_t to, float t) {
    const float value = interpolate(static_cast<float>(from), static_cast<float>(to), t);
    // Clamped before the cast, since an overshooting t leaves the byte range: from 200 to 250 at t
    // = 1.2 gives 260, stored as 255.
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}
} // namespace

TintTo* TintTo::create(float duration, const Color3B& color) {
    auto* action = new TintTo(duration, color);
    action->autorelease();
    return action;
}

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return create(duration, Color3B{red, green, blue});
}

TintTo::TintTo(float duration, const Color3B& color) : ActionInterval(duration), end_(color) {}

TintTo* TintTo::clone() const {
    return create(duration_, end_);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintTo::update(float t) {
    if (target_) {
        target_->setColor(
            Color3B{channel(start_.r, end_.r, t), channel(start_.g, end_.g, t), channel(start_.b, end_.b, t)});
    }
}

} // namespace engine
