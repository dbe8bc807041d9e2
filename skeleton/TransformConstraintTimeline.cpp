/*
 * Blends six keyed mix values into a transform constraint's live pose. The pose and its setup
 * values are looked up by the same constraint index. Both pass through a plain array so one loop
 * can blend them, which holds only while toArray and fromArray keep the same order.
 */
#include "skeleton/TransformConstraintTimeline.h"

#include "skeleton/Skeleton.h"

#include <algorithm>

namespace skeleton {

namespace {
constexpr int kMixes = 6;

void toArray(const TransformConstraintPose& p, float* out) {
    const float values[kMixes] = {p.mixRotate, p.mixX, p.mixY, p.mixScaleX, p.mixScaleY, p.mixShearY};
    std::copy(values, values + kMixes, out);
}

TransformConstraintPose fromArray(const float* v) { return {v[0], v[1], v[2], v[3], v[4], v[5]}; }
} // namespace

TransformConstraintTimeline::TransformConstraintTimeline(int constraint, CurveFrames frames)
    : Timeline({makePropertyId(Property::TransformConstraint, constraint)}, false), constraint_(constraint),
      frames_(std::move(frames)) {}

void TransformConstraintTimeline::apply(Skeleton& skeleton, float time, float alpha, MixBlend blend) const {
    TransformConstraintPose& pose = skeleton.transformPose(constraint_);
    const TransformConstraintPose& setup = skeleton.data().transformConstraints[constraint_].setup;
    // Only the upper end is limited: an alpha of 2 acts as 1, so the result cannot overshoot the
    // key.
    alpha = std::min(alpha, 1.0f);
    float keyed[kMixes];
    if (!frames_.evaluate<kMixes>(time, keyed)) {
        // With no keyed values, the other blends leave the pose as it is.
        if (blend == MixBlend::Setup) {
            pose = setup;
        }
        return;
    }
    float from[kMixes];
    toArray(blend == MixBlend::Setup ? setup : pose, from);
    // From 0.2 towards a key of 1.0 at alpha 0.5 gives 0.6.
    for (int i = 0; i < kMixes; ++i) {
        keyed[i] = from[i] + (keyed[i] - from[i]) * alpha;
    }
    pose = fromArray(keyed);
}

} // namespace skeleton
