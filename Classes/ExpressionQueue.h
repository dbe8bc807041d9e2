// ExpressionQueue: how the menu screens line up random expressions on a character. A new draw is
// queued on track 0 (no loop, no delay) only while nothing waits behind the animation playing, so at
// most one expression is pending: memory stays flat however long the screen stays open, and the
// character still plays expressions back to back.
#pragma once

#include <string>

namespace skeleton {
class SkeletonAnimation;
}

class ExpressionQueue {
public:
    static constexpr int kTrack = 0;

    // True when the expression was queued; false when one is already waiting (or no skeleton, or no
    // animation of that name, which the skeleton logs).
    static bool offer(skeleton::SkeletonAnimation* character, const std::string& animation);
};
