// DrawOrderTimeline: replaces the slots' drawing order at each key (always stepped).
#pragma once

#include "skeleton/Timeline.h"

#include <vector>

namespace skeleton {

class DrawOrderTimeline : public Timeline {
public:
    struct Key {
        float time;
        std::vector<int> order; // slot indices, first drawn first; empty: setup order
    };
    explicit DrawOrderTimeline(std::vector<Key> keys)
        : Timeline({makePropertyId(Property::DrawOrder, 0)}, true), keys_(std::move(keys)) {}

    void apply(Skeleton& skeleton, float time, float alpha, MixBlend blend) const override;
    [[nodiscard]] float duration() const override { return keys_.back().time; }

private:
    std::vector<Key> keys_;
};

} // namespace skeleton
