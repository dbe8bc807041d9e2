/*
 * Poses an IK constraint by fading mix and softness toward their interpolated keys, while the
 * flags switch outright whatever the alpha.
 */
#include "skeleton/IkConstraintTimeline.h"

#include "skeleton/Skeleton.h"

#include <algorithm>

namespace skeleton {

IkConstraintTimeline::IkConstraintTimeline(int constraint, CurveFrames frames, std::vector<Flags> flags, float scale)
    : Timeline({makePropertyId(Property::IkConstraint, constraint)}, false), constraint_(constraint),
      frames_(std::move(frames)), flags_(std::move(flags)), scale_(scale) {}

// Values are absolute: adding behaves like replacing.
void IkConstraintTimeline::apply(Skeleton& skeleton, float time, float alpha, MixBlend blend) const {
    IkConstraintPose& pose = skeleton.ikPose(constraint_);
    const IkConstraintPose& setup = skeleton.data().ikConstraints[constraint_].setup;
    alpha = std::min(alpha, 1.0f);
    float values[2];
    if (!frames_.evaluate(time, values)) {
        if (blend == MixBlend::Setup) {
            pose = setup;
        }
        return;
    }
    // This may alias the live pose, which works because each field is read before it is written. A
    // mix of 0.2 keyed to 1 at alpha 0.5 becomes 0.6.
    const IkConstraintPose& from = blend == MixBlend::Setup ? setup : pose;
    pose.mix = from.mix + (values[0] - from.mix) * alpha;
    // Only the keyed value is in file units; the setup and live softness are already scaled.
    pose.softness = from.softness + (values[1] * scale_ - from.softness) * alpha;
    const Flags& flags = flags_[frames_.frameAt(time)];
    pose.bendDirection = flags.bendDirection;
    pose.compress = flags.compress;
    pose.stretch = flags.stretch;
}

} // namespace skeleton
