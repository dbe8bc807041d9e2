// BlendFunc: a source and destination blend factor, with the GL numbering that particle files and
// skeletons use (1 = ONE, 770 = SRC_ALPHA, 771 = ONE_MINUS_SRC_ALPHA, 774 = DST_COLOR, ...).
#pragma once

#include <cstdint>

namespace engine {

struct BlendFunc {
    static constexpr uint32_t ZERO = 0;
    static constexpr uint32_t ONE = 1;
    static constexpr uint32_t SRC_COLOR = 0x300;
    static constexpr uint32_t ONE_MINUS_SRC_COLOR = 0x301;
    static constexpr uint32_t SRC_ALPHA = 0x302;
    static constexpr uint32_t ONE_MINUS_SRC_ALPHA = 0x303;
    static constexpr uint32_t DST_ALPHA = 0x304;
    static constexpr uint32_t ONE_MINUS_DST_ALPHA = 0x305;
    static constexpr uint32_t DST_COLOR = 0x306;
    static constexpr uint32_t ONE_MINUS_DST_COLOR = 0x307;

    uint32_t src = SRC_ALPHA;
    uint32_t dst = ONE_MINUS_SRC_ALPHA;

    constexpr bool operator==(BlendFunc o) const { return src == o.src && dst == o.dst; }
    constexpr bool operator!=(BlendFunc o) const { return !(*this == o); }

    // Textures hold straight (non-premultiplied) alpha, so this is the default.
    static constexpr BlendFunc alpha() { return {SRC_ALPHA, ONE_MINUS_SRC_ALPHA}; }
    static constexpr BlendFunc premultipliedAlpha() { return {ONE, ONE_MINUS_SRC_ALPHA}; }
    static constexpr BlendFunc additive() { return {SRC_ALPHA, ONE}; }
    static constexpr BlendFunc multiply() { return {DST_COLOR, ONE_MINUS_SRC_ALPHA}; }
};

} // namespace engine
