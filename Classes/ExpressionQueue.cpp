/*
 * Lines up one expression behind the playing animation, or returns false when the character is
 * null or already has one waiting.
 */
#include "Classes/ExpressionQueue.h"

#include "skeleton/SkeletonAnimation.h"

bool ExpressionQueue::offer(skeleton::SkeletonAnimation* character, const std::string& animation) {
    if (character == nullptr || character->getWaitingCount(kTrack) > 0) {
        return false;
    }
    return character->addAnimation(kTrack, animation, false, 0) != nullptr;
}
