// Box: an axis-aligned rectangle in canvas units (top-left origin, y down), for laying out shapes.
#pragma once

namespace assetgen {

struct Box {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    [[nodiscard]] constexpr double cx() const { return x + w / 2; }
    [[nodiscard]] constexpr double cy() const { return y + h / 2; }
    [[nodiscard]] constexpr double right() const { return x + w; }
    [[nodiscard]] constexpr double bottom() const { return y + h; }
    [[nodiscard]] constexpr Box inset(double d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
    [[nodiscard]] constexpr Box inset(double dx, double dy) const { return {x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
    [[nodiscard]] constexpr Box offset(double dx, double dy) const { return {x + dx, y + dy, w, h}; }
    // A box of the given size centred on (centreX, centreY).
    [[nodiscard]] static constexpr Box centred(double centreX, double centreY, double width, double height)
    {
        return {centreX - width / 2, centreY - height / 2, width, height};
    }
    // Fractions of this box: (fx, fy) is the top-left corner, (fw, fh) the size, all in 0..1.
    [[nodiscard]] constexpr Box part(double fx, double fy, double fw, double fh) const
    {
        return {x + fx * w, y + fy * h, fw * w, fh * h};
    }
};

} // namespace assetgen
