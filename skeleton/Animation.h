// Animation: a named set of timelines, its events and its duration (the time of its last key).
#pragma once

#include "skeleton/BoneTimeline.h"
#include "skeleton/Event.h"
#include "skeleton/PhysicsConstraintTimeline.h"
#include "skeleton/Timeline.h"

#include <memory>
#include <string>
#include <vector>

namespace skeleton {

class Animation {
public:
    // `events` in time order.
    Animation(std::string name, std::vector<std::unique_ptr<Timeline>> timelines, float duration,
              std::vector<Event> events = {});

    // Poses the skeleton at `time`; a looping animation wraps time into its duration.
    void apply(Skeleton& skeleton, float time, bool loop, float alpha, MixBlend blend) const;
    // Acts on the keys playback passed since `lastTime` (physics resets); `time` as apply's, wrapped.
    void passKeys(Skeleton& skeleton, float lastTime, float time, bool loop) const {
        for (const PhysicsResetTimeline* timeline : resetTimelines_) {
            timeline->passKeys(skeleton, lastTime, time, duration_, loop);
        }
    }

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] float duration() const { return duration_; }
    [[nodiscard]] const std::vector<std::unique_ptr<Timeline>>& timelines() const { return timelines_; }
    [[nodiscard]] const std::vector<Event>& events() const { return events_; }

private:
    std::string name_;
    std::vector<std::unique_ptr<Timeline>> timelines_;
    // The same timelines split by kind, for apply: bone timelines key nothing that the others
    // do, so they may go first, together, in runs of one layout.
    std::vector<const BoneTimeline*> boneTimelines_;
    std::vector<BoneTimeline::Run> boneRuns_;
    std::vector<const Timeline*> otherTimelines_;
    std::vector<const PhysicsResetTimeline*> resetTimelines_;
    float duration_;
    std::vector<Event> events_;
};

} // namespace skeleton
