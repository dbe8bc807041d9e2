// ViewMapping: the exact-fit map between design points (origin bottom-left, y up) and window pixels
// (origin top-left, y down). Each axis stretches on its own so the design rectangle fills the window.
#pragma once

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {

struct ViewMapping {
    float scaleX = 1;
    float scaleY = 1;
    float designHeight = 0;

    // A frame or design size with no area maps with scale 1 rather than dividing by zero.
    static ViewMapping exactFit(Size design, Size frame);

    [[nodiscard]] constexpr Vec2 designToWindow(Vec2 p) const { return {p.x * scaleX, (designHeight - p.y) * scaleY}; }
    [[nodiscard]] constexpr Vec2 windowToDesign(Vec2 p) const { return {p.x / scaleX, designHeight - p.y / scaleY}; }
};

} // namespace engine
