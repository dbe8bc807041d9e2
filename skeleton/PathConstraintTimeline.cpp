/*
 * Writes keyed values into the skeleton's own pose of a path constraint, where the solver's later
 * run can pick them up. One loop serves every channel: apply points it at one field for position
 * or spacing, or at three for the mixes.
 */
#include "skeleton/PathConstraintTimeline.h"

#include "skeleton/Skeleton.h"

#include <algorithm>

namespace skeleton {

namespace {
// The three mixes share one property because a single timeline keys them together.
Property propertyOf(PathConstraintTimeline::Channel channel) {
    switch (channel) {
    case PathConstraintTimeline::Channel::Position: return Property::PathPosition;
    case PathConstraintTimeline::Channel::Spacing: return Property::PathSpacing;
    default: return Property::PathMix;
    }
}
} // namespace

PathConstraintTimeline::PathConstraintTimeline(int constraint, Channel channel, CurveFrames frames)
    : Timeline({makePropertyId(propertyOf(channel), constraint)}, false), constraint_(constraint), channel_(channel),
      frames_(std::move(frames)) {}

void PathConstraintTimeline::apply(Skeleton& skeleton, float time, float alpha, MixBlend blend) const {
    PathConstraintPose& pose = skeleton.pathPose(constraint_);
    const PathConstraintPose& setup = skeleton.data().pathConstraints[constraint_].setup;
    float* targets[3] = {&pose.mixRotate, &pose.mixX, &pose.mixY};
    const float* setups[3] = {&setup.mixRotate, &setup.mixX, &setup.mixY};
    int count = 3;
    if (channel_ != Channel::Mix) {
        targets[0] = channel_ == Channel::Position ? &pose.position : &pose.spacing;
        setups[0] = channel_ == Channel::Position ? &setup.position : &setup.spacing;
        count = 1;
    }
    alpha = std::min(alpha, 1.0f);
    float keyed[3];
    const bool started = frames_.evaluate(time, keyed);
    for (int i = 0; i < count; ++i) {
        // Without a keyed value yet, only a setup blend writes anything; other blends leave the
        // pose alone.
        if (!started) {
            if (blend == MixBlend::Setup) {
                *targets[i] = *setups[i];
            }
            continue;
        }
        // Starting from setup makes the result independent of what the pose held before. A start
        // of 1 and a key of 0 at alpha 0.25 give 0.75.
        const float from = blend == MixBlend::Setup ? *setups[i] : *targets[i];
        *targets[i] = from + (keyed[i] - from) * alpha;
    }
}

} // namespace skeleton
