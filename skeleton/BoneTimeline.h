// BoneTimeline: keys one local value of one bone (rotation, x, y, scale x/y or shear x/y). Keys are
// offsets from the setup value, scales multiply it. Multi-value timelines of the file (translate,
// scale, shear) are read as one of these per value.
#pragma once

#include "skeleton/CurveFrames.h"
#include "skeleton/Timeline.h"

namespace skeleton {

class BoneTimeline : public Timeline {
public:
    // `property` is one of Rotate, X, Y, ScaleX, ScaleY, ShearX, ShearY.
    BoneTimeline(int bone, Property property, CurveFrames frames);

    void apply(Skeleton& skeleton, float time, float alpha, MixBlend blend) const override;
    [[nodiscard]] float duration() const override;
    [[nodiscard]] uint64_t propertyId() const override { return makePropertyId(property_, bone_); }
    [[nodiscard]] const CurveFrames& frames() const { return frames_; }

private:
    int bone_;
    Property property_;
    CurveFrames frames_;
};

} // namespace skeleton
