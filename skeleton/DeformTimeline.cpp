/*
 * Blends one slot's deform array toward a shape interpolated between two keys. The percent curve
 * turns the time into a key index plus a fraction; the index picks the two arrays and the fraction
 * mixes them. Nothing is touched unless the slot shows an attachment whose deform source is this
 * one and the slot's bone is active.
 */
#include "skeleton/DeformTimeline.h"

#include "skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>

namespace skeleton {

// Mixing 16 bits of the name's hash into the id tells apart timelines that deform different
// attachments on the same slot.
DeformTimeline::DeformTimeline(int slot, const Attachment& attachment, CurveFrames percents,
                               std::vector<std::vector<float>> keys)
    : Timeline({makePropertyId(Property::Deform, slot) ^
                (static_cast<uint64_t>(std::hash<std::string>{}(attachment.name) & 0xffffu) << 16)},
               false),
      slot_(slot), attachment_(&attachment), percents_(std::move(percents)), keys_(std::move(keys)) {}

// Weighted attachments hold offsets here, so their neutral value is 0.
float DeformTimeline::setupValue(std::size_t i) const {
    return attachment_->isWeighted() ? 0.0f : attachment_->vertices[i];
}

void DeformTimeline::apply(Skeleton& skeleton, float time, float alpha, MixBlend blend) const {
    Slot& slot = skeleton.slot(slot_);
    if (slot.attachment == nullptr || slot.attachment->deformSource() != attachment_ ||
        !skeleton.bone(slot.data->bone).isActive()) {
        return;
    }
    std::vector<float>& deform = slot.deform;
    const std::size_t length = attachment_->deformLength();
    if (deform.size() != length) {
        // No deform yet: start from the setup shape, as the setup blend would.
        deform.resize(length);
        for (std::size_t i = 0; i < length; ++i) {
            deform[i] = setupValue(i);
        }
        blend = blend == MixBlend::Add ? blend : MixBlend::Setup;
    }
    float position = 0;
    if (!percents_.evaluate(time, &position)) {
        if (blend == MixBlend::Setup) {
            for (std::size_t i = 0; i < length; ++i) {
                // With no key reached yet, only Setup acts; capping alpha keeps the fade from
                // overshooting the setup shape.
                deform[i] += (setupValue(i) - deform[i]) * std::min(alpha, 1.0f);
            }
        }
        return;
    }
    // The key at or before the time; its curve gives how far toward the next key.
    const int last = percents_.frameCount() - 1;
    const int frame = percents_.frameAt(time);
    const std::vector<float>& from = keys_[frame];
    const std::vector<float>& to = keys_[std::min(frame + 1, last)];
    // Position 2.25 at frame 2 gives 0.25, so key values 10 and 20 yield 12.5. The last key is
    // simply held.
    const float fraction = frame == last ? 0.0f : position - static_cast<float>(frame);
    for (std::size_t i = 0; i < length; ++i) {
        const float key = from[i] + (to[i] - from[i]) * fraction;
        switch (blend) {
        case MixBlend::Setup: deform[i] = alpha >= 1 ? key : setupValue(i) + (key - setupValue(i)) * alpha; break;
        case MixBlend::Replace: deform[i] = alpha >= 1 ? key : deform[i] + (key - deform[i]) * alpha; break;
        case MixBlend::Add: deform[i] += (key - setupValue(i)) * alpha; break;
        }
    }
}

} // namespace skeleton
