// Bone: one bone of a skeleton instance: its local pose (which animations write), the applied pose
// (the local pose as constraints changed it this frame) and its world transform (which
// updateWorldTransform derives from the applied pose, parents first). "World" is the skeleton's own
// space, i.e. the skeleton node's space: y up, angles counter-clockwise in degrees.
#pragma once

#include "skeleton/BoneData.h"
#include "skeleton/DegreeMath.h"

namespace skeleton {

struct BonePose {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, shearX = 0, shearY = 0;
    Inherit inherit = Inherit::Normal;
};

// A 2x2 matrix [a b; c d] whose columns are a bone's x axis (a, c) and y axis (b, d).
struct BoneAxes {
    float a = 1, b = 0, c = 0, d = 1;
};

// A bone's own rotation, scale and shear; `rotation` may already have a parent's angle removed.
inline BoneAxes localAxes(float rotation, const BonePose& p) {
    float sinX, cosX;
    sinCosDegrees(rotation + p.shearX, sinX, cosX);
    if (p.shearY == p.shearX) {
        return {cosX * p.scaleX, -sinX * p.scaleY, sinX * p.scaleX, cosX * p.scaleY};
    }
    float sinY, cosY;
    sinCosDegrees(rotation + 90 + p.shearY, sinY, cosY);
    return {cosX * p.scaleX, cosY * p.scaleY, sinX * p.scaleX, sinY * p.scaleY};
}

// Where the skeleton sits in its space and how it is scaled as a whole (negative mirrors).
struct Placement {
    float x = 0, y = 0, scaleX = 1, scaleY = 1;
};

// Two whole cache lines per bone: a bone never straddles a third, and indexing the skeleton's bones
// is a shift rather than a multiply, on every look-up of every frame.
class alignas(64) Bone {
public:
    explicit Bone(const BoneData& data) : data_(&data) { setToSetupPose(); }

    void setToSetupPose();
    // World transforms come in two steps: the bone's own axes from its local values, then the
    // parent's transform applied. `parent` is null for the root; it must be up to date already.
    // updateFromPose does both, first resetting the applied pose to the local one. Inline (below):
    // every bone passes through it each frame.
    void updateFromPose(const Bone* parent, const Placement& placement);
    void updateWorldTransform(const Bone* parent, const Placement& placement);
    // For constraints: change the applied pose, then refresh the axes and the world transform.
    BonePose& applied() { return applied_; }
    [[nodiscard]] const BonePose& applied() const { return applied_; }
    void updateAppliedAxes();
    // For constraints that move bones in world space (Skeleton works the applied pose back out).
    [[nodiscard]] BoneAxes worldAxes() const { return world_; }
    void setWorld(const BoneAxes& axes, float x, float y) {
        world_ = axes;
        worldX_ = x;
        worldY_ = y;
    }

    [[nodiscard]] const BoneData& getData() const { return *data_; }
    [[nodiscard]] const BonePose& pose() const { return pose_; }
    BonePose& pose() { return pose_; }
    [[nodiscard]] bool isActive() const { return active_; }
    void setActive(bool active) { active_ = active; }

    // Local rotation relative to the parent bone, as last posed.
    [[nodiscard]] float getRotation() const { return pose_.rotation; }
    [[nodiscard]] float getWorldX() const { return worldX_; }
    [[nodiscard]] float getWorldY() const { return worldY_; }
    [[nodiscard]] float getWorldRotationX() const;
    [[nodiscard]] float getWorldRotationY() const;
    [[nodiscard]] float getWorldScaleX() const;
    [[nodiscard]] float getWorldScaleY() const;
    // World matrix [a b; c d]: columns are the bone's x and y axes.
    [[nodiscard]] float getA() const { return world_.a; }
    [[nodiscard]] float getB() const { return world_.b; }
    [[nodiscard]] float getC() const { return world_.c; }
    [[nodiscard]] float getD() const { return world_.d; }

private:
    void updateWorld(const Bone* parent, const Placement& placement);
    // The world axes, before the placement's scale, for the inherit modes other than Normal (rare,
    // so out of line).
    [[nodiscard]] BoneAxes partlyInheritedAxes(const Bone& parent, const Placement& placement) const;

    const BoneData* data_;
    BonePose pose_;
    BonePose applied_;
    bool active_ = true;
    BoneAxes local_; // own axes, from the applied pose
    BoneAxes world_;
    float worldX_ = 0, worldY_ = 0;
};

// Everything is read before anything is written: the compiler cannot tell `parent` from `this`.
inline void Bone::updateWorld(const Bone* parent, const Placement& placement) {
    const BonePose& p = applied_;
    const BoneAxes l = local_;
    if (parent == nullptr) {
        world_ = {l.a * placement.scaleX, l.b * placement.scaleX, l.c * placement.scaleY, l.d * placement.scaleY};
        worldX_ = p.x * placement.scaleX + placement.x;
        worldY_ = p.y * placement.scaleY + placement.y;
        return;
    }
    const BoneAxes m = parent->world_;
    const float x = m.a * p.x + m.b * p.y + parent->worldX_;
    const float y = m.c * p.x + m.d * p.y + parent->worldY_;
    BoneAxes w;
    if (p.inherit == Inherit::Normal) {
        w = {m.a * l.a + m.b * l.c, m.a * l.b + m.b * l.d, m.c * l.a + m.d * l.c, m.c * l.b + m.d * l.d};
    } else {
        const BoneAxes i = partlyInheritedAxes(*parent, placement);
        w = {i.a * placement.scaleX, i.b * placement.scaleX, i.c * placement.scaleY, i.d * placement.scaleY};
    }
    world_ = w;
    worldX_ = x;
    worldY_ = y;
}

inline void Bone::updateFromPose(const Bone* parent, const Placement& placement) {
    applied_ = pose_;
    local_ = localAxes(applied_.rotation, applied_);
    updateWorld(parent, placement);
}

} // namespace skeleton
