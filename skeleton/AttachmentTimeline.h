// AttachmentTimeline: switches a slot's attachment by skin key at each key (always stepped).
#pragma once

#include "skeleton/Timeline.h"

#include <string>
#include <vector>

namespace skeleton {

class AttachmentTimeline : public Timeline {
public:
    struct Key {
        float time;
        std::string name; // empty: no attachment
    };
    AttachmentTimeline(int slot, std::vector<Key> keys)
        : Timeline({makePropertyId(Property::Attachment, slot)}, true), slot_(slot), keys_(std::move(keys)) {}

    void apply(Skeleton& skeleton, float time, float alpha, MixBlend blend) const override;
    [[nodiscard]] float duration() const override { return keys_.back().time; }
    [[nodiscard]] int slot() const { return slot_; }

private:
    int slot_;
    std::vector<Key> keys_;
};

} // namespace skeleton
