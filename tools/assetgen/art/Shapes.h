// Shapes: the primitives of the game's look, drawn on a cairo context. Each filled shape gets a
// soft vertical gradient (top colour to bottom colour), a thick dark outline and, optionally, a
// gloss highlight. The *Path functions only build the path, so callers can clip or combine.
#pragma once

#include "tools/assetgen/art/Box.h"
#include "tools/assetgen/art/Palette.h"

#include <cairo.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace assetgen {

struct Style {
    Rgb top;                         // gradient colour at the top of the shape's bounds
    Rgb bottom;                      // ... and at the bottom
    double outline = 6;              // outline width in pixels; 0 for none
    Rgb outlineColour = palette::outline;
    bool gloss = false;              // a soft white highlight across the upper part
};

// A style from one colour: a slightly lighter top, a slightly darker bottom.
[[nodiscard]] Style soft(Rgb colour, double outline = 6, bool gloss = false);

// Paths (no painting).
void roundedRectPath(cairo_t* cr, const Box& box, double radius);
void ellipsePath(cairo_t* cr, const Box& box);
// A closed, smooth, slightly irregular blob inside `box`; `wobble` 0..0.3 of the radius.
void blobPath(cairo_t* cr, const Box& box, double wobble, uint64_t seed);
void starPath(cairo_t* cr, double cx, double cy, double outerRadius, double innerRadius, int points);
void heartPath(cairo_t* cr, const Box& box);
// A smooth closed curve through the points (Catmull-Rom turned into cubic Béziers).
void smoothClosedPath(cairo_t* cr, const std::vector<std::pair<double, double>>& points);

// Fills the current path with the style's gradient over `bounds`, strokes the outline, then
// draws the gloss inside the path; the path is consumed.
void paintPath(cairo_t* cr, const Box& bounds, const Style& style);

// Filled shapes.
void roundedRect(cairo_t* cr, const Box& box, double radius, const Style& style);
void ellipse(cairo_t* cr, const Box& box, const Style& style);
void blob(cairo_t* cr, const Box& box, double wobble, uint64_t seed, const Style& style);
void star(cairo_t* cr, double cx, double cy, double outerRadius, const Style& style, int points = 5);
void heart(cairo_t* cr, const Box& box, const Style& style);

// A soft shadow: a blurred dark ellipse (stacked translucent rings) inside `box`.
void dropShadow(cairo_t* cr, const Box& box, double alpha = 0.35);
// A soft radial glow (lamp light, selection halo) fading from `colour` at the centre to clear.
void glow(cairo_t* cr, double cx, double cy, double radius, Rgb colour);
// A thick round-capped stroke along a smooth open curve through the points.
void strokeCurve(cairo_t* cr, const std::vector<std::pair<double, double>>& points, double width, Rgb colour);

void setColour(cairo_t* cr, Rgb colour);
// Fills the whole canvas with a vertical gradient from `top` to `bottom`.
void verticalGradient(cairo_t* cr, const Box& box, Rgb top, Rgb bottom);

} // namespace assetgen
