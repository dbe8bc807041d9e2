// InheritTimeline: switches how a bone inherits its parent's transform at each key (stepped).
#pragma once

#include "skeleton/BoneData.h"
#include "skeleton/Timeline.h"

#include <vector>

namespace skeleton {

class InheritTimeline : public Timeline {
public:
    struct Key {
        float time;
        Inherit inherit;
    };
    InheritTimeline(int bone, std::vector<Key> keys)
        : Timeline({makePropertyId(Property::Inherit, bone)}, true), bone_(bone), keys_(std::move(keys)) {}

    void apply(Skeleton& skeleton, float time, float alpha, MixBlend blend) const override;
    [[nodiscard]] float duration() const override { return keys_.back().time; }

private:
    int bone_;
    std::vector<Key> keys_;
};

} // namespace skeleton
