// interpolate: the straight-line blend every property action uses. Lands exactly on `to` at t = 1
// (a + (b - a) can miss b by a rounding step), and extrapolates for t outside [0, 1].
#pragma once

namespace engine {

template <class T> [[nodiscard]] T interpolate(const T& from, const T& to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

} // namespace engine
