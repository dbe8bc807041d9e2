// PathConstraintTimeline: keys one of a path constraint's animated values: its position, its
// spacing, or its mixes (rotate, x, y). Values are absolute: adding behaves like replacing.
#pragma once

#include "skeleton/CurveFrames.h"
#include "skeleton/Timeline.h"

namespace skeleton {

class PathConstraintTimeline : public Timeline {
public:
    enum class Channel { Position, Spacing, Mix };
    // `frames` holds 1 value per key (3 for the mixes), already in skeleton units.
    PathConstraintTimeline(int constraint, Channel channel, CurveFrames frames);

    void apply(Skeleton& skeleton, float time, float alpha, MixBlend blend) const override;
    [[nodiscard]] float duration() const override { return frames_.time(frames_.frameCount() - 1); }

private:
    int constraint_;
    Channel channel_;
    CurveFrames frames_;
};

} // namespace skeleton
