// Skeleton: one posable instance of SkeletonData: bones, slots, drawing order and current skin.
// Animations write local values; updateWorldTransform derives world values, parents first.
#pragma once

#include "skeleton/Bone.h"
#include "skeleton/PathConstraintSolver.h"
#include "skeleton/PhysicsConstraintSolver.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/Slot.h"

#include <memory>
#include <string>
#include <vector>

namespace skeleton {

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    void setToSetupPose();
    void setBonesToSetupPose();
    // Tints, attachments and drawing order back to setup.
    void setSlotsToSetupPose();
    // `physics` says what physics constraints do in this pass; the default shows their last result.
    void updateWorldTransform(Physics physics = Physics::Pose);
    // Advances the clock that physics constraints simulate to.
    void update(float dt) { time_ += dt; }
    [[nodiscard]] float time() const { return time_; }
    // Physics reacts to movement the bones do not show, such as the game moving the skeleton's node,
    // as if every physics bone had also moved by (x, y), or turned by `degrees` about (x, y).
    void physicsTranslate(float x, float y);
    void physicsRotate(float x, float y, float degrees);
    // Every physics constraint back to rest (a reset key, or a jump in the animation).
    void resetPhysics();
    void resetPhysics(int index) { physicsStates_[index].restart(time_); }

    // Switches skin; false (nothing changes) when the data has no such skin.
    bool setSkin(const std::string& name);
    // Sets the slot's attachment by skin key: the current skin's first, then the default skin's;
    // an empty or unknown key leaves the slot empty.
    void setAttachment(int slot, const std::string& key);
    // Empty: setup order.
    void setDrawOrder(const std::vector<int>& order);

    [[nodiscard]] const SkeletonData& data() const { return *data_; }
    [[nodiscard]] const std::vector<Bone>& bones() const { return bones_; }
    [[nodiscard]] const std::vector<Slot>& slots() const { return slots_; }
    [[nodiscard]] const std::vector<int>& drawOrder() const { return drawOrder_; }
    [[nodiscard]] const Bone* findBone(const std::string& name) const;
    // For timelines: indices come from the data this skeleton was made from.
    Bone& bone(int index) { return bones_[index]; }
    Slot& slot(int index) { return slots_[index]; }
    // The animated values of IK constraint `index` (of the data's list); back to the data's on
    // setBonesToSetupPose.
    IkConstraintPose& ikPose(int index) { return ikPoses_[index]; }
    [[nodiscard]] const IkConstraintPose& ikPose(int index) const { return ikPoses_[index]; }
    TransformConstraintPose& transformPose(int index) { return transformPoses_[index]; }
    [[nodiscard]] const TransformConstraintPose& transformPose(int index) const { return transformPoses_[index]; }
    PathConstraintPose& pathPose(int index) { return pathPoses_[index]; }
    PhysicsConstraintPose& physicsPose(int index) { return physicsPoses_[index]; }
    [[nodiscard]] const PhysicsConstraintPose& physicsPose(int index) const { return physicsPoses_[index]; }
    [[nodiscard]] bool isPhysicsActive(int index) const { return physicsActive_[index]; }
    [[nodiscard]] const PathConstraintPose& pathPose(int index) const { return pathPoses_[index]; }
    // For constraints: recompute a bone's world transform from its applied pose, or the applied pose
    // from the world transform it was given.
    void updateBoneFromApplied(int index);
    void updateAppliedFromWorld(int index);

    [[nodiscard]] const Placement& placement() const { return placement_; }
    void setPlacement(const Placement& placement) { placement_ = placement; }

private:
    enum class ConstraintKind : uint8_t { Ik, Transform, Path, Physics, PoseReset };
    // A step of the world-transform pass: a bone, or a constraint after its bones.
    struct UpdateStep {
        int bone;       // for a pose reset, the bone
        int constraint; // -1 for a bone step
        int parent;     // the bone's parent, -1 for the root
        bool firstVisit; // the step takes the bone's pose afresh
        ConstraintKind kind;
    };
    void applyConstraint(const UpdateStep& step);
    template <typename Place>
    void placePathBones(int slot, const Place& place) const;
    [[nodiscard]] bool isConstraintActive(int target, bool skinRequired, const std::string& name) const;
    void updateActiveBones();
    void buildUpdateOrder();

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<std::string> attachmentKeys_; // per slot, the key its attachment came from
    std::vector<int> drawOrder_;
    std::vector<UpdateStep> updateOrder_;
    std::vector<IkConstraintPose> ikPoses_;
    std::vector<TransformConstraintPose> transformPoses_;
    std::vector<PathConstraintPose> pathPoses_;
    std::vector<PhysicsConstraintPose> physicsPoses_;
    std::vector<PhysicsState> physicsStates_;
    std::vector<bool> physicsActive_;
    PathConstraintSolver pathSolver_;
    float time_ = 0;
    Physics physics_ = Physics::Pose; // of the pass under way
    const Skin* skin_ = nullptr;
    Placement placement_;
};

} // namespace skeleton
