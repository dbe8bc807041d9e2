#include "skeleton/BoneTimeline.h"

#include "skeleton/DegreeMath.h"
#include "skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>

namespace skeleton {

namespace {

std::vector<uint64_t> idsOf(int bone, const std::vector<Property>& properties) {
    std::vector<uint64_t> ids;
    for (Property property : properties) {
        ids.push_back(makePropertyId(property, bone));
    }
    return ids;
}
} // namespace

BoneTimeline::BoneTimeline(int bone, std::vector<Property> properties, CurveFrames frames)
    : Timeline(idsOf(bone, properties), false), bone_(bone),
      valueCount_(std::min({static_cast<int>(properties.size()), frames.valueCount(), kMaxValues})),
      angle_(!properties.empty() && properties[0] == Property::Rotate), frames_(std::move(frames)) {
    const bool multiplies =
        !properties.empty() && (properties[0] == Property::ScaleX || properties[0] == Property::ScaleY);
    const Shape shapes[] = {Shape::Nothing, multiplies ? Shape::OneMultiplied : Shape::OneAdded,
                            multiplies ? Shape::TwoMultiplied : Shape::TwoAdded};
    shape_ = shapes[std::max(valueCount_, 0)];
    for (int v = 0; v < valueCount_; ++v) {
        Target& target = targets_[v];
        switch (properties[v]) {
        case Property::X: target = {&BonePose::x, &BoneData::x}; break;
        case Property::Y: target = {&BonePose::y, &BoneData::y}; break;
        case Property::ScaleX: target = {&BonePose::scaleX, &BoneData::scaleX}; break;
        case Property::ScaleY: target = {&BonePose::scaleY, &BoneData::scaleY}; break;
        case Property::ShearX: target = {&BonePose::shearX, &BoneData::shearX}; break;
        case Property::ShearY: target = {&BonePose::shearY, &BoneData::shearY}; break;
        default: target = {&BonePose::rotation, &BoneData::rotation}; break;
        }
    }
}

float BoneTimeline::duration() const { return frames_.time(frames_.frameCount() - 1); }

// `FullWeight`: alpha >= 1 and blend is not Add, the common case of one animation at full
// weight, where the key decides alone.
template <int Count, bool Multiplies, bool FullWeight>
[[gnu::always_inline]] inline void BoneTimeline::applyValues(Skeleton& skeleton, float time, float alpha,
                                                             MixBlend blend) const {
    Bone& bone = skeleton.bone(bone_);
    if (!bone.isActive()) {
        return;
    }
    BonePose& pose = bone.pose();
    const BoneData& data = bone.getData();
    float keys[Count];
    if (!frames_.evaluate<Count>(time, keys)) {
        if (blend == MixBlend::Setup) {
            for (int v = 0; v < Count; ++v) {
                pose.*targets_[v].pose = data.*targets_[v].setup;
            }
        }
        return;
    }
    for (int v = 0; v < Count; ++v) {
        float& current = pose.*targets_[v].pose;
        const float setup = data.*targets_[v].setup;
        const float target = Multiplies ? setup * keys[v] : setup + keys[v];
        if (FullWeight) {
            current = target;
        } else if (blend == MixBlend::Add) {
            current += (target - setup) * alpha;
        } else {
            const float from = blend == MixBlend::Setup ? setup : current;
            current = from + (angle_ ? wrapDegrees(target - from) : target - from) * alpha;
        }
    }
}

template <bool FullWeight>
[[gnu::always_inline]] inline void BoneTimeline::applyShaped(Skeleton& skeleton, float time, float alpha,
                                                             MixBlend blend) const {
    switch (shape_) {
    case Shape::Nothing: break;
    case Shape::OneAdded: applyValues<1, false, FullWeight>(skeleton, time, alpha, blend); break;
    case Shape::OneMultiplied: applyValues<1, true, FullWeight>(skeleton, time, alpha, blend); break;
    case Shape::TwoAdded: applyValues<2, false, FullWeight>(skeleton, time, alpha, blend); break;
    case Shape::TwoMultiplied: applyValues<2, true, FullWeight>(skeleton, time, alpha, blend); break;
    }
}

void BoneTimeline::apply(Skeleton& skeleton, float time, float alpha, MixBlend blend) const {
    if (alpha >= 1 && blend != MixBlend::Add) {
        applyShaped<true>(skeleton, time, alpha, blend);
    } else {
        applyShaped<false>(skeleton, time, alpha, blend);
    }
}

void BoneTimeline::applyAll(const std::vector<const BoneTimeline*>& timelines, Skeleton& skeleton, float time,
                            float alpha, MixBlend blend) {
    if (alpha >= 1 && blend != MixBlend::Add) {
        for (const BoneTimeline* timeline : timelines) {
            timeline->applyShaped<true>(skeleton, time, alpha, blend);
        }
        return;
    }
    for (const BoneTimeline* timeline : timelines) {
        timeline->applyShaped<false>(skeleton, time, alpha, blend);
    }
}

} // namespace skeleton
