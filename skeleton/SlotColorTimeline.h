// SlotColorTimeline: keys some channels of a slot's tint and dark tint (absolute values, 0..1).
#pragma once

#include "skeleton/CurveFrames.h"
#include "skeleton/Timeline.h"

#include <vector>

namespace skeleton {

enum class ColorChannel { R, G, B, A, DarkR, DarkG, DarkB };

class SlotColorTimeline : public Timeline {
public:
    // `frames` holds one value per channel (at most kMaxChannels), in the order of `channels`.
    SlotColorTimeline(int slot, std::vector<ColorChannel> channels, CurveFrames frames);

    void apply(Skeleton& skeleton, float time, float alpha, MixBlend blend) const override;
    [[nodiscard]] float duration() const override;

    static constexpr std::size_t kMaxChannels = 7;

private:
    int slot_;
    std::vector<ColorChannel> channels_;
    CurveFrames frames_;
};

} // namespace skeleton
