// Slot: one slot of a skeleton instance: its tint, dark tint and current attachment.
#pragma once

#include "skeleton/Attachment.h"
#include "skeleton/SlotData.h"

#include <vector>

namespace skeleton {

struct Slot {
    explicit Slot(const SlotData& slotData) : data(&slotData), color(slotData.color), darkColor(slotData.darkColor) {}

    const SlotData* data;
    engine::Color4F color;
    engine::Color4F darkColor;
    const Attachment* attachment = nullptr; // owned by a skin of the skeleton data
    std::vector<float> deform; // see Attachment; empty: the setup shape
    int sequenceIndex = -1; // frame of the attachment's sequence; -1: its setup frame
};

} // namespace skeleton
