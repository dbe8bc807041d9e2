/*
 * Draws the dresses, caps and goggles as layered cairo shapes scaled to the caller's box. The
 * public functions clamp the item number to 1 to 3, derive an outline width from the box, and then
 * pick colours, patterns or a whole drawing function by item. Functions ending in Path only build
 * the current path; the caller must fill it or clip to it before starting another. Layers go from
 * back to front, and several joints and edges are hidden by whatever is painted next.
 */
#include "tools/assetgen/pictures/play/OutfitArt.h"

#include "tools/assetgen/art/Palette.h"
#include "tools/assetgen/art/Shapes.h"
#include "tools/assetgen/pictures/play/PlayArt.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The colours of one dress: the cloth is shaded from a lighter to a darker tone in drawDress, and
// the trim is used by the pattern and the waistband, though some items replace it with a fixed
// colour.
struct DressLook {
    Rgb cloth;
    Rgb trim;
};

// Indexed by item number minus one, so the item has to be clamped before the lookup.
constexpr DressLook kDresses[3] = {
    {palette::candyPink, palette::white},
    {palette::candyMint, palette::candyYellow},
    {palette::candyLilac.lighter(-0.15), palette::candyYellow},
};

// The dress outline: narrow bodice with straps, flaring skirt with a wavy hem.
void dressPath(cairo_t* cr, const Box& b, int waves) {
    // Runs clockwise from the left end of the neckline: down the right side, along the hem from
    // right to left, and up the left side as a mirror image. A change to one side's curves needs
    // the same change on the other.
    cairo_move_to(cr, b.x + b.w * 0.3, b.y);
    cairo_line_to(cr, b.x + b.w * 0.7, b.y);
    cairo_curve_to(cr, b.x + b.w * 0.74, b.y + b.h * 0.2, b.x + b.w * 0.72, b.y + b.h * 0.34, b.x + b.w * 0.7,
                   b.y + b.h * 0.42);
    cairo_curve_to(cr, b.x + b.w * 0.85, b.y + b.h * 0.6, b.right(), b.y + b.h * 0.8, b.right(),
                   b.bottom() - b.h * 0.06);
    // Each wave is one curve whose ends lie 0.06 of the height above the bottom and whose control
    // points lie 0.02 below it. Such a curve goes three quarters of the way to its control points,
    // 0.75 * 0.08 = 0.06, so the hem just touches the bottom of the box.
    const double step = b.w / waves;
    for (int i = waves; i > 0; --i) {
        const double x = b.x + step * i;
        cairo_curve_to(cr, x, b.bottom() + b.h * 0.02, x - step, b.bottom() + b.h * 0.02, x - step,
                       b.bottom() - b.h * 0.06);
    }
    cairo_curve_to(cr, b.x, b.y + b.h * 0.8, b.x + b.w * 0.15, b.y + b.h * 0.6, b.x + b.w * 0.3, b.y + b.h * 0.42);
    cairo_curve_to(cr, b.x + b.w * 0.28, b.y + b.h * 0.34, b.x + b.w * 0.26, b.y + b.h * 0.2, b.x + b.w * 0.3, b.y);
    cairo_close_path(cr);
}

// Expects the caller to have clipped to the dress, since parts of the pattern may cross its edge.
void dressPattern(cairo_t* cr, int item, const Box& b, const DressLook& look, double line) {
    const Box skirt = b.part(0.08, 0.48, 0.84, 0.44);
    switch (item) {
    case 1:
        for (int i = 0; i < 9; ++i) {
            // Three rows of three dots, the middle row shifted by 0.17. For i = 5 that gives 0.15
            // + 0.70 + 0.17 = 1.02, beyond the skirt's box, and the clip trims the dot at the
            // dress's edge.
            const double x = skirt.x + skirt.w * (0.15 + 0.35 * (i % 3) + (i / 3 % 2) * 0.17);
            const double y = skirt.y + skirt.h * (0.18 + 0.3 * (i / 3));
            ellipse(cr, Box::centred(x, y, b.w * 0.07, b.w * 0.07), soft(look.trim, 0));
        }
        break;
    case 2:
        for (int i = 0; i < 5; ++i) {
            star(cr, skirt.x + skirt.w * (0.12 + 0.19 * i), skirt.y + skirt.h * (i % 2 == 0 ? 0.35 : 0.65), b.w * 0.06,
                 soft(look.trim, line * 0.5));
        }
        break;
    default:
        for (int i = 0; i < 4; ++i) {
            heart(cr,
                  Box::centred(skirt.x + skirt.w * (0.18 + 0.22 * i), skirt.y + skirt.h * (i % 2 == 0 ? 0.4 : 0.66),
                               b.w * 0.11, b.w * 0.1),
                  soft(palette::candyPink.lighter(0.2), line * 0.5));
        }
        break;
    }
}

// Called once the clip is gone: the band spans 0.27 to 0.73 of the width, slightly more than the
// waist at 0.3 to 0.7, and a clip would cut off its ends.
void dressWaist(cairo_t* cr, int item, const Box& b, const DressLook& look, double line) {
    const Box waist = b.part(0.27, 0.38, 0.46, 0.09);
    roundedRect(cr, waist, waist.h / 2, soft(item == 1 ? palette::candyRed : look.trim, line * 0.7, true));
    if (item == 1) {
        // A bow at the waist.
        for (const double side : {-1.0, 1.0}) {
            // Two triangles meet at the centre of the band; the knot painted afterwards covers the
            // point where they touch.
            cairo_move_to(cr, waist.cx(), waist.cy());
            cairo_line_to(cr, waist.cx() + side * b.w * 0.16, waist.cy() - b.h * 0.07);
            cairo_line_to(cr, waist.cx() + side * b.w * 0.16, waist.cy() + b.h * 0.07);
            cairo_close_path(cr);
            paintPath(cr, Box::centred(waist.cx(), waist.cy(), b.w * 0.32, b.h * 0.14),
                      soft(palette::candyRed, line * 0.7));
        }
        ellipse(cr, Box::centred(waist.cx(), waist.cy(), b.w * 0.08, b.w * 0.08),
                soft(palette::candyRed, line * 0.7, true));
    }
}

void drawPartyCone(cairo_t* cr, const Box& b, double line) {
    const double base = b.y + b.h * 0.7;
    cairo_move_to(cr, b.cx(), b.y + b.h * 0.14);
    cairo_line_to(cr, b.x + b.w * 0.8, base);
    // The base bulges down to 0.76 of the height, which is where the brim painted later ends, so
    // the brim covers the curve.
    cairo_curve_to(cr, b.x + b.w * 0.6, base + b.h * 0.08, b.x + b.w * 0.4, base + b.h * 0.08, b.x + b.w * 0.2, base);
    cairo_close_path(cr);
    paintPath(cr, b.part(0.2, 0.14, 0.6, 0.62), soft(palette::candySky, line, true));
    // Stripes clipped to the cone.
    {
        // The clip has to end with this block, or the outline stroked next would lose its outer
        // half.
        CairoSave saved(cr);
        cairo_move_to(cr, b.cx(), b.y + b.h * 0.14);
        cairo_line_to(cr, b.x + b.w * 0.8, base);
        cairo_line_to(cr, b.x + b.w * 0.2, base);
        cairo_close_path(cr);
        cairo_clip(cr);
        // Slanted bands across the whole box at 0.3, 0.44 and 0.58 of its height, in yellow, pink,
        // yellow; the clip cuts them to the cone.
        for (int i = 0; i < 3; ++i) {
            const double y = b.y + b.h * (0.3 + 0.14 * i);
            cairo_move_to(cr, b.x, y + b.h * 0.06);
            cairo_line_to(cr, b.right(), y - b.h * 0.06);
            setColour(cr, i % 2 == 0 ? palette::candyYellow : palette::candyPink);
            cairo_set_line_width(cr, b.h * 0.06);
            cairo_stroke(cr);
        }
    }
    // Strokes the outline again, because the stripes have covered its inner half. The straight
    // lower edge disappears under the brim.
    cairo_move_to(cr, b.cx(), b.y + b.h * 0.14);
    cairo_line_to(cr, b.x + b.w * 0.8, base);
    cairo_line_to(cr, b.x + b.w * 0.2, base);
    cairo_close_path(cr);
    setColour(cr, palette::outline);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    roundedRect(cr, b.part(0.14, 0.66, 0.72, 0.1), b.h * 0.05, soft(palette::candyPink, line));
    ellipse(cr, Box::centred(b.cx(), b.y + b.h * 0.12, b.w * 0.2, b.w * 0.2), soft(palette::candyYellow, line, true));
}

void drawCrown(cairo_t* cr, const Box& b, double line) {
    const double base = b.y + b.h * 0.76;
    const double top = b.y + b.h * 0.24;
    cairo_move_to(cr, b.x + b.w * 0.14, base);
    cairo_line_to(cr, b.x + b.w * 0.1, top);
    cairo_line_to(cr, b.x + b.w * 0.32, b.y + b.h * 0.46);
    cairo_line_to(cr, b.cx(), b.y + b.h * 0.16);
    cairo_line_to(cr, b.x + b.w * 0.68, b.y + b.h * 0.46);
    cairo_line_to(cr, b.x + b.w * 0.9, top);
    cairo_line_to(cr, b.x + b.w * 0.86, base);
    cairo_close_path(cr);
    paintPath(cr, b.part(0.1, 0.16, 0.8, 0.6), soft(palette::candyYellow, line, true));
    // The band spans 0.64 to 0.78 of the height and so hides the crown's lower edge at 0.76; the
    // gems sit on its middle line at 0.71.
    roundedRect(cr, b.part(0.12, 0.64, 0.76, 0.14), b.h * 0.05, soft(palette::candyOrange, line));
    const Rgb gems[3] = {palette::candyRed, palette::candyBlue, palette::candyGreen};
    for (int i = 0; i < 3; ++i) {
        ellipse(cr, Box::centred(b.x + b.w * (0.3 + 0.2 * i), b.y + b.h * 0.71, b.w * 0.09, b.w * 0.09),
                soft(gems[i], line * 0.5, true));
    }
    // These points repeat the three peaks of the outline above, so the balls must be moved
    // together with the peaks.
    for (const auto& [fx, fy] : {std::pair{0.1, 0.24}, {0.5, 0.16}, {0.9, 0.24}}) {
        ellipse(cr, Box::centred(b.x + b.w * fx, b.y + b.h * fy, b.w * 0.1, b.w * 0.1),
                soft(palette::candyPink, line * 0.6, true));
    }
}

void drawBeanie(cairo_t* cr, const Box& b, double line) {
    const Box dome = b.part(0.14, 0.26, 0.72, 0.56);
    cairo_move_to(cr, dome.x, dome.bottom());
    // One curve forms the whole dome. Its control points lie 0.3 of the dome's height above its
    // box, and as the curve climbs three quarters of that 1.3, it peaks at 0.975, just inside the
    // box.
    cairo_curve_to(cr, dome.x, dome.y - dome.h * 0.3, dome.right(), dome.y - dome.h * 0.3, dome.right(), dome.bottom());
    cairo_close_path(cr);
    paintPath(cr, dome, soft(palette::candyRed, line, true));
    // The ribs lean inwards by halving their distance from the middle: the first starts at 0.25 of
    // the dome's width and ends at 0.375.
    for (int i = 1; i < 4; ++i) {
        const double x = dome.x + dome.w * i / 4.0;
        strokeCurve(cr, {{x, dome.bottom() - line}, {dome.cx() + (x - dome.cx()) * 0.5, dome.y + dome.h * 0.15}},
                    line * 0.5, palette::candyRed.lighter(-0.25));
    }
    roundedRect(cr, b.part(0.1, 0.64, 0.8, 0.14), b.h * 0.06, soft(palette::white, line));
    blob(cr, Box::centred(b.cx(), b.y + b.h * 0.24, b.w * 0.26, b.w * 0.26), 0.15, 5, soft(palette::white, line, true));
}

// Sizes and offsets are multiples of r, so a second call with a smaller r gives the same shape
// inside the first, as drawGoggles does for the glass within the frame.
void lensPath(cairo_t* cr, int item, double cx, double cy, double r) {
    switch (item) {
    case 1:
        heartPath(cr, Box::centred(cx, cy + r * 0.05, 2.1 * r, 1.9 * r));
        break;
    case 2:
        starPath(cr, cx, cy + r * 0.1, r * 1.15, r * 0.62, 5);
        break;
    default:
        ellipsePath(cr, Box::centred(cx, cy, 2 * r, 1.8 * r));
        break;
    }
}

} // namespace

void drawDress(cairo_t* cr, int item, const Box& box) {
    const int index = std::clamp(item, 1, 3);
    const DressLook& look = kDresses[index - 1];
    const double line = outlineFor(std::min(box.w, box.h));
    // Half of the outline falls outside the path, so the dress is drawn that much smaller to keep
    // the stroke within the box at the sides.
    const Box b = box.inset(line / 2);
    dressPath(cr, b, index == 2 ? 9 : 6);
    paintPath(cr, b, {look.cloth.lighter(0.25), look.cloth.lighter(-0.12), line, palette::outline, true});
    {
        CairoSave saved(cr);
        // The outline is built again to serve as the clip. The wave count must match the call
        // above, or the pattern would be cut to a different hem.
        dressPath(cr, b, index == 2 ? 9 : 6);
        cairo_clip(cr);
        dressPattern(cr, index, b, look, line);
        if (index == 2) {
            // The tutu's ruffle.
            for (int i = 0; i < 9; ++i) {
                // Nine ovals, one for each of the nine hem waves; at 0.14 wide and 0.11 apart they
                // overlap into a continuous frill.
                ellipse(cr, Box::centred(b.x + b.w * (0.06 + 0.11 * i), b.bottom() - b.h * 0.08, b.w * 0.14, b.h * 0.1),
                        soft(palette::white.withAlpha(0.8), line * 0.4));
            }
        }
    }
    dressWaist(cr, index, b, look, line);
    // A round collar.
    cairo_new_path(cr);
    // With y pointing down, the arc from 0 to pi is the lower half of the circle. Its diameter of
    // 0.4 matches the neckline from 0.3 to 0.7. The path is cleared first because cairo_arc draws
    // a line from any current point to its start.
    cairo_arc(cr, b.cx(), b.y, b.w * 0.2, 0, kPi);
    cairo_close_path(cr);
    paintPath(cr, b.part(0.3, 0, 0.4, 0.1), soft(index == 3 ? palette::candyYellow : palette::white, line * 0.7));
}

void drawCap(cairo_t* cr, int item, const Box& box) {
    const double line = outlineFor(std::min(box.w, box.h));
    // Out-of-range numbers fall back to the nearest item: 0 gives the cone, 7 the beanie.
    switch (std::clamp(item, 1, 3)) {
    case 1:
        drawPartyCone(cr, box, line);
        break;
    case 2:
        drawCrown(cr, box, line);
        break;
    default:
        drawBeanie(cr, box, line);
        break;
    }
}

void drawGoggles(cairo_t* cr, int item, const Box& box) {
    const int index = std::clamp(item, 1, 3);
    const double line = outlineFor(box.h);
    // The lens has to fit both ways: a 100 by 42 box gives min(18, 16.8) = 16.8. The width limit
    // also keeps the frames apart, as even the star's 2.3 r is at most 0.414 of the width and the
    // centres are 0.42 apart.
    const double r = std::min(box.w * 0.18, box.h * 0.4);
    const double cy = box.cy();
    const Rgb frames[3] = {palette::candyPink, palette::candyYellow, palette::candyBlue};
    const Rgb lenses[3] = {hex(0x3B2447, 0.8), palette::candyPink.withAlpha(0.65), palette::candySky.withAlpha(0.55)};
    if (index == 3) {
        // The swim goggles' strap runs right across.
        roundedRect(cr, Box{box.x + line, cy - box.h * 0.1, box.w - 2 * line, box.h * 0.2}, box.h * 0.1,
                    soft(palette::candyBlue.lighter(-0.2), line * 0.7));
    }
    // The bridge is painted before the lenses so that the frames cover its ends.
    roundedRect(cr, Box::centred(box.cx(), cy - r * 0.2, box.w * 0.2, r * 0.34), r * 0.15,
                soft(frames[index - 1], line * 0.8));
    for (const double fx : {0.29, 0.71}) {
        const double cx = box.x + box.w * fx;
        lensPath(cr, index, cx, cy, r);
        paintPath(cr, Box::centred(cx, cy, 2.4 * r, 2.2 * r), soft(frames[index - 1], line * 1.2, true));
        // The glass goes over a frame that is filled right across, so the frame's colour shows
        // through it.
        lensPath(cr, index, cx, cy, r * 0.7);
        paintPath(cr, Box::centred(cx, cy, 1.7 * r, 1.6 * r),
                  {lenses[index - 1].lighter(0.2), lenses[index - 1], 0, palette::outline, false});
        ellipse(cr, Box::centred(cx - r * 0.3, cy - r * 0.3, r * 0.36, r * 0.24),
                {palette::highlight, palette::highlight, 0, palette::outline, false});
    }
}

} // namespace assetgen
