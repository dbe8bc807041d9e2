/*
 * Draws filled, outlined shapes and soft light effects on a cairo context. The path functions only
 * add an outline to the context's current path, and paintPath then fills it with a vertical
 * gradient, adds an optional gloss and strokes the edge. The shape functions chain the two steps,
 * passing paintPath the box that its gradients span. That current path is the state the steps
 * share, so a path left over from earlier drawing would be painted along with the new shape. Line
 * caps and joins are not set here and come from the context.
 */
#include "tools/assetgen/art/Shapes.h"

#include "tools/assetgen/art/SeededRandom.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Drops only this code's own reference. cairo_set_source takes another, so a Pattern may go out of
// scope while it is still the context's source.
struct PatternDeleter {
    void operator()(cairo_pattern_t* pattern) const { cairo_pattern_destroy(pattern); }
};
using Pattern = std::unique_ptr<cairo_pattern_t, PatternDeleter>;

struct PathDeleter {
    void operator()(cairo_path_t* path) const { cairo_path_destroy(path); }
};

void addStop(cairo_pattern_t* pattern, double offset, Rgb colour)
{
    cairo_pattern_add_color_stop_rgba(pattern, offset, colour.r, colour.g, colour.b, colour.a);
}

// Catmull-Rom through the points (closed or open), as cubic Béziers.
void catmullRom(cairo_t* cr, const std::vector<std::pair<double, double>>& p, bool closed)
{
    const auto n = static_cast<long>(p.size());
    if (n < 2) {
        return;
    }
    // Supplies the neighbours beyond either end. A closed curve wraps round: with n = 5, index -1
    // gives (-1 + 5) % 5 = 4. The second % n is needed because C++ leaves a negative remainder for
    // negative i. An open curve repeats its end point instead.
    auto at = [&](long i) {
        if (closed) {
            return p[static_cast<std::size_t>(((i % n) + n) % n)];
        }
        return p[static_cast<std::size_t>(std::clamp(i, 0L, n - 1))];
    };
    cairo_move_to(cr, p[0].first, p[0].second);
    const long segments = closed ? n : n - 1;
    for (long i = 0; i < segments; ++i) {
        const auto p0 = at(i - 1);
        const auto p1 = at(i);
        const auto p2 = at(i + 1);
        const auto p3 = at(i + 2);
        // Each control point lies a sixth of the distance between the neighbouring points away
        // from its own end. With x values 0, 6, 12 for p0, p1, p2, the first control is at 6 + 12
        // / 6 = 8. Adjoining segments share that direction, so the joint has no corner.
        cairo_curve_to(cr, p1.first + (p2.first - p0.first) / 6, p1.second + (p2.second - p0.second) / 6,
                       p2.first - (p3.first - p1.first) / 6, p2.second - (p3.second - p1.second) / 6, p2.first,
                       p2.second);
    }
    if (closed) {
        cairo_close_path(cr);
    }
}

} // namespace

Style soft(Rgb colour, double outline, bool gloss)
{
    return {colour.lighter(0.18), colour.lighter(-0.12), outline, palette::outline, gloss};
}

void setColour(cairo_t* cr, Rgb colour)
{
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
}

void roundedRectPath(cairo_t* cr, const Box& box, double radius)
{
    // Limits the radius to half the shorter side so that opposite corners cannot overlap: a 100 by
    // 30 box asked for 20 gets 15. A negative radius gives square corners.
    const double r = std::max(0.0, std::min({radius, box.w / 2, box.h / 2}));
    cairo_new_sub_path(cr);
    cairo_arc(cr, box.right() - r, box.y + r, r, -kPi / 2, 0);
    cairo_arc(cr, box.right() - r, box.bottom() - r, r, 0, kPi / 2);
    cairo_arc(cr, box.x + r, box.bottom() - r, r, kPi / 2, kPi);
    cairo_arc(cr, box.x + r, box.y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, const Box& box)
{
    // Scaling by zero would put the cairo context into an error state, and all later drawing on it
    // would be ignored.
    if (box.w <= 0 || box.h <= 0) {
        return;
    }
    cairo_save(cr);
    cairo_translate(cr, box.cx(), box.cy());
    cairo_scale(cr, box.w / 2, box.h / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    // Restoring brings back the matrix but keeps the path, so a later stroke has even width
    // instead of being stretched with the ellipse.
    cairo_restore(cr);
}

void blobPath(cairo_t* cr, const Box& box, double wobble, uint64_t seed)
{
    SeededRandom random(seed);
    constexpr int kPoints = 9;
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < kPoints; ++i) {
        const double angle = 2 * kPi * i / kPoints;
        // Points are only pulled inwards: a wobble of 0.2 puts each one at 80 to 100 percent of
        // the ellipse's radius. The same seed repeats the same outline.
        const double k = 1.0 - wobble * random.unit();
        points.emplace_back(box.cx() + std::cos(angle) * box.w / 2 * k, box.cy() + std::sin(angle) * box.h / 2 * k);
    }
    catmullRom(cr, points, true);
}

void starPath(cairo_t* cr, double cx, double cy, double outerRadius, double innerRadius, int points)
{
    // Rounded corners come from the round line join of the outline.
    for (int i = 0; i < points * 2; ++i) {
        const double r = (i % 2 == 0) ? outerRadius : innerRadius;
        // Starts at the top, since y points down, and alternates outer and inner corners. Five
        // points make ten corners, 36 degrees apart.
        const double angle = -kPi / 2 + kPi * i / points;
        const double x = cx + std::cos(angle) * r;
        const double y = cy + std::sin(angle) * r;
        if (i == 0) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    cairo_close_path(cr);
}

void heartPath(cairo_t* cr, const Box& b)
{
    // Runs from the bottom tip up the left side to the notch, a quarter of the way down, then
    // mirrors those curves back. Some control points lie outside the box, but the curve stays
    // within its sides.
    cairo_move_to(cr, b.cx(), b.bottom());
    cairo_curve_to(cr, b.x - b.w * 0.05, b.y + b.h * 0.62, b.x, b.y + b.h * 0.05, b.x + b.w * 0.27, b.y);
    cairo_curve_to(cr, b.x + b.w * 0.42, b.y - b.h * 0.02, b.cx(), b.y + b.h * 0.12, b.cx(), b.y + b.h * 0.25);
    cairo_curve_to(cr, b.cx(), b.y + b.h * 0.12, b.x + b.w * 0.58, b.y - b.h * 0.02, b.x + b.w * 0.73, b.y);
    cairo_curve_to(cr, b.right(), b.y + b.h * 0.05, b.right() + b.w * 0.05, b.y + b.h * 0.62, b.cx(), b.bottom());
    cairo_close_path(cr);
}

void smoothClosedPath(cairo_t* cr, const std::vector<std::pair<double, double>>& points)
{
    catmullRom(cr, points, true);
}

void paintPath(cairo_t* cr, const Box& bounds, const Style& style)
{
    // The gloss clips to the shape and so consumes the path: keep a copy for the outline.
    std::unique_ptr<cairo_path_t, PathDeleter> shape(cairo_copy_path(cr));
    Pattern gradient(cairo_pattern_create_linear(0, bounds.y, 0, bounds.bottom()));
    addStop(gradient.get(), 0, style.top);
    addStop(gradient.get(), 1, style.bottom);
    cairo_set_source(cr, gradient.get());
    cairo_fill_preserve(cr);
    if (style.gloss) {
        cairo_save(cr);
        cairo_clip(cr);
        Pattern shine(cairo_pattern_create_linear(0, bounds.y, 0, bounds.y + bounds.h * 0.55));
        addStop(shine.get(), 0, palette::highlight);
        addStop(shine.get(), 1, palette::highlight.withAlpha(0));
        cairo_set_source(cr, shine.get());
        ellipsePath(cr, bounds.part(0.12, 0.04, 0.76, 0.45));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // Without gloss the filled path is still current. Clearing it keeps the outline from being
    // added twice, and leaves no path behind when there is no outline.
    cairo_new_path(cr);
    if (style.outline > 0) {
        cairo_append_path(cr, shape.get());
        setColour(cr, style.outlineColour);
        cairo_set_line_width(cr, style.outline);
        cairo_stroke(cr);
    }
}

void roundedRect(cairo_t* cr, const Box& box, double radius, const Style& style)
{
    roundedRectPath(cr, box, radius);
    paintPath(cr, box, style);
}

void ellipse(cairo_t* cr, const Box& box, const Style& style)
{
    ellipsePath(cr, box);
    paintPath(cr, box, style);
}

void blob(cairo_t* cr, const Box& box, double wobble, uint64_t seed, const Style& style)
{
    blobPath(cr, box, wobble, seed);
    paintPath(cr, box, style);
}

void star(cairo_t* cr, double cx, double cy, double outerRadius, const Style& style, int points)
{
    starPath(cr, cx, cy, outerRadius, outerRadius * 0.5, points);
    paintPath(cr, Box::centred(cx, cy, outerRadius * 2, outerRadius * 2), style);
}

void heart(cairo_t* cr, const Box& box, const Style& style)
{
    heartPath(cr, box);
    paintPath(cr, box, style);
}

void dropShadow(cairo_t* cr, const Box& box, double alpha)
{
    constexpr int kRings = 6;
    for (int i = 0; i < kRings; ++i) {
        // Six stacked ellipses, each inset further, fake a blurred edge. For a 240 by 48 box the
        // insets are 0, 2, 4, 6, 8 and 10. With alpha 0.3 each layer has 0.05, so the middle
        // builds up to about 0.26, slightly under the requested value.
        const double shrink = i * std::min(box.w, box.h) / (kRings * 4.0);
        ellipsePath(cr, box.inset(shrink));
        setColour(cr, palette::shadow.withAlpha(alpha / kRings));
        cairo_fill(cr);
    }
}

void glow(cairo_t* cr, double cx, double cy, double radius, Rgb colour)
{
    Pattern light(cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius));
    addStop(light.get(), 0, colour);
    // Fading to the same colour at zero alpha, not to transparent black, keeps the rim from
    // turning grey.
    addStop(light.get(), 1, colour.withAlpha(0));
    cairo_set_source(cr, light.get());
    cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
    cairo_fill(cr);
}

void strokeCurve(cairo_t* cr, const std::vector<std::pair<double, double>>& points, double width, Rgb colour)
{
    catmullRom(cr, points, false);
    setColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void verticalGradient(cairo_t* cr, const Box& box, Rgb top, Rgb bottom)
{
    Pattern gradient(cairo_pattern_create_linear(0, box.y, 0, box.bottom()));
    addStop(gradient.get(), 0, top);
    addStop(gradient.get(), 1, bottom);
    cairo_set_source(cr, gradient.get());
    cairo_rectangle(cr, box.x, box.y, box.w, box.h);
    cairo_fill(cr);
}

} // namespace assetgen
