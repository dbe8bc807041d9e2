/*
 * Turns local poses into world transforms for one skeleton over shared data. buildUpdateOrder
 * flattens the bone tree and the constraints into one list of steps, and updateWorldTransform
 * replays that list on each pass without searching or sorting again. The list depends on which
 * bones are active, so a skin change refreshes the active flags first and then rebuilds it. The
 * setup-pose methods write only local values, and world values stay as they were until the next
 * pass. Each slot remembers its attachment key, so that a new skin can look the same key up again.
 */
#include "skeleton/Skeleton.h"

#include "skeleton/IkSolver.h"
#include "skeleton/TransformConstraintSolver.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace skeleton {

// The order of the last four calls matters: the step list reads the active flags, setting up slots
// needs attachmentKeys_ already sized, and the world pass needs the step list. No skin is chosen
// yet, so skin-only bones and constraints start off and attachments come from the default skin.
// Holding data_ also keeps alive the skins that the attachment and skin pointers lead into.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    bones_.reserve(data_->bones.size());
    for (const BoneData& bone : data_->bones) {
        bones_.emplace_back(bone);
    }
    slots_.reserve(data_->slots.size());
    for (const SlotData& slot : data_->slots) {
        slots_.emplace_back(slot);
    }
    attachmentKeys_.resize(slots_.size());
    for (const IkConstraintData& ik : data_->ikConstraints) {
        ikPoses_.push_back(ik.setup);
    }
    for (const TransformConstraintData& transform : data_->transformConstraints) {
        transformPoses_.push_back(transform.setup);
    }
    for (const PathConstraintData& path : data_->pathConstraints) {
        pathPoses_.push_back(path.setup);
    }
    for (const PhysicsConstraintData& physics : data_->physicsConstraints) {
        physicsPoses_.push_back(physics.setup);
    }
    physicsStates_.resize(physicsPoses_.size());
    physicsActive_.resize(physicsPoses_.size());
    updateActiveBones();
    buildUpdateOrder();
    setSlotsToSetupPose();
    updateWorldTransform();
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

// The pose arrays run parallel to the data's constraint lists, so index i means the same
// constraint in both. The simulated physics states are not touched here; resetPhysics is the call
// that restarts them.
void Skeleton::setBonesToSetupPose() {
    for (Bone& bone : bones_) {
        bone.setToSetupPose();
    }
    for (std::size_t i = 0; i < ikPoses_.size(); ++i) {
        ikPoses_[i] = data_->ikConstraints[i].setup;
    }
    for (std::size_t i = 0; i < transformPoses_.size(); ++i) {
        transformPoses_[i] = data_->transformConstraints[i].setup;
    }
    for (std::size_t i = 0; i < pathPoses_.size(); ++i) {
        pathPoses_[i] = data_->pathConstraints[i].setup;
    }
    for (std::size_t i = 0; i < physicsPoses_.size(); ++i) {
        physicsPoses_[i] = data_->physicsConstraints[i].setup;
    }
}

void Skeleton::setSlotsToSetupPose() {
    setDrawOrder({});
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        slot.color = slot.data->color;
        slot.darkColor = slot.data->darkColor;
        // With the key and the attachment both cleared, setAttachment cannot return early on an
        // unchanged key and looks the setup attachment up in the current skin. A slot without a
        // setup attachment matches the empty key at once and stays empty.
        attachmentKeys_[i].clear();
        slot.attachment = nullptr;
        slot.deform.clear();
        slot.sequenceIndex = -1;
        setAttachment(static_cast<int>(i), slot.data->attachmentName);
    }
}

void Skeleton::updateWorldTransform(Physics physics) {
    // Kept in a member because applyConstraint receives only the step, while the physics solver
    // needs to know the mode of the pass.
    physics_ = physics;
    Bone* const bones = bones_.data();
    for (const UpdateStep& step : updateOrder_) {
        // Pose resets carry constraint 0 instead of -1, so they take this branch too although they
        // act on a bone.
        if (step.constraint >= 0) {
            applyConstraint(step);
            continue;
        }
        const Bone* parent = step.parent < 0 ? nullptr : bones + step.parent;
        if (step.firstVisit) {
            bones[step.bone].updateFromPose(parent, placement_);
        } else {
            // A repeat visit only follows the parent's new world transform. Taking the pose afresh
            // here would throw away what a constraint had written to the applied pose.
            bones[step.bone].updateWorldTransform(parent, placement_);
        }
    }
}

// Out of line, so that the bone loop stays tight for rigs without constraints.
[[gnu::noinline]] void Skeleton::applyConstraint(const UpdateStep& step) {
    switch (step.kind) {
    case ConstraintKind::Ik:
        IkSolver::apply(*this, data_->ikConstraints[step.constraint], ikPoses_[step.constraint]);
        break;
    case ConstraintKind::Transform:
        TransformConstraintSolver::apply(*this, data_->transformConstraints[step.constraint],
                                         transformPoses_[step.constraint]);
        break;
    case ConstraintKind::Path:
        pathSolver_.apply(*this, data_->pathConstraints[step.constraint], pathPoses_[step.constraint]);
        break;
    case ConstraintKind::Physics:
        PhysicsConstraintSolver::apply(*this, data_->physicsConstraints[step.constraint], physicsPoses_[step.constraint],
                                       physicsStates_[step.constraint], physics_);
        break;
    case ConstraintKind::PoseReset:
        // No bone step precedes this one for the bone, so the applied pose would still hold the
        // last pass's constraint result and the constraint would build on it again. The axes are
        // refreshed because they follow from the applied pose.
        bones_[step.bone].applied() = bones_[step.bone].pose();
        bones_[step.bone].updateAppliedAxes();
        break;
    }
}

void Skeleton::physicsTranslate(float x, float y) {
    for (PhysicsState& state : physicsStates_) {
        state.translate(x, y);
    }
}

// Each state is moved by the difference between its output point after and before the turn. With
// the pivot at (0, 0), a point at (10, 0) and 90 degrees, dx is 10 and dy is 0, so the state is
// translated by (-10, 10), which leads to (0, 10).
void Skeleton::physicsRotate(float x, float y, float degrees) {
    float sinR, cosR;
    sinCosDegrees(degrees, sinR, cosR);
    for (PhysicsState& state : physicsStates_) {
        const float dx = state.outX - x, dy = state.outY - y;
        state.translate(dx * cosR - dy * sinR - dx, dx * sinR + dy * cosR - dy);
    }
}

void Skeleton::resetPhysics() {
    for (PhysicsState& state : physicsStates_) {
        // Restarting at the current clock means that time which passed before the reset is not
        // simulated afterwards.
        state.restart(time_);
    }
}

// Uses the parent's world transform as it stands, so the parent must be up to date. Children are
// not touched; the step list brings them again after the constraint that moved this bone.
void Skeleton::updateBoneFromApplied(int index) {
    Bone& bone = bones_[index];
    const int parent = bone.getData().parent;
    bone.updateAppliedAxes();
    bone.updateWorldTransform(parent < 0 ? nullptr : &bones_[parent], placement_);
}

// Kept apart from the bone code, whose inlining the per-frame pass depends on. Exports before 4.2
// recover the shear with the opposite sign and always take the parent's plain matrix out; 3.x
// leaves the placement's offset in a root's position.
void Skeleton::updateAppliedFromWorld(int index) {
    Bone& bone = bones_[index];
    const int parentIndex = bone.getData().parent;
    const bool rules42 = data_->isAtLeast(4, 2), legacy = data_->isLegacy();
    // A reference: the writes below go straight into the bone's applied pose, while its world
    // transform is only read.
    BonePose& p = bone.applied();
    const BoneAxes w = bone.worldAxes();
    // A root has no parent matrix to take out, so its world axes are read directly as lengths and
    // angles.
    if (parentIndex < 0) {
        p.x = legacy ? bone.getWorldX() : bone.getWorldX() - placement_.x;
        p.y = legacy ? bone.getWorldY() : bone.getWorldY() - placement_.y;
        p.rotation = std::atan2(w.c, w.a) * kRadiansToDegrees;
        p.scaleX = std::sqrt(w.a * w.a + w.c * w.c);
        p.scaleY = std::sqrt(w.b * w.b + w.d * w.d);
        p.shearX = 0;
        p.shearY = std::atan2(w.a * w.b + w.c * w.d, w.a * w.d - w.b * w.c) * kRadiansToDegrees;
        bone.updateAppliedAxes();
        return;
    }
    const Bone& parent = bones_[parentIndex];
    const BoneAxes m = parent.worldAxes();
    const float det = m.a * m.d - m.b * m.c;
    // A parent scaled to zero on an axis has no inverse. Using 0 gives a local position of (0, 0)
    // instead of infinities or NaN.
    const float inverse = det != 0 ? 1 / det : 0;
    const float dx = bone.getWorldX() - parent.getWorldX(), dy = bone.getWorldY() - parent.getWorldY();
    // The world offset from the parent goes through the inverse of the parent's matrix. For a
    // parent turned by 90 degrees (a 0, b -1, c 1, d 0) the determinant is 1, and a world offset
    // of (0, 5) becomes (5, 0) in the parent's space.
    p.x = (dx * m.d - dy * m.b) * inverse;
    p.y = (dy * m.a - dx * m.c) * inverse;
    BoneAxes r = w; // the bone's own axes: the parent's taken out, except for translation-only bones
    if (!rules42 || p.inherit != Inherit::OnlyTranslation) {
        r = {(m.d * w.a - m.b * w.c) * inverse, (m.d * w.b - m.b * w.d) * inverse,
             (m.a * w.c - m.c * w.a) * inverse, (m.a * w.d - m.c * w.b) * inverse};
    }
    const float rdet = r.a * r.d - r.b * r.c;
    p.shearX = 0;
    p.scaleX = std::sqrt(r.a * r.a + r.c * r.c);
    // Below this length the X axis gives no dependable angle and scaleY could not be divided by
    // it, so the other branch works from the Y axis alone.
    if (p.scaleX > 0.0001f) {
        // The determinant is the area spanned by the two axes, so dividing by the X length leaves
        // the part of Y at right angles to X. Axes a 0, b -2, c 3, d 0 give scaleX 3, a
        // determinant of 6, scaleY 2 and a rotation of 90.
        p.scaleY = rdet / p.scaleX;
        p.rotation = std::atan2(r.c, r.a) * kRadiansToDegrees;
        const float shear = std::atan2(r.a * r.b + r.c * r.d, rdet) * kRadiansToDegrees;
        p.shearY = rules42 ? -shear : shear;
    } else {
        p.scaleX = 0;
        p.scaleY = std::sqrt(r.b * r.b + r.d * r.d);
        p.shearY = 0;
        p.rotation = 90 - std::atan2(r.d, r.b) * kRadiansToDegrees;
    }
    // Has to follow the writes above, since the applied axes are derived from these values.
    bone.updateAppliedAxes();
}

// Every path the slot may show, in any skin: the bones that carry it must be posed first.
template <typename Place>
void Skeleton::placePathBones(int slot, const Place& place) const {
    const auto placeFor = [&](const Attachment& attachment) {
        if (!attachment.isPath) {
            return;
        }
        if (!attachment.isWeighted()) {
            place(slots_[slot].data->bone);
            return;
        }
        // The weighted bone list is a run of groups, each a count followed by that many bone
        // indices. For {2, 4, 7, 1, 4} the first group places bones 4 and 7, then i moves on by 3
        // to the second group, which names 4 again; placing a bone twice does nothing.
        for (std::size_t i = 0; i < attachment.bones.size(); i += attachment.bones[i] + 1) {
            for (int k = 1; k <= attachment.bones[i]; ++k) {
                place(attachment.bones[i + k]);
            }
        }
    };
    // All skins are searched, not just the current one, because setAttachment can change what a
    // slot shows without rebuilding the step list.
    for (const Skin& skin : data_->skins) {
        for (const auto& entry : skin.attachmentsOf(slot)) {
            placeFor(entry.second);
        }
    }
}

// For a path constraint the caller passes the bone of the target slot, and for physics the
// constrained bone itself. Without a current skin a skin-only constraint is off.
bool Skeleton::isConstraintActive(int target, bool skinRequired, const std::string& name) const {
    return bones_[target].isActive() && (!skinRequired || (skin_ != nullptr && skin_->listsConstraint(name)));
}

// Bones come after their parents; a constraint comes after its target and its bones, and the
// descendants of its bones come (again) after it, so they follow the bones it moved. Orders are
// shared by every kind of constraint.
void Skeleton::buildUpdateOrder() {
    updateOrder_.clear();
    const bool legacy = data_->isLegacy();
    std::vector<bool> placed(bones_.size(), false);
    // Adds a bone after its ancestors, and only if it is not already placed, so callers may ask
    // for the same bone freely. The lambda receives itself as an argument in order to recurse.
    // `placed` means that the bone is up to date at this point of the list, not merely that it
    // occurs somewhere in it.
    const auto place = [&](int index, const auto& self) -> void {
        if (placed[index] || !bones_[index].isActive()) {
            return;
        }
        const int parent = bones_[index].getData().parent;
        if (parent >= 0) {
            self(parent, self);
        }
        updateOrder_.push_back({index, -1, -1, false, ConstraintKind::Ik});
        placed[index] = true;
    };
    // The constrained bones stay placed; everything below them comes again.
    const auto requeueBelow = [&](const std::vector<int>& constrained) {
        // Walks up from each bone and marks it for another step when a constrained bone is among
        // its ancestors. With bones 0, 1 and 2 in a chain and a constraint on 1, bone 2 is queued
        // again after the constraint while 0 and 1 are not.
        for (std::size_t i = 0; i < bones_.size(); ++i) {
            for (int up = bones_[i].getData().parent; up >= 0; up = bones_[up].getData().parent) {
                if (std::find(constrained.begin(), constrained.end(), up) != constrained.end()) {
                    placed[i] = false;
                    break;
                }
            }
        }
        // Must come after the loop above, which also unmarks a constrained bone lying below
        // another one, as in a two-bone IK chain. A plain step for it would follow the constraint.
        for (int bone : constrained) {
            placed[bone] = true;
        }
    };
    struct Constraint {
        int order;
        ConstraintKind kind;
        int index;
    };
    std::vector<Constraint> constraints;
    for (std::size_t i = 0; i < data_->ikConstraints.size(); ++i) {
        constraints.push_back({data_->ikConstraints[i].order, ConstraintKind::Ik, static_cast<int>(i)});
    }
    for (std::size_t i = 0; i < data_->transformConstraints.size(); ++i) {
        constraints.push_back({data_->transformConstraints[i].order, ConstraintKind::Transform, static_cast<int>(i)});
    }
    for (std::size_t i = 0; i < data_->pathConstraints.size(); ++i) {
        constraints.push_back({data_->pathConstraints[i].order, ConstraintKind::Path, static_cast<int>(i)});
    }
    for (std::size_t i = 0; i < data_->physicsConstraints.size(); ++i) {
        constraints.push_back({data_->physicsConstraints[i].order, ConstraintKind::Physics, static_cast<int>(i)});
        // Cleared on each rebuild and set again below only for constraints that get a step, so the
        // flag matches the list.
        physicsActive_[i] = false;
    }
    // Stable, so constraints with equal order keep the sequence in which they were added: IK,
    // transform, path, physics, and data order within each kind.
    std::stable_sort(constraints.begin(), constraints.end(),
                     [](const Constraint& a, const Constraint& b) { return a.order < b.order; });
    std::vector<UpdateStep> resets; // bones a constraint reads before any step has posed them
    for (const Constraint& entry : constraints) {
        if (entry.kind == ConstraintKind::Ik) {
            const IkConstraintData& ik = data_->ikConstraints[entry.index];
            // IK also needs each of its bones to be active, on top of the test shared by the other
            // kinds.
            const bool active = isConstraintActive(ik.target, ik.skinRequired, ik.name) &&
                                std::all_of(ik.bones.begin(), ik.bones.end(),
                                            [&](int bone) { return bones_[bone].isActive(); });
            if (!active) {
                continue;
            }
            place(ik.target, place);
            // Placing the last bone brings in its ancestors first, which covers the earlier bones
            // of a chain that runs from parent to child.
            place(ik.bones.back(), place);
            updateOrder_.push_back({-1, entry.index, -1, false, ConstraintKind::Ik});
            requeueBelow(ik.bones);
            continue;
        }
        if (entry.kind == ConstraintKind::Physics) {
            const PhysicsConstraintData& physics = data_->physicsConstraints[entry.index];
            if (!isConstraintActive(physics.bone, physics.skinRequired, physics.name)) {
                continue;
            }
            physicsActive_[entry.index] = true;
            place(physics.bone, place);
            updateOrder_.push_back({-1, entry.index, -1, false, ConstraintKind::Physics});
            requeueBelow({physics.bone});
            continue;
        }
        if (entry.kind == ConstraintKind::Path) {
            const PathConstraintData& path = data_->pathConstraints[entry.index];
            if (!isConstraintActive(slots_[path.target].data->bone, path.skinRequired, path.name)) {
                continue;
            }
            placePathBones(path.target, [&](int bone) { place(bone, place); });
            for (int bone : path.bones) {
                place(bone, place);
            }
            updateOrder_.push_back({-1, entry.index, -1, false, ConstraintKind::Path});
            requeueBelow(path.bones);
            continue;
        }
        const TransformConstraintData& transform = data_->transformConstraints[entry.index];
        if (!isConstraintActive(transform.target, transform.skinRequired, transform.name)) {
            continue;
        }
        place(transform.target, place);
        for (int bone : transform.bones) {
            if (!transform.local) {
                place(bone, place);
            } else if (legacy && !placed[bone]) {
                // 3.x poses a local constraint's bones only through the constraint.
                const int parent = bones_[bone].getData().parent;
                if (parent >= 0) {
                    place(parent, place);
                }
                // The parent gets its step here, but the bone gets none. The constraint number 0
                // is no index; it only sends the step to applyConstraint. requeueBelow then marks
                // the bone as placed, so the closing loop does not add a step for it either.
                resets.push_back({bone, 0, -1, false, ConstraintKind::PoseReset});
            } else {
                place(bone, place);
            }
        }
        updateOrder_.push_back({-1, entry.index, -1, false, ConstraintKind::Transform});
        requeueBelow(transform.bones);
    }
    // Picks up bones that no constraint asked for, and those left unmarked by the last constraints
    // above them.
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        place(static_cast<int>(i), place);
    }
    // Resets go ahead of all other steps, so the applied poses are fresh before the first
    // constraint can read them.
    updateOrder_.insert(updateOrder_.begin(), resets.begin(), resets.end());
    // 4.x: a bone's first step takes its pose afresh and later ones follow what constraints did to
    // it. 3.x poses every step afresh.
    std::vector<bool> visited(bones_.size(), false);
    // Done last, because a bone may occur several times and which step is its first is known only
    // once the list is complete.
    for (UpdateStep& step : updateOrder_) {
        if (step.constraint < 0) {
            step.parent = bones_[step.bone].getData().parent;
            step.firstVisit = legacy || !visited[step.bone];
            visited[step.bone] = true;
        }
    }
}

bool Skeleton::setSkin(const std::string& name) {
    const Skin* skin = data_->findSkin(name);
    if (skin == nullptr) {
        return false;
    }
    // The order counts: active bones depend on the skin, the step list on the active bones. Both
    // run before the attachments are looked up again.
    skin_ = skin;
    updateActiveBones();
    buildUpdateOrder();
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        // A copy, since the stored key is cleared on the next line. The clearing makes
        // setAttachment search again instead of returning early. Keys the previous skin could not
        // resolve were kept too, so they get another chance here.
        const std::string key = attachmentKeys_[i];
        attachmentKeys_[i].clear();
        setAttachment(static_cast<int>(i), key);
    }
    return true;
}

void Skeleton::setAttachment(int slot, const std::string& key) {
    // A key that found nothing before is not skipped, as the attachment is still null.
    if (attachmentKeys_[slot] == key && (key.empty() || slots_[slot].attachment != nullptr)) {
        return;
    }
    attachmentKeys_[slot] = key;
    const Attachment* found = nullptr;
    if (!key.empty()) {
        if (skin_ != nullptr) {
            found = skin_->find(slot, key);
        }
        if (found == nullptr && data_->defaultSkin() != nullptr) {
            found = data_->defaultSkin()->find(slot, key);
        }
    }
    Slot& target = slots_[slot];
    // 4.x keeps the deform across attachments driven by the same keys (linked meshes of one parent).
    const Attachment* old = target.attachment;
    // Regions never count as sharing keys, so changing to or from one drops the deform.
    const bool sameKeys = old != nullptr && found != nullptr && !old->isRegion && !found->isRegion &&
                          old->deformSource() == found->deformSource();
    if (found != old && (data_->isLegacy() || !sameKeys)) {
        target.deform.clear();
    }
    // A different attachment forgets the frame chosen for the old one; the same attachment, found
    // again after a skin change, keeps it.
    if (found != old) {
        target.sequenceIndex = -1;
    }
    target.attachment = found;
}

void Skeleton::setDrawOrder(const std::vector<int>& order) {
    // A list of any other length falls back to 0, 1, 2 and so on. Only the length is checked, so
    // the caller must pass each slot index exactly once.
    if (order.size() == slots_.size()) {
        drawOrder_ = order;
        return;
    }
    drawOrder_.resize(slots_.size());
    std::iota(drawOrder_.begin(), drawOrder_.end(), 0);
}

const Bone* Skeleton::findBone(const std::string& name) const {
    const int index = data_->findBone(name);
    // Points into bones_, which is not resized after construction.
    return index < 0 ? nullptr : &bones_[index];
}

// Bones marked skin-only are on while the current skin lists them; children follow their parents.
void Skeleton::updateActiveBones() {
    // Relies on parents standing before their children in the data, since the parent's flag must
    // already be the new one when a child reads it.
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const BoneData& data = bones_[i].getData();
        bool active = !data.skinRequired;
        if (!active && skin_ != nullptr) {
            for (int listed : skin_->bones()) {
                active = active || listed == static_cast<int>(i);
            }
        }
        // An inactive parent wins even when the skin lists the child itself, so an active bone has
        // only active ancestors and `place` can climb without gaps.
        if (data.parent >= 0 && !bones_[data.parent].isActive()) {
            active = false;
        }
        bones_[i].setActive(active);
    }
}

} // namespace skeleton
