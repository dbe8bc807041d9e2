// Rect: an axis-aligned rectangle, origin at its bottom-left corner. A plain value type.
#pragma once

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {

// The far edges are worked out from origin and size, so a negative width puts getMaxX() to the
// left of getMinX(); nothing here normalises it.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}

    [[nodiscard]] constexpr float getMinX() const { return origin.x; }
    [[nodiscard]] constexpr float getMaxX() const { return origin.x + size.width; }
    [[nodiscard]] constexpr float getMidX() const { return origin.x + size.width / 2; }
    [[nodiscard]] constexpr float getMinY() const { return origin.y; }
    [[nodiscard]] constexpr float getMaxY() const { return origin.y + size.height; }
    [[nodiscard]] constexpr float getMidY() const { return origin.y + size.height / 2; }
    // Both sides must be above zero, so zero and negative sizes fail containsPoint() and
    // intersectsRect().
    [[nodiscard]] constexpr bool hasArea() const { return size.width > 0 && size.height > 0; }

    // Edges count as inside; a rectangle without area contains nothing.
    [[nodiscard]] constexpr bool containsPoint(Vec2 p) const {
        return hasArea() && p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // Looks for a gap on either axis and negates the answer. Touching edges count: x from 0 to 10
    // meets x from 10 to 15, since 10 < 10 is false, but not x from 11 on.
    [[nodiscard]] constexpr bool intersectsRect(const Rect& r) const {
        return hasArea() && r.hasArea() && !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() ||
                                             getMaxY() < r.getMinY() || r.getMaxY() < getMinY());
    }
    constexpr bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
};

} // namespace engine
