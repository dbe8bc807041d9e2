#include "skeleton/BoneTimeline.h"

#include "skeleton/Skeleton.h"

#include <cmath>

namespace skeleton {

namespace {
struct Field {
    float BonePose::*pose;
    float BoneData::*setup;
};

Field fieldOf(Property property) {
    switch (property) {
    case Property::X: return {&BonePose::x, &BoneData::x};
    case Property::Y: return {&BonePose::y, &BoneData::y};
    case Property::ScaleX: return {&BonePose::scaleX, &BoneData::scaleX};
    case Property::ScaleY: return {&BonePose::scaleY, &BoneData::scaleY};
    case Property::ShearX: return {&BonePose::shearX, &BoneData::shearX};
    case Property::ShearY: return {&BonePose::shearY, &BoneData::shearY};
    default: return {&BonePose::rotation, &BoneData::rotation};
    }
}

// Into [-180, 180): a partial blend of angles turns the short way.
float wrapDegrees(float degrees) { return degrees - 360 * std::ceil(degrees / 360 - 0.5f); }
} // namespace

BoneTimeline::BoneTimeline(int bone, Property property, CurveFrames frames)
    : bone_(bone), property_(property), frames_(std::move(frames)) {}

float BoneTimeline::duration() const { return frames_.time(frames_.frameCount() - 1); }

void BoneTimeline::apply(Skeleton& skeleton, float time, float alpha, MixBlend blend) const {
    Bone& bone = skeleton.bone(bone_);
    if (!bone.isActive()) {
        return;
    }
    const Field field = fieldOf(property_);
    float& current = bone.pose().*field.pose;
    const float setup = bone.getData().*field.setup;
    if (time < frames_.time(0)) {
        if (blend == MixBlend::Setup) {
            current = setup;
        }
        return;
    }
    const float key = frames_.evaluate(time, 0);
    const bool scale = property_ == Property::ScaleX || property_ == Property::ScaleY;
    const float target = scale ? setup * key : setup + key;
    const bool angle = property_ == Property::Rotate;
    const auto towards = [&](float from) {
        if (alpha >= 1) {
            return target;
        }
        const float change = angle ? wrapDegrees(target - from) : target - from;
        return from + change * alpha;
    };
    switch (blend) {
    case MixBlend::Setup: current = towards(setup); break;
    case MixBlend::Replace: current = towards(current); break;
    case MixBlend::Add: current += (target - setup) * alpha; break;
    }
}

} // namespace skeleton
