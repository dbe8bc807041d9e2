/*
 * Sets a bone's inherit mode from the last key at or before the time, without blending; inactive
 * bones are skipped.
 */
#include "skeleton/InheritTimeline.h"

#include "skeleton/Skeleton.h"

#include <algorithm>

namespace skeleton {

void InheritTimeline::apply(Skeleton& skeleton, float time, float /*alpha*/, MixBlend blend) const {
    Bone& bone = skeleton.bone(bone_);
    if (!bone.isActive()) {
        return;
    }
    if (time < keys_.front().time) {
        if (blend == MixBlend::Setup) {
            bone.pose().inherit = bone.getData().inherit;
        }
        return;
    }
    // The first strictly later key; its predecessor exists because times before the first key have
    // already returned.
    const auto after = std::upper_bound(keys_.begin(), keys_.end(), time,
                                        [](float t, const Key& key) { return t < key.time; });
    bone.pose().inherit = std::prev(after)->inherit;
}

} // namespace skeleton
