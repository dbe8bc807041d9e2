#include "skeleton/Skeleton.h"

#include "skeleton/IkSolver.h"

#include <algorithm>
#include <numeric>

namespace skeleton {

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
    updateActiveBones();
    buildUpdateOrder();
    setSlotsToSetupPose();
    updateWorldTransform();
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
    for (Bone& bone : bones_) {
        bone.setToSetupPose();
    }
    for (std::size_t i = 0; i < ikPoses_.size(); ++i) {
        ikPoses_[i] = data_->ikConstraints[i].setup;
    }
}

void Skeleton::setSlotsToSetupPose() {
    setDrawOrder({});
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        slot.color = slot.data->color;
        slot.darkColor = slot.data->darkColor;
        attachmentKeys_[i].clear();
        slot.attachment = nullptr;
        slot.deform.clear();
        setAttachment(static_cast<int>(i), slot.data->attachmentName);
    }
}

void Skeleton::updateWorldTransform() {
    Bone* const bones = bones_.data();
    for (const UpdateStep& step : updateOrder_) {
        if (step.constraint >= 0) {
            applyConstraint(step.constraint);
            continue;
        }
        const Bone* parent = step.parent < 0 ? nullptr : bones + step.parent;
        if (step.firstVisit) {
            bones[step.bone].updateFromPose(parent, placement_);
        } else {
            bones[step.bone].updateWorldTransform(parent, placement_);
        }
    }
}

// Out of line, so that the bone loop stays tight for rigs without constraints.
[[gnu::noinline]] void Skeleton::applyConstraint(int index) {
    IkSolver::apply(*this, data_->ikConstraints[index], ikPoses_[index]);
}

// Bones come after their parents; a constraint comes after its target and its bones, and the
// descendants of its bones come (again) after it, so they follow the bones it moved.
void Skeleton::buildUpdateOrder() {
    updateOrder_.clear();
    std::vector<bool> placed(bones_.size(), false);
    const auto place = [&](int index, const auto& self) -> void {
        if (placed[index] || !bones_[index].isActive()) {
            return;
        }
        const int parent = bones_[index].getData().parent;
        if (parent >= 0) {
            self(parent, self);
        }
        updateOrder_.push_back({index, -1, -1, false});
        placed[index] = true;
    };
    std::vector<int> constraints(data_->ikConstraints.size());
    std::iota(constraints.begin(), constraints.end(), 0);
    std::stable_sort(constraints.begin(), constraints.end(), [&](int a, int b) {
        return data_->ikConstraints[a].order < data_->ikConstraints[b].order;
    });
    for (int index : constraints) {
        const IkConstraintData& constraint = data_->ikConstraints[index];
        const bool active = bones_[constraint.target].isActive() &&
                            std::all_of(constraint.bones.begin(), constraint.bones.end(),
                                        [&](int bone) { return bones_[bone].isActive(); });
        if (!active) {
            continue;
        }
        place(constraint.target, place);
        place(constraint.bones.back(), place);
        updateOrder_.push_back({-1, index, -1, false});
        for (std::size_t i = 0; i < bones_.size(); ++i) {
            const bool constrained = std::find(constraint.bones.begin(), constraint.bones.end(),
                                               static_cast<int>(i)) != constraint.bones.end();
            for (int up = bones_[i].getData().parent; up >= 0 && !constrained; up = bones_[up].getData().parent) {
                if (up == constraint.bones.front()) {
                    placed[i] = false;
                    break;
                }
            }
        }
    }
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        place(static_cast<int>(i), place);
    }
    // A bone's first step also takes its pose afresh; later ones follow what constraints did to it.
    std::vector<bool> visited(bones_.size(), false);
    for (UpdateStep& step : updateOrder_) {
        if (step.constraint < 0) {
            step.parent = bones_[step.bone].getData().parent;
            step.firstVisit = !visited[step.bone];
            visited[step.bone] = true;
        }
    }
}

bool Skeleton::setSkin(const std::string& name) {
    const Skin* skin = data_->findSkin(name);
    if (skin == nullptr) {
        return false;
    }
    skin_ = skin;
    updateActiveBones();
    buildUpdateOrder();
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const std::string key = attachmentKeys_[i];
        attachmentKeys_[i].clear();
        setAttachment(static_cast<int>(i), key);
    }
    return true;
}

void Skeleton::setAttachment(int slot, const std::string& key) {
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
    const bool sameKeys = old != nullptr && found != nullptr && !old->isRegion && !found->isRegion &&
                          old->deformSource() == found->deformSource();
    if (found != old && (data_->isLegacy() || !sameKeys)) {
        target.deform.clear();
    }
    target.attachment = found;
}

void Skeleton::setDrawOrder(const std::vector<int>& order) {
    if (order.size() == slots_.size()) {
        drawOrder_ = order;
        return;
    }
    drawOrder_.resize(slots_.size());
    std::iota(drawOrder_.begin(), drawOrder_.end(), 0);
}

const Bone* Skeleton::findBone(const std::string& name) const {
    const int index = data_->findBone(name);
    return index < 0 ? nullptr : &bones_[index];
}

// Bones marked skin-only are on while the current skin lists them; children follow their parents.
void Skeleton::updateActiveBones() {
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const BoneData& data = bones_[i].getData();
        bool active = !data.skinRequired;
        if (!active && skin_ != nullptr) {
            for (int listed : skin_->bones()) {
                active = active || listed == static_cast<int>(i);
            }
        }
        if (data.parent >= 0 && !bones_[data.parent].isActive()) {
            active = false;
        }
        bones_[i].setActive(active);
    }
}

} // namespace skeleton
