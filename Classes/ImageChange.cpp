#include "Classes/ImageChange.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Animate.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

namespace {
constexpr float kFrameSeconds = 0.1F;
} // namespace

ImageChange* ImageChange::create(const std::string& fileName) {
    auto* action = new ImageChange(fileName);
    action->autorelease();
    return action;
}

ImageChange::ImageChange(std::string fileName) : ActionInterval(0), fileName_(std::move(fileName)) {}

ImageChange* ImageChange::clone() const {
    return create(fileName_);
}

void ImageChange::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    auto* sprite = dynamic_cast<engine::Sprite*>(target);
    engine::SpriteFrame* frame = sprite != nullptr ? engine::SpriteFrame::create(getFileName()) : nullptr;
    if (frame == nullptr) {
        return;
    }
    // The one-frame animation alone would show the picture a frame late, after the next action of an
    // enclosing sequence had already begun; the picture is set now so that the change is exact.
    sprite->setSpriteFrame(frame);
    auto* animation = engine::Animation::createWithSpriteFrames({frame}, kFrameSeconds);
    sprite->runAction(
        engine::Sequence::create({engine::DelayTime::create(getDuration()), engine::Animate::create(animation)}));
}
