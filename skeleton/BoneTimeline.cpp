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

// Fields the compiler knows, so it addresses them directly.
template <float BonePose::*Pose0, float BoneData::*Setup0, float BonePose::*Pose1 = Pose0,
          float BoneData::*Setup1 = Setup0>
struct FixedTargets {
    [[nodiscard]] float& pose(BonePose& p, int v) const { return v == 0 ? p.*Pose0 : p.*Pose1; }
    [[nodiscard]] float setup(const BoneData& d, int v) const { return v == 0 ? d.*Setup0 : d.*Setup1; }
};
using RotateTargets = FixedTargets<&BonePose::rotation, &BoneData::rotation>;
using XTargets = FixedTargets<&BonePose::x, &BoneData::x>;
using YTargets = FixedTargets<&BonePose::y, &BoneData::y>;
using ScaleXTargets = FixedTargets<&BonePose::scaleX, &BoneData::scaleX>;
using ScaleYTargets = FixedTargets<&BonePose::scaleY, &BoneData::scaleY>;
using ShearXTargets = FixedTargets<&BonePose::shearX, &BoneData::shearX>;
using ShearYTargets = FixedTargets<&BonePose::shearY, &BoneData::shearY>;
using TranslateTargets = FixedTargets<&BonePose::x, &BoneData::x, &BonePose::y, &BoneData::y>;
using ScaleTargets = FixedTargets<&BonePose::scaleX, &BoneData::scaleX, &BonePose::scaleY, &BoneData::scaleY>;
using ShearTargets = FixedTargets<&BonePose::shearX, &BoneData::shearX, &BonePose::shearY, &BoneData::shearY>;
} // namespace

BoneTimeline::BoneTimeline(int bone, std::vector<Property> properties, CurveFrames frames)
    : Timeline(idsOf(bone, properties), false), bone_(bone),
      valueCount_(std::min({static_cast<int>(properties.size()), frames.valueCount(), kMaxValues})),
      angle_(!properties.empty() && properties[0] == Property::Rotate), frames_(std::move(frames)) {
    layout_ = layoutOf(properties, valueCount_);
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

BoneTimeline::Layout BoneTimeline::layoutOf(const std::vector<Property>& properties, int valueCount) {
    if (valueCount <= 0) {
        return Layout::Nothing;
    }
    const Property first = properties[0];
    if (valueCount == 1) {
        switch (first) {
        case Property::Rotate: return Layout::Rotate;
        case Property::X: return Layout::X;
        case Property::Y: return Layout::Y;
        case Property::ScaleX: return Layout::ScaleX;
        case Property::ScaleY: return Layout::ScaleY;
        case Property::ShearX: return Layout::ShearX;
        case Property::ShearY: return Layout::ShearY;
        default: return Layout::OneAdded; // any other property: through the stored target
        }
    }
    const Property second = properties[1];
    if (first == Property::X && second == Property::Y) {
        return Layout::Translate;
    }
    if (first == Property::ScaleX && second == Property::ScaleY) {
        return Layout::Scale;
    }
    if (first == Property::ShearX && second == Property::ShearY) {
        return Layout::Shear;
    }
    const bool multiplies = first == Property::ScaleX || first == Property::ScaleY;
    return multiplies ? Layout::TwoMultiplied : Layout::TwoAdded;
}

float BoneTimeline::duration() const { return frames_.time(frames_.frameCount() - 1); }

// `FullWeight`: alpha >= 1 and blend is not Add, the common case of one animation at full
// weight, where the key decides alone.
template <int Count, bool Multiplies, bool FullWeight, typename Targets>
[[gnu::always_inline]] inline void BoneTimeline::applyValues(Targets targets, Skeleton& skeleton, float time,
                                                             float alpha, MixBlend blend) const {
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
                targets.pose(pose, v) = targets.setup(data, v);
            }
        }
        return;
    }
    for (int v = 0; v < Count; ++v) {
        float& current = targets.pose(pose, v);
        const float setup = targets.setup(data, v);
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
    const StoredTargets stored{targets_};
    switch (layout_) {
    case Layout::Nothing: break;
    case Layout::Rotate: applyValues<1, false, FullWeight>(RotateTargets{}, skeleton, time, alpha, blend); break;
    case Layout::X: applyValues<1, false, FullWeight>(XTargets{}, skeleton, time, alpha, blend); break;
    case Layout::Y: applyValues<1, false, FullWeight>(YTargets{}, skeleton, time, alpha, blend); break;
    case Layout::ScaleX: applyValues<1, true, FullWeight>(ScaleXTargets{}, skeleton, time, alpha, blend); break;
    case Layout::ScaleY: applyValues<1, true, FullWeight>(ScaleYTargets{}, skeleton, time, alpha, blend); break;
    case Layout::ShearX: applyValues<1, false, FullWeight>(ShearXTargets{}, skeleton, time, alpha, blend); break;
    case Layout::ShearY: applyValues<1, false, FullWeight>(ShearYTargets{}, skeleton, time, alpha, blend); break;
    case Layout::Translate:
        applyValues<2, false, FullWeight>(TranslateTargets{}, skeleton, time, alpha, blend);
        break;
    case Layout::Scale: applyValues<2, true, FullWeight>(ScaleTargets{}, skeleton, time, alpha, blend); break;
    case Layout::Shear: applyValues<2, false, FullWeight>(ShearTargets{}, skeleton, time, alpha, blend); break;
    case Layout::OneAdded: applyValues<1, false, FullWeight>(stored, skeleton, time, alpha, blend); break;
    case Layout::TwoAdded: applyValues<2, false, FullWeight>(stored, skeleton, time, alpha, blend); break;
    case Layout::TwoMultiplied: applyValues<2, true, FullWeight>(stored, skeleton, time, alpha, blend); break;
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
