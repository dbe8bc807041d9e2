/*
 * Turns an action's progress from 0 to 1 into a frame number and sets that frame on the sprite
 * only when it changes. startWithTarget remembers the sprite's texture and rectangle, update shows
 * frames, and stop may put the remembered picture back before it lets go of the sprite.
 */
#include "engine/scene/Animate.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
float durationOf(const Animation& animation) {
    return animation.getDuration() * static_cast<float>(animation.getLoops());
}
} // namespace

Animate* Animate::create(Animation* animation) {
    if (animation == nullptr || animation->getFrameCount() == 0) {
        log("Animate: no animation frames");
        return nullptr;
    }
    auto* animate = new Animate(animation);
    animate->autorelease();
    return animate;
}

Animate::Animate(Animation* animation) : ActionInterval(durationOf(*animation)), animation_(animation) {}

Animate* Animate::clone() const { return create(animation_.get()); }

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    // Forces the first update to set its frame, even if an earlier run ended on the same one.
    showing_ = false;
    if (sprite_ != nullptr) {
        originalTexture_ = sprite_->getTexture();
        originalRect_ = sprite_->getTextureRect();
    }
}

void Animate::update(float t) {
    if (sprite_ == nullptr) {
        return;
    }
    const std::size_t frames = animation_->getFrameCount();
    // Zero loops count as one, so that total - 1 below cannot wrap.
    const std::size_t total = frames * std::max(1u, animation_->getLoops());
    // Frame k shows over [k, k + 1) of the total; the end shows the last one.
    const auto slot = static_cast<std::size_t>(std::floor(std::clamp(t, 0.0f, 1.0f) * static_cast<float>(total)));
    // With 3 frames and 2 loops, t = 0.5 gives slot 3, frame 0 again; t = 1 gives slot 6, held to
    // 5, frame 2.
    const std::size_t frame = std::min(slot, total - 1) % frames;
    if (!showing_ || frame != shownFrame_) {
        sprite_->setSpriteFrame(animation_->getFrame(frame));
        shownFrame_ = frame;
        showing_ = true;
    }
}

void Animate::stop() {
    if (sprite_ != nullptr && animation_->getRestoreOriginalFrame()) {
        sprite_->setTexture(originalTexture_.get());
        sprite_->setTextureRect(originalRect_);
    }
    sprite_ = nullptr;
    originalTexture_ = RefPtr<Texture>();
    ActionInterval::stop();
}

} // namespace engine
