#include "skeleton/Skeleton.h"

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
    updateActiveBones();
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
}

void Skeleton::setSlotsToSetupPose() {
    setDrawOrder({});
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        slot.color = slot.data->color;
        slot.darkColor = slot.data->darkColor;
        attachmentKeys_[i].clear();
        slot.attachment = nullptr;
        setAttachment(static_cast<int>(i), slot.data->attachmentName);
    }
}

void Skeleton::updateWorldTransform() {
    for (Bone& bone : bones_) {
        bone.updateLocalAxes();
    }
    for (Bone& bone : bones_) {
        if (bone.isActive()) {
            const int parent = bone.getData().parent;
            bone.updateWorldTransform(parent < 0 ? nullptr : &bones_[parent], placement_);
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
    slots_[slot].attachment = found;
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
