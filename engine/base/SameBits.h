// sameBits: whether two plain values hold the very same bytes. Caches keyed on floats use it: equal
// bits give equal results, where == would also take -0 for 0 and never match NaN.
#pragma once

#include <cstring>
#include <type_traits>

namespace engine {

template <class T> [[nodiscard]] bool sameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>, "compares the bytes: for plain values without padding");
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

} // namespace engine
