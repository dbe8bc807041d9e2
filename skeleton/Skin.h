// Skin: attachments by (slot index, skin key), plus the skin-only bones it switches on.
#pragma once

#include "skeleton/Attachment.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace skeleton {

class Skin {
public:
    Skin(std::string name, std::size_t slotCount) : name_(std::move(name)), slots_(slotCount) {}

    void add(int slot, const std::string& key, Attachment attachment) { slots_[slot][key] = std::move(attachment); }
    void addBone(int bone) { bones_.push_back(bone); }
    // Constraints marked skin-only that this skin switches on, by name.
    void addConstraint(std::string name) { constraints_.push_back(std::move(name)); }
    [[nodiscard]] bool listsConstraint(const std::string& name) const {
        for (const std::string& listed : constraints_) {
            if (listed == name) {
                return true;
            }
        }
        return false;
    }
    // Null when this skin has nothing under that key.
    [[nodiscard]] const Attachment* find(int slot, const std::string& key) const {
        if (slot < 0 || static_cast<std::size_t>(slot) >= slots_.size()) {
            return nullptr;
        }
        const auto& bySlot = slots_[slot];
        const auto found = bySlot.find(key);
        return found == bySlot.end() ? nullptr : &found->second;
    }
    [[nodiscard]] const std::unordered_map<std::string, Attachment>& attachmentsOf(int slot) const {
        return slots_[slot];
    }
    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] const std::vector<int>& bones() const { return bones_; }

private:
    std::string name_;
    std::vector<std::unordered_map<std::string, Attachment>> slots_;
    std::vector<int> bones_;
    std::vector<std::string> constraints_;
};

} // namespace skeleton
