// Bone: one bone of a skeleton instance: its local pose (which animations write), the applied pose
// (the local pose as constraints changed it this frame) and its world transform (which
// updateWorldTransform derives from the applied pose, parents first). "World" is the skeleton's own
// space, i.e. the skeleton node's space: y up, angles counter-clockwise in degrees.
#pragma once

#include "skeleton/BoneData.h"

namespace skeleton {

struct BonePose {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, shearX = 0, shearY = 0;
    Inherit inherit = Inherit::Normal;
};

// Where the skeleton sits in its space and how it is scaled as a whole (negative mirrors).
struct Placement {
    float x = 0, y = 0, scaleX = 1, scaleY = 1;
};

class Bone {
public:
    explicit Bone(const BoneData& data) : data_(&data) { setToSetupPose(); }

    void setToSetupPose();
    // World transforms come in two steps: the bone's own axes from its local values, then the
    // parent's transform applied. `parent` is null for the root; it must be up to date already.
    // updateFromPose does both, first resetting the applied pose to the local one.
    void updateFromPose(const Bone* parent, const Placement& placement);
    void updateWorldTransform(const Bone* parent, const Placement& placement);
    // For constraints: change the applied pose, then refresh the axes and the world transform.
    BonePose& applied() { return applied_; }
    [[nodiscard]] const BonePose& applied() const { return applied_; }
    void updateAppliedAxes();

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
    [[nodiscard]] float getA() const { return a_; }
    [[nodiscard]] float getB() const { return b_; }
    [[nodiscard]] float getC() const { return c_; }
    [[nodiscard]] float getD() const { return d_; }

private:
    // The bodies of the public steps, inline in Bone.cpp so that updateFromPose runs as one piece.
    void localAxesFromApplied();
    void worldFromParent(const Bone* parent, const Placement& placement);

    const BoneData* data_;
    BonePose pose_;
    BonePose applied_;
    bool active_ = true;
    float la_ = 1, lb_ = 0, lc_ = 0, ld_ = 1; // own axes, from updateLocalAxes
    float a_ = 1, b_ = 0, c_ = 0, d_ = 1, worldX_ = 0, worldY_ = 0;
};

} // namespace skeleton
