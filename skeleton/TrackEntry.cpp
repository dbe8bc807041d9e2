/*
 * Converts an entry's track time into a time within its animation.
 */
#include "skeleton/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace skeleton {

float TrackEntry::animationTime() const {
    const float duration = animation->duration();
    if (loop) {
        // fmod by a zero duration would give NaN.
        return duration > 0 ? std::fmod(trackTime, duration) : 0;
    }
    return std::min(trackTime, duration);
}

} // namespace skeleton
