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
      valueCount_(std::min(static_cast<int>(properties.size()), kMaxValues)),
      multiplies_(properties[0] == Property::ScaleX || properties[0] == Property::ScaleY),
      angle_(properties[0] == Property::Rotate), frames_(std::move(frames)) {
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

template <int Count, bool Multiplies>
[[gnu::always_inline]] inline void BoneTimeline::applyValues(BonePose& pose, const BoneData& data, float time, float alpha, MixBlend blend) const {
    float keys[Count];
    frames_.evaluate<Count>(time, keys);
    if (alpha >= 1 && blend != MixBlend::Add) {
        // The common case, one animation at full weight: the key decides alone.
        for (int v = 0; v < Count; ++v) {
            const float setup = data.*targets_[v].setup;
            pose.*targets_[v].pose = Multiplies ? setup * keys[v] : setup + keys[v];
        }
        return;
    }
    for (int v = 0; v < Count; ++v) {
        float& current = pose.*targets_[v].pose;
        const float setup = data.*targets_[v].setup;
        const float target = Multiplies ? setup * keys[v] : setup + keys[v];
        if (blend == MixBlend::Add) {
            current += (target - setup) * alpha;
        } else {
            const float from = blend == MixBlend::Setup ? setup : current;
            current = from + (angle_ ? wrapDegrees(target - from) : target - from) * alpha;
        }
    }
}

void BoneTimeline::apply(Skeleton& skeleton, float time, float alpha, MixBlend blend) const {
    applyInline(skeleton, time, alpha, blend);
}

void BoneTimeline::applyAll(const std::vector<const BoneTimeline*>& timelines, Skeleton& skeleton, float time,
                            float alpha, MixBlend blend) {
    for (const BoneTimeline* timeline : timelines) {
        timeline->applyInline(skeleton, time, alpha, blend);
    }
}

[[gnu::always_inline]] inline void BoneTimeline::applyInline(Skeleton& skeleton, float time, float alpha,
                                                             MixBlend blend) const {
    Bone& bone = skeleton.bone(bone_);
    if (!bone.isActive()) {
        return;
    }
    BonePose& pose = bone.pose();
    const BoneData& data = bone.getData();
    if (time < frames_.time(0)) {
        if (blend == MixBlend::Setup) {
            for (int v = 0; v < valueCount_; ++v) {
                pose.*targets_[v].pose = data.*targets_[v].setup;
            }
        }
        return;
    }
    if (valueCount_ == 1) {
        multiplies_ ? applyValues<1, true>(pose, data, time, alpha, blend)
                    : applyValues<1, false>(pose, data, time, alpha, blend);
    } else {
        multiplies_ ? applyValues<2, true>(pose, data, time, alpha, blend)
                    : applyValues<2, false>(pose, data, time, alpha, blend);
    }
}

} // namespace skeleton
