/*
 * Works out a bone's axes for the inherit modes that take only part of the parent, and reads
 * rotation and scale back out of the world matrix. The header's updateWorld calls
 * partlyInheritedAxes, which picks one of two helpers or returns the cached local axes. The
 * helpers divide the placement's scale out of the parent's world axes because updateWorld
 * multiplies it in again.
 */
#include "skeleton/Bone.h"

#include "skeleton/DegreeMath.h"

#include <cmath>

namespace skeleton {

namespace {
constexpr float kDegrees = kRadiansToDegrees;

BoneAxes multiply(const BoneAxes& m, const BoneAxes& l) {
    return {m.a * l.a + m.b * l.c, m.a * l.b + m.b * l.d, m.c * l.a + m.d * l.c, m.c * l.b + m.d * l.d};
}

// The parent's rotation and reflection taken out, its scale kept, its shear dropped.
BoneAxes withoutParentRotation(const Bone& parent, const BonePose& p, const Placement& placement) {
    float pa = parent.getA(), pb = parent.getB(), pc = parent.getC(), pd = parent.getD();
    float parentAngle = 0;
    float s = pa * pa + pc * pc;
    if (s > 0.0001f) {
        // The ratio of y scale to x scale, with the determinant's sign dropped. An unrotated
        // parent scaled 2 by 3 gives 6 / 4 = 1.5, so with a placement scale of 1 pd becomes 2 *
        // 1.5 = 3.
        s = std::fabs(pa * pd - pb * pc) / s;
        pa /= placement.scaleX;
        pc /= placement.scaleY;
        pb = pc * s;
        pd = pa * s;
        parentAngle = std::atan2(pc, pa) * kDegrees;
    } else {
        pa = 0;
        pc = 0;
        parentAngle = 90 - std::atan2(pd, pb) * kDegrees;
    }
    // Taking the parent's angle off first cancels the turn that the product below puts back: a
    // bone at 50 under a parent at 30 gets axes at 20, which end at 50 again.
    const BoneAxes l = localAxes(p.rotation - parentAngle, p);
    const float la = l.a, lb = l.b, lc = l.c, ld = l.d;
    return {pa * la - pb * lc, pa * lb - pb * ld, pc * la + pd * lc, pc * lb + pd * ld};
}

// Axes that follow the parent's direction with unit length; noScale keeps the parent's reflection.
BoneAxes withoutParentScale(const Bone& parent, const BonePose& p, const Placement& placement, bool keepReflection) {
    const float pa = parent.getA(), pb = parent.getB(), pc = parent.getC(), pd = parent.getD();
    float sinR, cosR;
    sinCosDegrees(p.rotation, sinR, cosR);
    float za = (pa * cosR + pb * sinR) / placement.scaleX;
    float zc = (pc * cosR + pd * sinR) / placement.scaleY;
    float length = std::sqrt(za * za + zc * zc);
    if (length > 0.00001f) {
        length = 1 / length;
    }
    za *= length;
    zc *= length;
    // The parent's world axes include the placement's mirroring, so only a determinant sign that
    // differs from it counts as a reflection among the bones.
    const bool skeletonMirrored = (placement.scaleX < 0) != (placement.scaleY < 0);
    const float flip = keepReflection && ((pa * pd - pb * pc < 0) != skeletonMirrored) ? -1.0f : 1.0f;
    // The y axis is the x axis turned a quarter, flipped to keep the parent's reflection.
    const float zb = -zc * flip, zd = za * flip;
    if (p.shearX == 0 && p.shearY == 0) {
        return {za * p.scaleX, zb * p.scaleY, zc * p.scaleX, zd * p.scaleY}; // own axes are the scales alone
    }
    return multiply({za, zb, zc, zd}, localAxes(0, p));
}
} // namespace

void Bone::setToSetupPose() {
    const BoneData& d = *data_;
    pose_ = {d.x, d.y, d.rotation, d.scaleX, d.scaleY, d.shearX, d.shearY, d.inherit};
    applied_ = pose_;
}

// Needed after a change to the applied rotation, scale or shear, because updateWorldTransform uses
// the cached local_ without rebuilding it.
void Bone::updateAppliedAxes() { local_ = localAxes(applied_.rotation, applied_); }

void Bone::updateWorldTransform(const Bone* parent, const Placement& placement) { updateWorld(parent, placement); }

BoneAxes Bone::partlyInheritedAxes(const Bone& parent, const Placement& placement) const {
    switch (applied_.inherit) {
    case Inherit::NoRotationOrReflection: return withoutParentRotation(parent, applied_, placement);
    case Inherit::NoScale:
    case Inherit::NoScaleOrReflection:
        return withoutParentScale(parent, applied_, placement, applied_.inherit == Inherit::NoScale);
    default: return local_; // OnlyTranslation (Normal never comes here)
    }
}

float Bone::getWorldRotationX() const { return std::atan2(world_.c, world_.a) * kDegrees; }
float Bone::getWorldRotationY() const { return std::atan2(world_.d, world_.b) * kDegrees; }
// The length of a column, so a mirrored bone also reports a positive scale.
float Bone::getWorldScaleX() const { return std::sqrt(world_.a * world_.a + world_.c * world_.c); }
float Bone::getWorldScaleY() const { return std::sqrt(world_.b * world_.b + world_.d * world_.d); }

} // namespace skeleton
