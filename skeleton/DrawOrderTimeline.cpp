/*
 * Swaps in the whole draw order of the last key at or before the time; alpha plays no part.
 */
#include "skeleton/DrawOrderTimeline.h"

#include "skeleton/Skeleton.h"

#include <algorithm>

namespace skeleton {

void DrawOrderTimeline::apply(Skeleton& skeleton, float time, float /*alpha*/, MixBlend blend) const {
    if (time < keys_.front().time) {
        if (blend == MixBlend::Setup) {
            skeleton.setDrawOrder({});
        }
        return;
    }
    // Finds the first strictly later key, so a key counts from its exact time; the early return
    // guarantees one before it.
    const auto after = std::upper_bound(keys_.begin(), keys_.end(), time,
                                        [](float t, const Key& key) { return t < key.time; });
    skeleton.setDrawOrder(std::prev(after)->order);
}

} // namespace skeleton
