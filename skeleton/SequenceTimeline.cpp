/*
 * Picks the frame a slot's attachment shows from the latest key at or before the current time. The
 * time since that key, its delay and its mode decide the index, and the frame count comes from the
 * attachment now in the slot. Alpha is ignored, as an index can't be blended.
 */
#include "skeleton/SequenceTimeline.h"

#include "skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>

namespace skeleton {

// Only the attachment's address is kept, so it must outlive the timeline.
SequenceTimeline::SequenceTimeline(int slot, const Attachment& attachment, std::vector<Key> keys)
    : Timeline({makePropertyId(Property::Sequence, slot)}, true), slot_(slot), attachment_(&attachment),
      keys_(std::move(keys)) {}

int SequenceTimeline::frameAt(const Key& key, float elapsed, int count) {
    if (key.mode == SequenceMode::Hold || count <= 0) {
        return key.index;
    }
    // The small bias keeps a frame boundary that falls on a key time from rounding down.
    const int n = key.index + (key.delay > 0 ? static_cast<int>(std::floor(elapsed / key.delay + 0.0001f)) : 0);
    const int bounce = 2 * count - 2; // frames in one trip there and back
    switch (key.mode) {
    case SequenceMode::Once: return std::min(count - 1, n);
    case SequenceMode::Loop: return n % count;
    case SequenceMode::Pingpong: {
        // With 4 frames a trip is 6 long, and n = 5 folds back to 6 - 5 = 1. A single frame makes
        // bounce 0, which must not reach the modulo.
        const int j = bounce == 0 ? 0 : n % bounce;
        return j >= count ? bounce - j : j;
    }
    case SequenceMode::OnceReverse: return std::max(count - 1 - n, 0);
    case SequenceMode::LoopReverse: return count - 1 - n % count;
    case SequenceMode::PingpongReverse: {
        // Starts the trip at its far end: with 4 frames, n = 0, 1, 2 gives 3, 2, 1.
        const int j = bounce == 0 ? 0 : (n + count - 1) % bounce;
        return j >= count ? bounce - j : j;
    }
    case SequenceMode::Hold: break;
    }
    return key.index;
}

void SequenceTimeline::apply(Skeleton& skeleton, float time, float, MixBlend blend) const {
    Slot& slot = skeleton.slot(slot_);
    if (slot.attachment == nullptr || slot.attachment->deformSource() != attachment_->deformSource() ||
        !skeleton.bones()[slot.data->bone].isActive()) {
        return;
    }
    if (time < keys_.front().time) {
        if (blend == MixBlend::Setup) {
            slot.sequenceIndex = -1;
        }
        return;
    }
    // Needs keys sorted by time; the check above ensures that one lies before the result.
    const auto after = std::upper_bound(keys_.begin(), keys_.end(), time,
                                        [](float t, const Key& key) { return t < key.time; });
    const Key& key = *(after - 1);
    slot.sequenceIndex = frameAt(key, time - key.time, static_cast<int>(slot.attachment->frames.size()));
}

} // namespace skeleton
