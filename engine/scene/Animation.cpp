/*
 * Builds the frame list through addSpriteFrame alone, which drops nulls, so the frame count and
 * the duration cover real frames only: four pointers, one of them null, at 0.1 seconds a frame
 * last 0.3 seconds, not 0.4.
 */
#include "engine/scene/Animation.h"

namespace engine {

Animation* Animation::create() { return createAutoreleased<Animation>(); }

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops) {
    Animation* animation = create();
    for (SpriteFrame* frame : frames) {
        animation->addSpriteFrame(frame);
    }
    animation->setDelayPerUnit(delayPerUnit);
    animation->setLoops(loops);
    return animation;
}

bool Animation::init() { return true; }

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame != nullptr) {
        frames_.emplace_back(frame);
    }
}

void Animation::addSpriteFrameWithFile(const std::string& file) { addSpriteFrame(SpriteFrame::create(file)); }

} // namespace engine
