// FrameTime: the one rule for a frame time a platform hands to the game. A stall (a debugger, a dragged
// window, a host that was away) counts as one slow frame rather than a jump that repeating timers would
// have to catch up; a time that is no time at all (negative, not a number, infinite) counts as none.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

constexpr double kLongestFrameSeconds = 0.1;

[[nodiscard]] inline double clampFrameTime(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) {
        return 0;
    }
    return std::min(seconds, kLongestFrameSeconds);
}

} // namespace engine
