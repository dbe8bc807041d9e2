/*
 * Draws party foods as layered cairo shapes, with nearly every size and position taken as a
 * fraction of the box the caller passes, so the same food can be painted large or small. drawFood
 * picks one drawing function by kind, and that function works from back to front: a later shape
 * covers the ends and edges of an earlier one, so the order of the calls is part of the picture.
 * The helpers share the context's current path, which has to be painted before the next shape is
 * begun.
 */
#include "tools/assetgen/pictures/play/FoodArt.h"

#include "tools/assetgen/art/Shapes.h"
#include "tools/assetgen/pictures/play/PlayArt.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

// Used for the turns of the lollipop's spiral.
constexpr double kPi = 3.14159265358979323846;

// Leaves the closed outline as the current path and paints nothing, so the caller follows it with
// paintPath. It does not clear the path first: points left over from an earlier shape would be
// painted along with it.
void polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points) {
    bool first = true;
    for (const auto& [x, y] : points) {
        if (first) {
            cairo_move_to(cr, x, y);
            first = false;
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    cairo_close_path(cr);
}

// Scatters seven sprinkles without a random source, so a picture comes out the same on every run.
// The remainders give seven different columns and seven different rows: for i = 1, 37 % 11 = 4
// puts x at 0.424 of the width and 53 % 7 = 4 puts y at 0.6 of the height.
void sprinkles(cairo_t* cr, const Box& box, double size) {
    const Rgb colours[4] = {palette::candyBlue, palette::candyYellow, palette::candyGreen, palette::white};
    for (int i = 0; i < 7; ++i) {
        const double x = box.x + box.w * (0.12 + 0.76 * ((i * 37) % 11) / 10.0);
        const double y = box.y + box.h * (0.2 + 0.6 * ((i * 53) % 7) / 6.0);
        // The move and the turn are scoped to one sprinkle; otherwise they would add up from pass
        // to pass.
        CairoSave saved(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, i * 0.9);
        roundedRect(cr, Box::centred(0, 0, size * 1.8, size * 0.7), size * 0.35, soft(colours[i % 4], 0));
    }
}

// The stalk goes first, because it starts inside the fruit at 0.6 r above the centre and the fruit
// has to cover that end. Its tip reaches 2 r above the centre, so callers need to leave that much
// room.
void cherry(cairo_t* cr, double cx, double cy, double r) {
    strokeCurve(cr, {{cx, cy - r * 0.6}, {cx + r * 0.4, cy - r * 1.6}, {cx + r * 1.1, cy - r * 2.0}},
                std::max(2.0, r * 0.25), palette::woodDark);
    ellipse(cr, Box::centred(cx, cy, 2 * r, 2 * r), soft(palette::candyRed, outlineFor(r * 4), true));
}

// A wedge of layer cake, pointing left, with pink icing and a cherry.
void drawCake(cairo_t* cr, const Box& b) {
    const double line = outlineFor(b.h);
    const Box front = b.part(0.3, 0.42, 0.66, 0.52);
    // The side of the wedge: its left edge is shorter (0.5 to 0.78 of the height) than the front
    // it joins (0.42 to 0.94), which makes the tip look further away.
    polygon(cr, {{b.x + b.w * 0.04, b.y + b.h * 0.5},
                 {front.x, front.y},
                 {front.x, front.bottom()},
                 {b.x + b.w * 0.04, b.y + b.h * 0.78}});
    paintPath(cr, b, soft(hex(0xFFE4A8), line));
    roundedRect(cr, front, 4, soft(hex(0xFFE4A8), line));
    for (const double fy : {0.36, 0.7}) {
        roundedRect(cr, front.part(0.0, fy, 1.0, 0.12), 2, soft(palette::candyPink, 0));
    }
    // The icing stripes span the full width of the front and cover the inner half of its outline,
    // so the outline is stroked once more on top.
    roundedRectPath(cr, front, 4);
    setColour(cr, palette::outline);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    // Icing on top, dripping over the front.
    smoothClosedPath(cr, {{b.x + b.w * 0.02, b.y + b.h * 0.5},
                          {front.x, front.y - b.h * 0.14},
                          {front.right() + b.w * 0.02, front.y - b.h * 0.08},
                          {front.right(), front.y + b.h * 0.1},
                          {front.x + front.w * 0.7, front.y + b.h * 0.06},
                          {front.x + front.w * 0.45, front.y + b.h * 0.14},
                          {front.x + front.w * 0.2, front.y + b.h * 0.05},
                          {front.x, front.y + b.h * 0.08}});
    paintPath(cr, b.part(0, 0.2, 1, 0.4), soft(palette::candyPink.lighter(0.3), line, true));
    cherry(cr, front.x + front.w * 0.55, front.y - b.h * 0.16, b.h * 0.11);
}

// A chocolate bar in gold foil: a grid of squares above the wrapper.
void drawChocolate(cairo_t* cr, const Box& b) {
    const double line = outlineFor(b.h);
    const Box bar = b.part(0.08, 0.04, 0.84, 0.9);
    roundedRect(cr, bar, b.h * 0.12, {hex(0x9A5B34), hex(0x6B3A20), line, palette::outline, false});
    // The grid ends at 0.6 of the bar's height, just above the foil's highest edge at 0.62, so the
    // foil does not cut into the squares.
    const Box grid = bar.part(0.1, 0.1, 0.8, 0.5);
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Each cell is a third by a half of the grid, less a margin on every side: the middle
            // column runs from 0.353 to 0.647 of the width.
            roundedRect(cr, grid.part(col / 3.0 + 0.02, row / 2.0 + 0.04, 1 / 3.0 - 0.04, 0.5 - 0.08), 3,
                        {hex(0xB06A3E), hex(0x7D4526), line * 0.45, hex(0x4A2614), true});
        }
    }
    // The foil, torn in a zig-zag.
    cairo_move_to(cr, bar.x, bar.y + bar.h * 0.62);
    // Even steps are the high points and odd ones the low points. Six steps begin and end on a
    // high point, so the tear meets both sides of the bar at 0.62.
    for (int i = 0; i <= 6; ++i) {
        cairo_line_to(cr, bar.x + bar.w * i / 6.0, bar.y + bar.h * (i % 2 == 0 ? 0.62 : 0.7));
    }
    cairo_line_to(cr, bar.right(), bar.bottom() - b.h * 0.1);
    // Both control points sit on the corner itself, which rounds it without an arc; the left
    // corner below mirrors it.
    cairo_curve_to(cr, bar.right(), bar.bottom(), bar.right(), bar.bottom(), bar.right() - b.h * 0.1, bar.bottom());
    cairo_line_to(cr, bar.x + b.h * 0.1, bar.bottom());
    cairo_curve_to(cr, bar.x, bar.bottom(), bar.x, bar.bottom(), bar.x, bar.bottom() - b.h * 0.1);
    cairo_close_path(cr);
    paintPath(cr, bar.part(0, 0.6, 1, 0.4), soft(palette::candyYellow, line, true));
    heart(cr, Box::centred(bar.cx(), bar.y + bar.h * 0.84, bar.w * 0.2, bar.h * 0.16),
          soft(palette::candyRed, line * 0.5));
}

// A cupcake: a striped paper cup, a swirl of pink frosting, sprinkles and a cherry.
void drawCupcake(cairo_t* cr, const Box& b) {
    const double line = outlineFor(b.w);
    const Box cup = b.part(0.14, 0.56, 0.72, 0.42);
    polygon(cr, {{cup.x, cup.y},
                 {cup.right(), cup.y},
                 {cup.right() - cup.w * 0.12, cup.bottom()},
                 {cup.x + cup.w * 0.12, cup.bottom()}});
    paintPath(cr, cup, soft(palette::candySky, line));
    // The stripes follow the cup's taper: the first starts at 0.2 of the width at the top and ends
    // at 0.272 at the bottom, because the base is only 0.76 as wide and starts 0.12 in. Their ends
    // stop one line width short of the rim and base.
    for (int i = 1; i < 5; ++i) {
        const double top = cup.x + cup.w * i / 5.0;
        const double bottom = cup.x + cup.w * 0.12 + cup.w * 0.76 * i / 5.0;
        strokeCurve(cr, {{top, cup.y + line}, {bottom, cup.bottom() - line}}, line * 0.5,
                    palette::white.withAlpha(0.8));
    }
    // The frosting reaches down to 0.64 of the height while the cup starts at 0.56, so it hides
    // the rim. The smaller upper blob overlaps the lower one and must come second.
    const Box swirl = b.part(0.06, 0.14, 0.88, 0.5);
    blob(cr, swirl.part(0, 0.35, 1, 0.65), 0.08, 7, soft(palette::candyPink.lighter(0.35), line, true));
    blob(cr, swirl.part(0.14, 0.1, 0.72, 0.55), 0.08, 8, soft(palette::candyPink.lighter(0.35), line, true));
    sprinkles(cr, swirl.part(0.1, 0.2, 0.8, 0.7), b.w * 0.04);
    cherry(cr, b.cx(), b.y + b.h * 0.14, b.w * 0.1);
}

// A stacked sandwich seen from the side: bread, cheese, tomato, lettuce and a top slice,
// held by a cocktail stick with a little flag.
void drawSandwich(cairo_t* cr, const Box& b) {
    const double line = outlineFor(b.h);
    const Rgb crust = hex(0xD9954F);
    const Rgb crumb = hex(0xFFE7B8);
    // The stick comes before the fillings and the top slice, which cover its lower part; it shows
    // only above the slice, which starts at 0.3 of the height.
    strokeCurve(cr, {{b.cx(), b.y + b.h * 0.12}, {b.cx(), b.y + b.h * 0.6}}, line * 0.9, palette::woodLight);
    cairo_move_to(cr, b.cx(), b.y + b.h * 0.02);
    cairo_line_to(cr, b.cx() + b.w * 0.2, b.y + b.h * 0.08);
    cairo_line_to(cr, b.cx(), b.y + b.h * 0.15);
    cairo_close_path(cr);
    paintPath(cr, b.part(0.5, 0.02, 0.2, 0.13), soft(palette::candyRed, line * 0.6));
    roundedRect(cr, b.part(0.06, 0.78, 0.88, 0.18), b.h * 0.07, {crumb, crust, line, palette::outline, false});
    // Cheese with drips, tomato slices, wavy lettuce.
    cairo_move_to(cr, b.x + b.w * 0.04, b.y + b.h * 0.68);
    cairo_line_to(cr, b.right() - b.w * 0.04, b.y + b.h * 0.68);
    cairo_line_to(cr, b.right() - b.w * 0.04, b.y + b.h * 0.78);
    // Walks the lower edge from right to left, since the path has just come down the right side.
    // For i = 4 the drip leaves the edge at 0.90 of the width, hangs to its tip at 0.85 and
    // returns at 0.80; the tips lie over the bottom slice, so that is painted earlier.
    for (int i = 4; i > 0; --i) {
        const double x = b.x + b.w * (0.04 + 0.23 * i);
        cairo_line_to(cr, x - b.w * 0.06, b.y + b.h * 0.78);
        cairo_line_to(cr, x - b.w * 0.11, b.y + b.h * 0.88);
        cairo_line_to(cr, x - b.w * 0.16, b.y + b.h * 0.78);
    }
    cairo_line_to(cr, b.x + b.w * 0.04, b.y + b.h * 0.78);
    cairo_close_path(cr);
    paintPath(cr, b.part(0.04, 0.68, 0.92, 0.2), soft(palette::candyYellow, line * 0.8));
    for (const double fx : {0.1, 0.5}) {
        roundedRect(cr, b.part(fx, 0.58, 0.4, 0.11), b.h * 0.05, soft(palette::candyRed, line * 0.8, true));
    }
    std::vector<std::pair<double, double>> leaf;
    for (int i = 0; i <= 8; ++i) {
        leaf.emplace_back(b.x + b.w * (0.02 + 0.96 * i / 8.0), b.y + b.h * (i % 2 == 0 ? 0.5 : 0.58));
    }
    // An open curve has no outline of its own, so a wider dark stroke goes under the green one and
    // shows by 0.8 of a line on either side.
    strokeCurve(cr, leaf, b.h * 0.1 + 2 * line * 0.8, palette::outline);
    strokeCurve(cr, leaf, b.h * 0.1, palette::candyGreen);
    roundedRect(cr, b.part(0.06, 0.3, 0.88, 0.22), b.h * 0.08,
                {crust.lighter(0.2), crust, line, palette::outline, true});
    for (int i = 0; i < 3; ++i) {
        ellipse(cr, Box::centred(b.x + b.w * (0.32 + 0.18 * i), b.y + b.h * 0.41, b.w * 0.05, b.h * 0.04),
                soft(palette::white, 0));
    }
}

// A lollipop: a two-colour swirl on a striped stick.
void drawCandy(cairo_t* cr, const Box& b) {
    // The head's diameter is capped at 0.62 of the height to leave room for the stick: a 100 by
    // 100 box gives 62, a 100 by 200 box gives 100.
    const double d = std::min(b.w, b.h * 0.62);
    const double line = outlineFor(d);
    const double cx = b.cx();
    const double cy = b.y + d / 2 + line;
    // The stick starts just below the head's centre, so the head painted next hides its upper end.
    roundedRect(cr, Box::centred(cx, (cy + b.bottom()) / 2, d * 0.16, b.bottom() - cy - line), d * 0.08,
                soft(palette::white, line * 0.8));
    const double r = d / 2 - line;
    ellipse(cr, Box::centred(cx, cy, 2 * r, 2 * r), soft(palette::candyPink, line));
    std::vector<std::pair<double, double>> spiral;
    // Angle and radius grow together from the centre: two and a half turns out to 0.9 r. Halfway,
    // at i = 24, the curve has made one and a quarter turns and is 0.45 r out.
    for (int i = 0; i <= 48; ++i) {
        const double t = i / 48.0;
        const double angle = t * 5 * kPi;
        spiral.emplace_back(cx + std::cos(angle) * r * 0.9 * t, cy + std::sin(angle) * r * 0.9 * t);
    }
    strokeCurve(cr, spiral, r * 0.22, palette::white);
    ellipse(cr, Box::centred(cx - r * 0.35, cy - r * 0.4, r * 0.5, r * 0.3),
            {palette::highlight, palette::highlight, 0, palette::outline, false});
}

} // namespace

// There is no default case, so a value outside the enumerators draws nothing.
void drawFood(cairo_t* cr, Food food, const Box& box) {
    switch (food) {
    case Food::Cake:
        drawCake(cr, box);
        break;
    case Food::Chocolate:
        drawChocolate(cr, box);
        break;
    case Food::Cupcake:
        drawCupcake(cr, box);
        break;
    case Food::Sandwich:
        drawSandwich(cr, box);
        break;
    case Food::Candy:
        drawCandy(cr, box);
        break;
    }
}

} // namespace assetgen
