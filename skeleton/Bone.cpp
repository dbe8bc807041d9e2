#include "skeleton/Bone.h"

#include "skeleton/DegreeMath.h"

#include <cmath>

namespace skeleton {

namespace {
constexpr float kDegrees = kRadiansToDegrees;
struct Axes {
    float a, b, c, d; // x axis (a, c), y axis (b, d)
};

// The bone's own rotation, scale and shear; `rotation` may already have the parent's angle removed.
inline Axes localAxes(float rotation, const BonePose& p) {
    float sinX, cosX;
    sinCosDegrees(rotation + p.shearX, sinX, cosX);
    if (p.shearY == p.shearX) {
        return {cosX * p.scaleX, -sinX * p.scaleY, sinX * p.scaleX, cosX * p.scaleY};
    }
    float sinY, cosY;
    sinCosDegrees(rotation + 90 + p.shearY, sinY, cosY);
    return {cosX * p.scaleX, cosY * p.scaleY, sinX * p.scaleX, sinY * p.scaleY};
}

inline Axes multiply(const Axes& m, const Axes& l) {
    return {m.a * l.a + m.b * l.c, m.a * l.b + m.b * l.d, m.c * l.a + m.d * l.c, m.c * l.b + m.d * l.d};
}

// The parent's rotation and reflection taken out, its scale kept, its shear dropped.
Axes withoutParentRotation(const Bone& parent, const BonePose& p, const Placement& placement) {
    float pa = parent.getA(), pb = parent.getB(), pc = parent.getC(), pd = parent.getD();
    float parentAngle = 0;
    float s = pa * pa + pc * pc;
    if (s > 0.0001f) {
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
    const Axes l = localAxes(p.rotation - parentAngle, p);
    const float la = l.a, lb = l.b, lc = l.c, ld = l.d;
    return {pa * la - pb * lc, pa * lb - pb * ld, pc * la + pd * lc, pc * lb + pd * ld};
}

// Axes that follow the parent's direction with unit length; noScale keeps the parent's reflection.
Axes withoutParentScale(const Bone& parent, const BonePose& p, const Placement& placement, bool keepReflection) {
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
    const bool skeletonMirrored = (placement.scaleX < 0) != (placement.scaleY < 0);
    const float flip = keepReflection && ((pa * pd - pb * pc < 0) != skeletonMirrored) ? -1.0f : 1.0f;
    // The y axis is the x axis turned a quarter, flipped to keep the parent's reflection.
    const float zb = -zc * flip, zd = za * flip;
    return multiply({za, zb, zc, zd}, localAxes(0, p));
}
} // namespace

void Bone::setToSetupPose() {
    const BoneData& d = *data_;
    pose_ = {d.x, d.y, d.rotation, d.scaleX, d.scaleY, d.shearX, d.shearY, d.inherit};
    applied_ = pose_;
}

[[gnu::always_inline]] inline void Bone::localAxesFromApplied() {
    const Axes l = localAxes(applied_.rotation, applied_);
    la_ = l.a;
    lb_ = l.b;
    lc_ = l.c;
    ld_ = l.d;
}

// Everything is read before anything is written: the compiler cannot tell `parent` from `this`.
[[gnu::always_inline]] inline void Bone::worldFromParent(const Bone* parent, const Placement& placement) {
    const BonePose& p = applied_;
    const Axes l{la_, lb_, lc_, ld_};
    const auto setWorld = [this](const Axes& w, float x, float y) {
        a_ = w.a;
        b_ = w.b;
        c_ = w.c;
        d_ = w.d;
        worldX_ = x;
        worldY_ = y;
    };
    if (parent == nullptr) {
        setWorld({l.a * placement.scaleX, l.b * placement.scaleX, l.c * placement.scaleY, l.d * placement.scaleY},
                 p.x * placement.scaleX + placement.x, p.y * placement.scaleY + placement.y);
        return;
    }
    const Axes m{parent->a_, parent->b_, parent->c_, parent->d_};
    const float x = m.a * p.x + m.b * p.y + parent->worldX_;
    const float y = m.c * p.x + m.d * p.y + parent->worldY_;
    Axes world{};
    switch (p.inherit) {
    case Inherit::Normal:
        setWorld(multiply(m, l), x, y);
        return;
    case Inherit::OnlyTranslation:
        world = l;
        break;
    case Inherit::NoRotationOrReflection:
        world = withoutParentRotation(*parent, p, placement);
        break;
    case Inherit::NoScale:
    case Inherit::NoScaleOrReflection:
        world = withoutParentScale(*parent, p, placement, p.inherit == Inherit::NoScale);
        break;
    }
    setWorld({world.a * placement.scaleX, world.b * placement.scaleX, world.c * placement.scaleY,
              world.d * placement.scaleY},
             x, y);
}

void Bone::updateAppliedAxes() { localAxesFromApplied(); }

void Bone::updateWorldTransform(const Bone* parent, const Placement& placement) { worldFromParent(parent, placement); }

void Bone::updateFromPose(const Bone* parent, const Placement& placement) {
    applied_ = pose_;
    localAxesFromApplied();
    worldFromParent(parent, placement);
}

float Bone::getWorldRotationX() const { return std::atan2(c_, a_) * kDegrees; }
float Bone::getWorldRotationY() const { return std::atan2(d_, b_) * kDegrees; }
float Bone::getWorldScaleX() const { return std::sqrt(a_ * a_ + c_ * c_); }
float Bone::getWorldScaleY() const { return std::sqrt(b_ * b_ + d_ * d_); }

} // namespace skeleton
