// TransformConstraintTimeline: keys a transform constraint's six mixes (rotate, x, y, scale x and y,
// shear y), as absolute values: adding behaves like replacing.
#pragma once

#include "skeleton/CurveFrames.h"
#include "skeleton/Timeline.h"

namespace skeleton {

class TransformConstraintTimeline : public Timeline {
public:
    TransformConstraintTimeline(int constraint, CurveFrames frames);

    void apply(Skeleton& skeleton, float time, float alpha, MixBlend blend) const override;
    [[nodiscard]] float duration() const override { return frames_.time(frames_.frameCount() - 1); }

private:
    int constraint_;
    CurveFrames frames_;
};

} // namespace skeleton
