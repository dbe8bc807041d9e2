/*
 * Paints the reusable pieces of the night bedroom straight onto a cairo context, keeping no state
 * between calls. Each piece is layered from back to front, so the order of the drawing calls
 * decides what hides what. Wall and floor take the same floorY and belong in that order, because
 * the skirting board reaches 4 units below floorY and the floor then covers the overlap. The
 * window clips to its glass and fills it with the starry sky, which in turn draws the crescent
 * moon. Wallpaper and sky scatter their stars from the seed passed in.
 */
#include "tools/assetgen/pictures/menu/Room.h"

#include "tools/assetgen/art/SeededRandom.h"
#include "tools/assetgen/art/Shapes.h"
#include "tools/assetgen/pictures/menu/MenuCanvas.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace assetgen::menu {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kLeft = -kBackdropBleed;
constexpr double kWidth = kDesignWidth + 2 * kBackdropBleed;

constexpr std::array<Rgb, 6> kFlagColours = {palette::candyPink,  palette::candyYellow, palette::candySky,
                                             palette::candyGreen, palette::candyLilac,  palette::candyOrange};

} // namespace

void nightWall(cairo_t* cr, double floorY, uint64_t seed) {
    const Box wall{kLeft, 0, kWidth, floorY};
    verticalGradient(cr, wall, palette::nightBlue, palette::nightPurple.lighter(0.08));
    // Faint stars and dots on the wallpaper, in a loose grid so they never clump.
    SeededRandom random(seed);
    constexpr double kStep = 96;
    // Stopping 60 short of the floor keeps the pattern off the skirting board: with a jitter of 18
    // and a star radius of 11, the lowest star still ends 31 above floorY, and the board starts at
    // 26.
    for (double y = 40; y < floorY - 60; y += kStep) {
        for (double x = kLeft + 30; x < kLeft + kWidth; x += kStep) {
            // Each grid place draws its x, y and kind in this order, so adding or removing a draw
            // changes the whole pattern after it.
            const double px = x + random.range(-18, 18);
            const double py = y + random.range(-18, 18);
            if (random.unit() < 0.5) {
                starPath(cr, px, py, 11, 5, 5);
                setColour(cr, palette::lampGlow.withAlpha(0.16));
            } else {
                cairo_arc(cr, px, py, 5, 0, 2 * kPi);
                setColour(cr, palette::white.withAlpha(0.10));
            }
            cairo_fill(cr);
        }
    }
    // Skirting board.
    roundedRect(cr, {kLeft - 10, floorY - 26, kWidth + 20, 30}, 6, soft(palette::moonCream.lighter(-0.08), 4));
}

void woodFloor(cairo_t* cr, double floorY) {
    const Box floor{kLeft, floorY, kWidth, kDesignHeight - floorY};
    verticalGradient(cr, floor, palette::woodLight.lighter(-0.05), palette::woodDark.lighter(0.05));
    setColour(cr, palette::woodDark.withAlpha(0.55));
    cairo_set_line_width(cr, 3);
    const double rows = 5;
    for (int row = 1; row < int(rows); ++row) {
        const double y = floorY + floor.h * row / rows;
        cairo_move_to(cr, kLeft, y);
        cairo_line_to(cr, kLeft + kWidth, y);
        cairo_stroke(cr);
        // Plank joints, staggered per row.
        for (double x = kLeft + (row % 2) * 90; x < kLeft + kWidth; x += 180) {
            // Odd rows start 90 further right, half the 180 spacing, so a joint falls in the
            // middle of the planks in the next row.
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x, y + floor.h / rows);
            cairo_stroke(cr);
        }
    }
    setColour(cr, palette::outline);
    cairo_set_line_width(cr, 5);
    cairo_move_to(cr, kLeft, floorY + 2);
    cairo_line_to(cr, kLeft + kWidth, floorY + 2);
    cairo_stroke(cr);
}

void rug(cairo_t* cr, const Box& box, Rgb colour) {
    // Scallops: small circles around the rim, then the body over them.
    constexpr int kScallops = 28;
    // The steps are equal in angle, not in distance. On a 620 x 150 rug the scallops are 24 across
    // and sit about 70 apart at the top and bottom but about 17 at the two ends. Being centred on
    // the rim, they reach 12 beyond the box.
    for (int i = 0; i < kScallops; ++i) {
        const double angle = 2 * kPi * i / kScallops;
        const double x = box.cx() + std::cos(angle) * box.w / 2;
        const double y = box.cy() + std::sin(angle) * box.h / 2;
        ellipse(cr, Box::centred(x, y, box.h * 0.16, box.h * 0.16), soft(colour.lighter(0.35), 4));
    }
    ellipse(cr, box, soft(colour, 5));
    ellipse(cr, box.inset(box.w * 0.1, box.h * 0.14),
            {colour.lighter(0.2), colour.lighter(0.1), 0, palette::outline, false});
    // A ring of hearts in the middle band.
    for (int i = 0; i < 8; ++i) {
        const double angle = 2 * kPi * i / 8;
        const double x = box.cx() + std::cos(angle) * box.w * 0.3;
        const double y = box.cy() + std::sin(angle) * box.h * 0.27;
        heart(cr, Box::centred(x, y, box.h * 0.12, box.h * 0.11), soft(palette::candyYellow, 2));
    }
}

// Star centres keep 4% away from the edges, but glows can spill over them, so a caller that needs
// a sharp border has to clip first, as nightWindow does.
void starrySky(cairo_t* cr, const Box& box, uint64_t seed, bool withMoon) {
    verticalGradient(cr, box, palette::nightDeep.lighter(-0.15), palette::nightBlue.lighter(0.1));
    SeededRandom random(seed);
    // One star per 2600 square units: a 300 x 300 box gets 34, a 100 x 100 box would get 3 and is
    // raised to 6, and large skies stop at 150.
    const int stars = std::clamp(int(box.w * box.h / 2600), 6, 150);
    for (int i = 0; i < stars; ++i) {
        const double x = box.x + random.range(0.04, 0.96) * box.w;
        const double y = box.y + random.range(0.04, 0.96) * box.h;
        // Boxes narrower than 120 shrink their stars. Below 70 wide the factor is under 0.75, so r
        // stays under 4.5 and the sky has plain dots only.
        const double r = random.range(2, 6) * std::min(1.0, box.w / 200 + 0.4);
        if (r > 4.5) {
            glow(cr, x, y, r * 3, palette::lampGlow.withAlpha(0.45));
            star(cr, x, y, r * 1.6, {palette::lampGlow, palette::lampYellow, 0, palette::outline, false});
        } else {
            cairo_arc(cr, x, y, r * 0.5, 0, 2 * kPi);
            setColour(cr, palette::white.withAlpha(0.8));
            cairo_fill(cr);
        }
    }
    if (!withMoon) {
        return;
    }
    // A crescent moon in the upper right.
    const double r = std::min(box.w, box.h) * 0.17;
    const double mx = box.x + box.w * 0.7;
    const double my = box.y + box.h * 0.3;
    glow(cr, mx, my, r * 2.4, palette::moonCream.withAlpha(0.35));
    crescentMoon(cr, mx, my, r, palette::moonCream);
}

// Paints a full outlined disc, erases a smaller circle from it, then draws an outline along the
// cut. The bite's centre is about 0.63 r away and its radius is 0.85 r, so it breaks through the
// disc's edge and leaves a crescent about 0.78 r thick at its widest.
void crescentMoon(cairo_t* cr, double cx, double cy, double r, Rgb colour) {
    const double line = std::max(2.0, r * 0.08);
    const double biteX = cx + r * 0.55;
    const double biteY = cy - r * 0.3;
    const double biteR = r * 0.85;
    // Drawn in a group so the bite can be cut out of the painted disc, outline and all.
    cairo_push_group(cr);
    ellipse(cr, Box::centred(cx, cy, 2 * r, 2 * r), {colour, palette::lampYellow, line});
    // CLEAR wipes pixels of the group alone, so whatever is already on the canvas survives. OVER
    // has to come back before the stroke below, or that would erase too.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_arc(cr, biteX, biteY, biteR, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_save(cr);
    // Clipping to the disc plus half a line keeps the bite's outline from running on across the
    // open sky.
    cairo_arc(cr, cx, cy, r + line / 2, 0, 2 * kPi);
    cairo_clip(cr);
    cairo_arc(cr, biteX, biteY, biteR, 0, 2 * kPi);
    setColour(cr, palette::outline);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// The sill sticks out of the box by 0.6 frame on both sides and 0.2 frame below, so the caller
// must leave a margin. At 272 wide the frame is about 19, which makes that about 11 and 4.
void nightWindow(cairo_t* cr, const Box& box, uint64_t seed) {
    const double frame = std::max(8.0, box.w * 0.07);
    dropShadow(cr, box.offset(0, box.h * 0.04).inset(-box.w * 0.03), 0.3);
    roundedRect(cr, box, frame * 1.2, soft(palette::woodLight, 6));
    const Box glass = box.inset(frame);
    cairo_save(cr);
    roundedRectPath(cr, glass, frame * 0.6);
    cairo_clip(cr);
    starrySky(cr, glass, seed);
    cairo_restore(cr);
    // cairo_clip used up the path, so it is built again. Stroking after the restore keeps the
    // outer half of the line, which the clip would cut off.
    roundedRectPath(cr, glass, frame * 0.6);
    setColour(cr, palette::outline);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // Cross bars.
    const double bar = frame * 0.55;
    roundedRect(cr, Box::centred(glass.cx(), glass.cy(), bar, glass.h + 2), bar / 2, soft(palette::woodLight, 4));
    roundedRect(cr, Box::centred(glass.cx(), glass.cy(), glass.w + 2, bar), bar / 2, soft(palette::woodLight, 4));
    // Sill.
    roundedRect(cr, {box.x - frame * 0.6, box.bottom() - frame * 0.9, box.w + frame * 1.2, frame * 1.1}, frame * 0.4,
                soft(palette::woodLight.lighter(0.1), 5));
}

void curtain(cairo_t* cr, const Box& box, bool left, Rgb colour) {
    // Outline of a tied-back curtain, described for the left one and mirrored for the right.
    const double w = box.w;
    const double h = box.h;
    // fx counts from the curtain's outer edge, so one set of points serves both sides. In a box
    // from x 6 to 144, fx 0.24 lands near 39 on the left curtain and near 111 on the right one.
    auto at = [&](double fx, double fy) {
        const double x = left ? box.x + fx * w : box.right() - fx * w;
        return std::pair<double, double>{x, box.y + fy * h};
    };
    const std::vector<std::pair<double, double>> shape = {at(0.02, 0.02), at(0.5, 0.02), at(0.98, 0.03), at(0.8, 0.3),
                                                          at(0.42, 0.56), at(0.5, 0.72), at(0.72, 0.98), at(0.3, 0.99),
                                                          at(0.04, 0.97), at(0.06, 0.6), at(0.04, 0.3)};
    smoothClosedPath(cr, shape);
    paintPath(cr, box, {colour.lighter(0.15), colour.lighter(-0.15), 6});
    // Folds.
    for (double fx : {0.2, 0.42}) {
        strokeCurve(cr, {at(fx, 0.06), at(fx * 0.9, 0.3), at(fx * 0.6, 0.55)}, 4, colour.lighter(-0.35));
    }
    for (double fx : {0.25, 0.5}) {
        strokeCurve(cr, {at(0.18 + fx * 0.1, 0.62), at(fx, 0.8), at(fx + 0.05, 0.95)}, 4, colour.lighter(-0.35));
    }
    // The tie-back ribbon with a bow.
    const auto knot = at(0.24, 0.57);
    roundedRect(cr, Box::centred(knot.first, knot.second, w * 0.5, h * 0.05), h * 0.02, soft(palette::lampYellow, 4));
    heart(cr, Box::centred(knot.first, knot.second, w * 0.26, w * 0.22), soft(palette::candyPink, 4));
    // The rings at the top.
    for (double fx : {0.12, 0.37, 0.62, 0.87}) {
        const auto ring = at(fx, 0.02);
        ellipse(cr, Box::centred(ring.first, ring.second, w * 0.1, w * 0.1), soft(palette::lampYellow, 3));
    }
}

void bunting(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, double flagSize) {
    auto curveAt = [&](double t) {
        const double x = x0 + (x1 - x0) * t;
        // The factor 4t(1 - t) is 0 at both ends and 1 in the middle, so the rope hangs by the
        // full sag halfway. From (-110, 30) to (200, 40) with sag 60, the middle lies at (45, 95).
        const double y = y0 + (y1 - y0) * t + sag * 4 * t * (1 - t);
        return std::pair<double, double>{x, y};
    };
    std::vector<std::pair<double, double>> rope;
    for (int i = 0; i <= 16; ++i) {
        rope.push_back(curveAt(i / 16.0));
    }
    strokeCurve(cr, rope, 7, palette::outline);
    strokeCurve(cr, rope, 3, palette::moonCream);
    // flagSize must be above 0. A distance of 310 with flags of 34 gives 310 / 42.5, cut down to 7
    // flags; a short string still gets 3.
    const int flags = std::max(3, int(std::hypot(x1 - x0, y1 - y0) / (flagSize * 1.25)));
    for (int i = 0; i < flags; ++i) {
        const double t = (i + 0.5) / flags;
        const auto [x, y] = curveAt(t);
        // The top corners lie on the rope 0.35 of a slot to either side, which leaves 0.3 of a
        // slot between flags. The top edge follows the slope while the tip hangs straight down.
        const auto [xa, ya] = curveAt(t - 0.35 / flags);
        const auto [xb, yb] = curveAt(t + 0.35 / flags);
        cairo_move_to(cr, xa, ya);
        cairo_line_to(cr, xb, yb);
        cairo_line_to(cr, x, y + flagSize);
        cairo_close_path(cr);
        const Rgb colour = kFlagColours[std::size_t(i) % kFlagColours.size()];
        paintPath(cr, {std::min(xa, xb), std::min(ya, yb), std::abs(xb - xa), flagSize}, soft(colour, 4));
        cairo_arc(cr, x, y + flagSize * 0.35, flagSize * 0.1, 0, 2 * kPi);
        setColour(cr, palette::white.withAlpha(0.85));
        cairo_fill(cr);
    }
}

void pillow(cairo_t* cr, const Box& box, Rgb colour) {
    const double cx = box.cx();
    const double cy = box.cy();
    const double hw = box.w / 2;
    const double hh = box.h / 2;
    // Four puffed corners and slightly pinched sides.
    const std::vector<std::pair<double, double>> shape = {
        {cx - hw, cy - hh}, {cx, cy - hh * 0.8}, {cx + hw, cy - hh}, {cx + hw * 0.88, cy},
        {cx + hw, cy + hh}, {cx, cy + hh * 0.8}, {cx - hw, cy + hh}, {cx - hw * 0.88, cy}};
    dropShadow(cr, Box::centred(cx, cy + hh * 0.9, box.w * 0.9, box.h * 0.3), 0.3);
    smoothClosedPath(cr, shape);
    paintPath(cr, box, soft(colour, 6, true));
    // Stitching just inside the border.
    std::vector<std::pair<double, double>> seam;
    seam.reserve(shape.size());
    for (const auto& [x, y] : shape) {
        seam.emplace_back(cx + (x - cx) * 0.82, cy + (y - cy) * 0.78);
    }
    smoothClosedPath(cr, seam);
    const double dash[] = {10, 8};
    cairo_set_dash(cr, dash, 2, 0);
    setColour(cr, colour.lighter(-0.3));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The dash pattern belongs to the context, so without this reset later strokes would come out
    // dashed as well.
    cairo_set_dash(cr, nullptr, 0, 0);
}

} // namespace assetgen::menu
