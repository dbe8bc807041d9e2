#include "skeleton/Animation.h"

#include <cmath>

namespace skeleton {

void Animation::apply(Skeleton& skeleton, float time, bool loop, float alpha, MixBlend blend) const {
    if (loop && duration_ > 0) {
        time = std::fmod(time, duration_);
    }
    for (const auto& timeline : timelines_) {
        timeline->apply(skeleton, time, alpha, blend);
    }
}

} // namespace skeleton
