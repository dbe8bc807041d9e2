/*
 * Draws the party props as layered vector shapes, placed by fractions of the box they are given so
 * that they can be used at different sizes. The feather differs: it takes a centre, a length and
 * an angle. Parts are painted back to front and often hide the raw edges of earlier ones, so the
 * order of calls within a function matters. Line widths grow with the prop but have a lower limit,
 * which keeps small copies clearly outlined.
 */
#include "tools/assetgen/pictures/menu/PartyProps.h"

#include "tools/assetgen/art/Shapes.h"

#include <cmath>

namespace assetgen::menu {

namespace {

constexpr double kPi = 3.14159265358979323846;

} // namespace

void balloon(cairo_t* cr, const Box& box, Rgb colour) {
    // The body takes the top 72% of the height and the string hangs in the rest: a box of 80 x 150
    // gives a body of 64 x 108.
    const Box body = box.part(0.1, 0, 0.8, 0.72);
    strokeCurve(cr,
                {{body.cx(), body.bottom()},
                 {body.cx() - box.w * 0.1, box.y + box.h * 0.86},
                 {body.cx() + box.w * 0.05, box.bottom()}},
                3, palette::outline);
    // The knot's tip starts 4 units inside the body, and the body is painted afterwards, so no gap
    // shows between them.
    cairo_move_to(cr, body.cx(), body.bottom() - 4);
    cairo_line_to(cr, body.cx() + box.w * 0.08, body.bottom() + box.h * 0.06);
    cairo_line_to(cr, body.cx() - box.w * 0.08, body.bottom() + box.h * 0.06);
    cairo_close_path(cr);
    paintPath(cr, box.part(0.4, 0.7, 0.2, 0.06), soft(colour, 3));
    ellipse(cr, body, soft(colour, std::max(3.0, box.w * 0.05), true));
}

void cupcake(cairo_t* cr, const Box& box, Rgb frosting) {
    const double line = std::max(3.0, box.w * 0.04);
    cairo_move_to(cr, box.x + box.w * 0.14, box.y + box.h * 0.52);
    cairo_line_to(cr, box.x + box.w * 0.86, box.y + box.h * 0.52);
    cairo_line_to(cr, box.x + box.w * 0.74, box.bottom());
    cairo_line_to(cr, box.x + box.w * 0.26, box.bottom());
    cairo_close_path(cr);
    paintPath(cr, box.part(0.14, 0.52, 0.72, 0.48), soft(palette::candySky, line));
    for (double fx : {0.36, 0.5, 0.64}) {
        strokeCurve(cr,
                    {{box.x + box.w * fx, box.y + box.h * 0.58},
                     {box.x + box.w * (0.5 + (fx - 0.5) * 0.8), box.bottom() - line}},
                    line * 0.7, palette::candyBlue);
    }
    // The frosting box reaches down to 0.6, past the wrapper's top edge at 0.52, and so covers
    // that edge and the upper ends of the pleats.
    blob(cr, box.part(0.06, 0.18, 0.88, 0.42), 0.08, 12, soft(frosting, line, true));
    ellipse(cr, box.part(0.42, 0.02, 0.18, 0.2), soft(palette::candyRed, line, true));
    const std::pair<double, double> sprinkles[] = {{0.3, 0.34}, {0.5, 0.28}, {0.68, 0.38}, {0.4, 0.46}, {0.6, 0.48}};
    const Rgb colours[] = {palette::candyYellow, palette::candyGreen, palette::candySky, palette::white,
                           palette::candyOrange};
    // Sprinkles and colours are paired by index, so both arrays need as many entries as this loop
    // counts.
    for (int i = 0; i < 5; ++i) {
        const double x = box.x + box.w * sprinkles[i].first;
        const double y = box.y + box.h * sprinkles[i].second;
        strokeCurve(cr, {{x - box.w * 0.03, y}, {x + box.w * 0.03, y - box.h * 0.02}}, line * 0.9, colours[i]);
    }
}

void milkGlass(cairo_t* cr, const Box& box) {
    const double line = std::max(3.0, box.w * 0.06);
    cairo_move_to(cr, box.x + box.w * 0.1, box.y);
    cairo_line_to(cr, box.right() - box.w * 0.1, box.y);
    cairo_line_to(cr, box.right() - box.w * 0.2, box.bottom());
    cairo_line_to(cr, box.x + box.w * 0.2, box.bottom());
    cairo_close_path(cr);
    paintPath(cr, box, {palette::white, palette::moonCream, line, palette::outline, true});
    roundedRect(cr, box.part(0.16, 0.08, 0.68, 0.12), box.h * 0.05,
                {palette::candySky.lighter(0.6), palette::candySky.lighter(0.5), 0});
    // The straw is stroked twice along the same points, wide in the outline colour and then half
    // as wide in pink, which leaves a border. It ends 0.24 of the height above the box, so the
    // caller must leave room there.
    strokeCurve(cr, {{box.x + box.w * 0.6, box.y + box.h * 0.02}, {box.x + box.w * 0.8, box.y - box.h * 0.24}},
                line * 1.4, palette::outline);
    strokeCurve(cr, {{box.x + box.w * 0.6, box.y + box.h * 0.02}, {box.x + box.w * 0.8, box.y - box.h * 0.24}},
                line * 0.7, palette::candyPink);
}

void cookie(cairo_t* cr, const Box& box) {
    blob(cr, box, 0.06, 5, soft(palette::woodLight.lighter(0.2), std::max(3.0, box.w * 0.05)));
    const std::pair<double, double> chips[] = {{0.3, 0.3}, {0.62, 0.28}, {0.45, 0.55}, {0.7, 0.62}, {0.3, 0.7}};
    for (const auto& [fx, fy] : chips) {
        ellipse(cr, Box::centred(box.x + box.w * fx, box.y + box.h * fy, box.w * 0.13, box.h * 0.11),
                {palette::woodDark.lighter(-0.3), palette::woodDark.lighter(-0.4), 0});
    }
}

void envelope(cairo_t* cr, const Box& box, Rgb colour) {
    const double line = std::max(3.0, box.w * 0.035);
    roundedRect(cr, box, box.w * 0.06, soft(colour.lighter(0.4), line));
    // The lower folds meet at 0.58 of the height. The flap, painted next, comes down to 0.62 and
    // covers that meeting point.
    strokeCurve(cr,
                {{box.x + line, box.bottom() - line},
                 {box.cx(), box.cy() + box.h * 0.08},
                 {box.right() - line, box.bottom() - line}},
                line, colour.lighter(-0.2));
    cairo_move_to(cr, box.x + line / 2, box.y + line / 2);
    cairo_line_to(cr, box.cx(), box.cy() + box.h * 0.12);
    cairo_line_to(cr, box.right() - line / 2, box.y + line / 2);
    cairo_close_path(cr);
    paintPath(cr, box.part(0, 0, 1, 0.62), soft(colour.lighter(0.2), line));
    // Both sizes come from the width, so the seal keeps its shape whatever the proportions of the
    // envelope.
    heart(cr, Box::centred(box.cx(), box.cy() + box.h * 0.08, box.w * 0.22, box.w * 0.2),
          soft(palette::candyRed, line));
}

void dressOnHanger(cairo_t* cr, const Box& box, Rgb colour) {
    const double line = std::max(3.0, box.w * 0.04);
    // Hook and bar of the hanger.
    cairo_arc(cr, box.cx(), box.y + box.h * 0.08, box.w * 0.08, kPi, 2.2 * kPi);
    // Angles run clockwise on screen, so the arc goes from the left over the top and a little past
    // the right, leaving the hook open below.
    setColour(cr, palette::outline);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    // The bar is drawn before the dress, which then hides its middle and leaves the two ends
    // showing at the shoulders.
    strokeCurve(cr,
                {{box.x + box.w * 0.12, box.y + box.h * 0.26},
                 {box.cx(), box.y + box.h * 0.15},
                 {box.right() - box.w * 0.12, box.y + box.h * 0.26}},
                line * 1.6, palette::woodDark);
    cairo_move_to(cr, box.x + box.w * 0.34, box.y + box.h * 0.2);
    cairo_line_to(cr, box.x + box.w * 0.66, box.y + box.h * 0.2);
    cairo_line_to(cr, box.x + box.w * 0.62, box.y + box.h * 0.46);
    cairo_curve_to(cr, box.x + box.w * 0.8, box.y + box.h * 0.6, box.x + box.w * 0.92, box.y + box.h * 0.8, box.right(),
                   box.bottom());
    cairo_line_to(cr, box.x, box.bottom());
    // This is the right side of the skirt mirrored about 0.5 and run upwards, so its control
    // points come in reverse order: 0.92 and 0.8 become 0.08 and 0.2. Change both sides together
    // to keep the dress even.
    cairo_curve_to(cr, box.x + box.w * 0.08, box.y + box.h * 0.8, box.x + box.w * 0.2, box.y + box.h * 0.6,
                   box.x + box.w * 0.38, box.y + box.h * 0.46);
    cairo_close_path(cr);
    paintPath(cr, box.part(0, 0.2, 1, 0.8), soft(colour, line, true));
    // The sash is wider than the waist, 0.34 to 0.66 against 0.38 to 0.62, and covers the corners
    // where bodice and skirt meet.
    roundedRect(cr, box.part(0.34, 0.44, 0.32, 0.06), box.h * 0.03, soft(palette::white, line * 0.7));
    for (const auto& [fx, fy] : {std::pair{0.34, 0.7}, std::pair{0.6, 0.64}, std::pair{0.5, 0.86}, std::pair{0.22, 0.9},
                                 std::pair{0.78, 0.88}}) {
        // Nothing clips the stars, so their positions have to lie within the flared outline of the
        // skirt.
        star(cr, box.x + box.w * fx, box.y + box.h * fy, box.w * 0.05, soft(palette::white, line * 0.5));
    }
}

void cap(cairo_t* cr, const Box& box, Rgb colour) {
    const double line = std::max(3.0, box.w * 0.04);
    // The brim goes first; the crown's straight base at 0.78 then covers its back half, and the
    // front stays visible below.
    ellipse(cr, box.part(0.05, 0.62, 0.9, 0.3), soft(colour.lighter(-0.1), line));
    cairo_move_to(cr, box.x + box.w * 0.12, box.y + box.h * 0.78);
    // The curve does not reach its control points: the top of the dome is at 0.25 * 0.78 + 0.75 *
    // 0.1 = 0.27 of the height.
    cairo_curve_to(cr, box.x + box.w * 0.12, box.y + box.h * 0.1, box.right() - box.w * 0.12, box.y + box.h * 0.1,
                   box.right() - box.w * 0.12, box.y + box.h * 0.78);
    cairo_close_path(cr);
    paintPath(cr, box.part(0.12, 0.15, 0.76, 0.63), soft(colour, line, true));
    ellipse(cr, Box::centred(box.cx(), box.y + box.h * 0.14, box.w * 0.18, box.w * 0.18), soft(palette::white, line));
    star(cr, box.cx(), box.y + box.h * 0.5, box.w * 0.12, soft(palette::candyYellow, line * 0.7));
}

void goggles(cairo_t* cr, const Box& box, Rgb colour) {
    const double line = std::max(3.0, box.w * 0.035);
    strokeCurve(cr, {{box.x, box.cy()}, {box.right(), box.cy()}}, box.h * 0.22, palette::outline);
    // The coloured strap is thinner than the dark one and shorter by one line width at each end,
    // so a dark rim remains all round. The gap between the lenses, 0.46 to 0.54, shows it as the
    // bridge.
    strokeCurve(cr, {{box.x + line, box.cy()}, {box.right() - line, box.cy()}}, box.h * 0.12, colour.lighter(-0.2));
    for (double fx : {0.08, 0.54}) {
        const Box lens = box.part(fx, 0.1, 0.38, 0.8);
        ellipse(cr, lens, soft(colour, line));
        ellipse(cr, lens.inset(lens.w * 0.14),
                {palette::candySky.lighter(0.5), palette::candySky, line * 0.7, palette::outline, true});
    }
}

void feather(cairo_t* cr, double cx, double cy, double length, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    const double w = length * 0.32;
    // At angle 0 the feather stands upright around the origin. The second curve mirrors the first
    // on the way back up, so the vane is symmetric.
    cairo_move_to(cr, 0, -length / 2);
    cairo_curve_to(cr, w, -length * 0.3, w * 0.8, length * 0.3, 0, length / 2);
    cairo_curve_to(cr, -w * 0.8, length * 0.3, -w, -length * 0.3, 0, -length / 2);
    cairo_close_path(cr);
    paintPath(cr, {-w, -length / 2, 2 * w, length},
              {palette::white, palette::candyLilac.lighter(0.7), std::max(2.0, length * 0.05)});
    // The shaft runs on to 0.6 of the length while the vane ends at 0.5, which leaves a bare quill
    // at the lower end.
    strokeCurve(cr, {{0, -length * 0.4}, {0, length * 0.6}}, std::max(1.5, length * 0.04), palette::candyLilac);
    cairo_restore(cr);
}

} // namespace assetgen::menu
