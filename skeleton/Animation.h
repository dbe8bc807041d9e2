// Animation: a named set of timelines and its duration (the time of its last key).
#pragma once

#include "skeleton/Timeline.h"

#include <memory>
#include <string>
#include <vector>

namespace skeleton {

class Animation {
public:
    Animation(std::string name, std::vector<std::unique_ptr<Timeline>> timelines, float duration)
        : name_(std::move(name)), timelines_(std::move(timelines)), duration_(duration) {}

    // Poses the skeleton at `time`; a looping animation wraps time into its duration.
    void apply(Skeleton& skeleton, float time, bool loop, float alpha, MixBlend blend) const;

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] float duration() const { return duration_; }
    [[nodiscard]] const std::vector<std::unique_ptr<Timeline>>& timelines() const { return timelines_; }

private:
    std::string name_;
    std::vector<std::unique_ptr<Timeline>> timelines_;
    float duration_;
};

} // namespace skeleton
