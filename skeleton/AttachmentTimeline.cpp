/*
 * Switches a slot to the attachment named by the latest key reached, without blending.
 */
#include "skeleton/AttachmentTimeline.h"

#include "skeleton/Skeleton.h"

#include <algorithm>

namespace skeleton {

void AttachmentTimeline::apply(Skeleton& skeleton, float time, float /*alpha*/, MixBlend blend) const {
    if (!skeleton.bone(skeleton.slot(slot_).data->bone).isActive()) {
        return;
    }
    if (time < keys_.front().time) {
        if (blend == MixBlend::Setup) {
            skeleton.setAttachment(slot_, skeleton.slot(slot_).data->attachmentName);
        }
        return;
    }
    // Finds the first key later than `time`, which needs sorted keys; the early return above
    // leaves at least one key before it for std::prev.
    const auto after = std::upper_bound(keys_.begin(), keys_.end(), time,
                                        [](float t, const Key& key) { return t < key.time; });
    skeleton.setAttachment(slot_, std::prev(after)->name);
}

} // namespace skeleton
