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
      valueCount_(std::min(static_cast<int>(properties.size()), kMaxValues)), frames_(std::move(frames)) {
    for (int v = 0; v < valueCount_; ++v) {
        Target& target = targets_[v];
        switch (properties[v]) {
        case Property::X: target = {&BonePose::x, &BoneData::x}; break;
        case Property::Y: target = {&BonePose::y, &BoneData::y}; break;
        case Property::ScaleX: target = {&BonePose::scaleX, &BoneData::scaleX, true}; break;
        case Property::ScaleY: target = {&BonePose::scaleY, &BoneData::scaleY, true}; break;
        case Property::ShearX: target = {&BonePose::shearX, &BoneData::shearX}; break;
        case Property::ShearY: target = {&BonePose::shearY, &BoneData::shearY}; break;
        default: target = {&BonePose::rotation, &BoneData::rotation, false, true}; break;
        }
    }
}

float BoneTimeline::duration() const { return frames_.time(frames_.frameCount() - 1); }

void BoneTimeline::apply(Skeleton& skeleton, float time, float alpha, MixBlend blend) const {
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
    float keys[kMaxValues];
    frames_.evaluate(time, keys);
    for (int v = 0; v < valueCount_; ++v) {
        const Target& t = targets_[v];
        float& current = pose.*t.pose;
        const float setup = data.*t.setup;
        const float target = t.multiplies ? setup * keys[v] : setup + keys[v];
        if (blend == MixBlend::Add) {
            current += (target - setup) * alpha;
        } else if (alpha >= 1) {
            current = target;
        } else {
            const float from = blend == MixBlend::Setup ? setup : current;
            current = from + (t.angle ? wrapDegrees(target - from) : target - from) * alpha;
        }
    }
}

} // namespace skeleton
