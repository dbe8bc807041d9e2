/*
 * Sorts an animation's timelines by kind once, on construction, then poses a skeleton from them:
 * bone timelines first, the others in list order. The sorted lists hold plain pointers to objects
 * that timelines_ owns.
 */
#include "skeleton/Animation.h"

#include "skeleton/BoneTimeline.h"

#include <cmath>

namespace skeleton {

Animation::Animation(std::string name, std::vector<std::unique_ptr<Timeline>> timelines, float duration,
                     std::vector<Event> events)
    : name_(std::move(name)), timelines_(std::move(timelines)), duration_(duration), events_(std::move(events)) {
    for (const auto& timeline : timelines_) {
        if (const auto* bone = dynamic_cast<const BoneTimeline*>(timeline.get())) {
            boneTimelines_.push_back(bone);
        } else if (const auto* reset = dynamic_cast<const PhysicsResetTimeline*>(timeline.get())) {
            // Left out of apply; passKeys runs these.
            resetTimelines_.push_back(reset);
        } else {
            otherTimelines_.push_back(timeline.get());
        }
    }
    boneRuns_ = BoneTimeline::groupByLayout(boneTimelines_);
}

void Animation::apply(Skeleton& skeleton, float time, bool loop, float alpha, MixBlend blend) const {
    // In a 2 s loop, 2.5 becomes 0.5. A zero duration is excluded because fmod by zero gives NaN.
    if (loop && duration_ > 0) {
        time = std::fmod(time, duration_);
    }
    BoneTimeline::applyAll(boneTimelines_, boneRuns_, skeleton, time, alpha, blend);
    for (const Timeline* timeline : otherTimelines_) {
        timeline->apply(skeleton, time, alpha, blend);
    }
}

} // namespace skeleton
