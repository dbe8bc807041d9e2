// IkConstraintTimeline: keys an IK constraint's mix and softness (interpolated) and its bend
// direction, compress and stretch (held from the last key at or before the time).
#pragma once

#include "skeleton/CurveFrames.h"
#include "skeleton/IkConstraintData.h"
#include "skeleton/Timeline.h"

#include <vector>

namespace skeleton {

class IkConstraintTimeline : public Timeline {
public:
    struct Flags {
        int bendDirection;
        bool compress, stretch;
    };
    // `frames` holds mix and softness (in file units; `scale` is the loader scale) per key.
    IkConstraintTimeline(int constraint, CurveFrames frames, std::vector<Flags> flags, float scale);

    void apply(Skeleton& skeleton, float time, float alpha, MixBlend blend) const override;
    [[nodiscard]] float duration() const override { return frames_.time(frames_.frameCount() - 1); }

private:
    int constraint_;
    CurveFrames frames_;
    std::vector<Flags> flags_;
    float scale_;
};

} // namespace skeleton
