/*
 * Draws button symbols as cairo paths laid out in a 100 x 100 square, which drawIcon scales and
 * centres in the target box. Solid symbols come from a path function followed by fillAndOutline,
 * while waves, cross and tick are strokes painted twice, dark and wide first, then coloured and
 * narrower. The path functions add to the current path without clearing it, so drawIcon starts
 * with an empty one. roundButton puts a shadow and a disc beneath an icon.
 */
#include "tools/assetgen/art/Icons.h"

#include "tools/assetgen/art/Shapes.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Each icon is built as a path in a 100 x 100 square, then painted.
void gearPath(cairo_t* cr)
{
    constexpr int kTeeth = 8;
    for (int i = 0; i < kTeeth * 4; ++i) {
        const double angle = 2 * kPi * i / (kTeeth * 4) - kPi / 2;
        // Four points make one tooth, 11.25 degrees apart: two at radius 48 for its tip, then two
        // at 36 for the gap. The angle starts at -90 degrees, so the first tip begins at the top.
        const double r = (i % 4 == 0 || i % 4 == 1) ? 48 : 36;
        const double x = 50 + std::cos(angle) * r;
        const double y = 50 + std::sin(angle) * r;
        if (i == 0) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    cairo_close_path(cr);
    // Keeps the hole separate; otherwise cairo would draw a line from the rim to the start of the
    // arc.
    cairo_new_sub_path(cr);
    // The rim runs through rising angles and this arc through falling ones, so their windings
    // cancel to zero inside the circle, and the winding rule in fillAndOutline leaves it empty.
    cairo_arc_negative(cr, 50, 50, 15, 0, -2 * kPi); // the hole, wound the other way
    cairo_close_path(cr);
}

// The door is a notch in the outline, x 40 to 60 up to y 66, so no second path is needed for it.
void housePath(cairo_t* cr)
{
    cairo_move_to(cr, 50, 6);
    cairo_line_to(cr, 95, 48);
    cairo_line_to(cr, 82, 48);
    cairo_line_to(cr, 82, 92);
    cairo_line_to(cr, 60, 92);
    cairo_line_to(cr, 60, 66);
    cairo_line_to(cr, 40, 66);
    cairo_line_to(cr, 40, 92);
    cairo_line_to(cr, 18, 92);
    cairo_line_to(cr, 18, 48);
    cairo_line_to(cr, 5, 48);
    cairo_close_path(cr);
}

void notePath(cairo_t* cr)
{
    // Two joined quavers.
    ellipsePath(cr, {12, 66, 30, 24});
    ellipsePath(cr, {56, 58, 30, 24});
    // The stems and the beam are one shape whose feet end inside the note heads: the left stem
    // stops at y 76, in a head that spans 66 to 90.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 34, 76);
    cairo_line_to(cr, 34, 18);
    cairo_line_to(cr, 86, 8);
    cairo_line_to(cr, 86, 68);
    cairo_line_to(cr, 78, 68);
    cairo_line_to(cr, 78, 24);
    cairo_line_to(cr, 42, 31);
    cairo_line_to(cr, 42, 76);
    cairo_close_path(cr);
}

void speakerPath(cairo_t* cr)
{
    cairo_move_to(cr, 8, 36);
    cairo_line_to(cr, 28, 36);
    cairo_line_to(cr, 52, 14);
    cairo_line_to(cr, 52, 86);
    cairo_line_to(cr, 28, 64);
    cairo_line_to(cr, 8, 64);
    cairo_close_path(cr);
}

void speakerWaves(cairo_t* cr, Rgb colour)
{
    for (double r : {18.0, 32.0}) {
        // Both passes use the same arc, 45 degrees up and down from the horizontal. The widths 13
        // and 6 leave a dark edge of 3.5 on either side, and the outer wave ends at 56 + 32 + 6.5
        // = 94.5, inside the square.
        cairo_new_path(cr);
        cairo_arc(cr, 56, 50, r, -kPi / 4, kPi / 4);
        setColour(cr, palette::outline);
        cairo_set_line_width(cr, 13);
        cairo_stroke_preserve(cr);
        setColour(cr, colour);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    }
}

void crossStroke(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb colour)
{
    // The dark pass covers both diagonals before the coloured one starts. Finishing one diagonal
    // at a time would lay a dark edge across the other where they cross. The edge is (22 - 11) / 2
    // = 5.5 wide.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_new_path(cr);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_move_to(cr, x1, y0);
        cairo_line_to(cr, x0, y1);
        setColour(cr, pass == 0 ? palette::outline : colour);
        cairo_set_line_width(cr, pass == 0 ? 22 : 11);
        cairo_stroke(cr);
    }
}

void sharePath(cairo_t* cr)
{
    // A box with an arrow leaving it upward.
    cairo_move_to(cr, 50, 4);
    cairo_line_to(cr, 76, 30);
    cairo_line_to(cr, 58, 30);
    cairo_line_to(cr, 58, 60);
    cairo_line_to(cr, 42, 60);
    cairo_line_to(cr, 42, 30);
    cairo_line_to(cr, 24, 30);
    cairo_close_path(cr);
    // The tray is open at the top between x 32 and 68, which leaves 10 units on either side of the
    // arrow's shaft (42 to 58).
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 12, 44);
    cairo_line_to(cr, 32, 44);
    cairo_line_to(cr, 32, 56);
    cairo_line_to(cr, 24, 56);
    cairo_line_to(cr, 24, 84);
    cairo_line_to(cr, 76, 84);
    cairo_line_to(cr, 76, 56);
    cairo_line_to(cr, 68, 56);
    cairo_line_to(cr, 68, 44);
    cairo_line_to(cr, 88, 44);
    cairo_line_to(cr, 88, 96);
    cairo_line_to(cr, 12, 96);
    cairo_close_path(cr);
}

void arrowRightPath(cairo_t* cr)
{
    cairo_move_to(cr, 8, 36);
    cairo_line_to(cr, 50, 36);
    cairo_line_to(cr, 50, 12);
    cairo_line_to(cr, 94, 50);
    cairo_line_to(cr, 50, 88);
    cairo_line_to(cr, 50, 64);
    cairo_line_to(cr, 8, 64);
    cairo_close_path(cr);
}

void handPath(cairo_t* cr)
{
    // A pointing hand: index finger up, fist below.
    roundedRectPath(cr, {38, 4, 18, 56}, 9);
    // The three rounded shapes overlap; the winding rule fills them as one hand, while the outline
    // still traces their edges inside it.
    roundedRectPath(cr, {22, 42, 60, 50}, 18);
    roundedRectPath(cr, {12, 50, 20, 28}, 10);
}

void playPath(cairo_t* cr)
{
    cairo_move_to(cr, 24, 10);
    cairo_line_to(cr, 90, 50);
    cairo_line_to(cr, 24, 90);
    cairo_close_path(cr);
}

void tickStroke(cairo_t* cr, Rgb colour)
{
    // Same two passes as crossStroke, here with a dark edge of 6.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_new_path(cr);
        cairo_move_to(cr, 14, 52);
        cairo_line_to(cr, 40, 78);
        cairo_line_to(cr, 88, 22);
        setColour(cr, pass == 0 ? palette::outline : colour);
        cairo_set_line_width(cr, pass == 0 ? 24 : 12);
        cairo_stroke(cr);
    }
}

// Uses up the current path. Fill keeps it for the outline, which goes on top, and an outline of 0
// or less is skipped.
void fillAndOutline(cairo_t* cr, Rgb colour, double outline)
{
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    setColour(cr, colour);
    cairo_fill_preserve(cr);
    if (outline > 0) {
        setColour(cr, palette::outline);
        cairo_set_line_width(cr, outline);
        cairo_stroke(cr);
    }
    // Without a stroke the path would still be there and would join whatever is drawn next.
    cairo_new_path(cr);
}

} // namespace

void drawIcon(cairo_t* cr, Icon icon, const Box& box, Rgb colour, double outline)
{
    const double side = std::min(box.w, box.h);
    // An empty or negative box draws nothing, which also avoids dividing by zero below.
    if (side <= 0) {
        return;
    }
    cairo_save(cr);
    cairo_translate(cr, box.cx() - side / 2, box.cy() - side / 2);
    cairo_scale(cr, side / 100, side / 100);
    // Turns the outline width into square units, so that scaling brings it back: 5 on a 50 wide
    // icon becomes 10 here and 5 on the canvas. The waves, cross and tick ignore it and grow with
    // the icon.
    const double line = outline * 100 / side;
    // The path is not part of what cairo_save keeps, so a path the caller had begun is lost here.
    cairo_new_path(cr);
    switch (icon) {
    case Icon::Gear:
        gearPath(cr);
        fillAndOutline(cr, colour, line);
        break;
    case Icon::House:
        housePath(cr);
        fillAndOutline(cr, colour, line);
        break;
    case Icon::Note:
        notePath(cr);
        fillAndOutline(cr, colour, line);
        break;
    case Icon::Speaker:
        speakerPath(cr);
        fillAndOutline(cr, colour, line);
        speakerWaves(cr, colour);
        break;
    case Icon::SpeakerOff:
        speakerPath(cr);
        fillAndOutline(cr, colour, line);
        crossStroke(cr, 62, 34, 92, 66, colour);
        break;
    case Icon::Share:
        sharePath(cr);
        fillAndOutline(cr, colour, line);
        break;
    case Icon::ArrowRight:
        arrowRightPath(cr);
        fillAndOutline(cr, colour, line);
        break;
    case Icon::ArrowLeft:
        // Together with the scale this maps x to 100 - x, so the arrow tip at 94 lands at 6. The
        // shift has to come before the flip.
        cairo_translate(cr, 100, 0);
        cairo_scale(cr, -1, 1);
        arrowRightPath(cr);
        fillAndOutline(cr, colour, line);
        break;
    case Icon::Hand:
        handPath(cr);
        fillAndOutline(cr, colour, line);
        break;
    case Icon::Play:
        playPath(cr);
        fillAndOutline(cr, colour, line);
        break;
    case Icon::Close:
        crossStroke(cr, 20, 20, 80, 80, colour);
        break;
    case Icon::Tick:
        tickStroke(cr, colour);
        break;
    }
    cairo_restore(cr);
}

void roundButton(cairo_t* cr, const Box& box, Rgb face, Icon icon)
{
    const double side = std::min(box.w, box.h);
    const Box disc = Box::centred(box.cx(), box.cy(), side, side).inset(side * 0.05);
    dropShadow(cr, disc.offset(0, side * 0.04), 0.3);
    ellipse(cr, disc, {face.lighter(0.25), face.lighter(-0.15), std::max(3.0, side * 0.06), palette::outline, true});
    drawIcon(cr, icon, disc.inset(disc.w * 0.24), palette::buttonIcon, std::max(2.0, side * 0.035));
}

} // namespace assetgen
