/*
 * Draws the girl from fixed coordinates in title picture units, which a PartFrame maps onto the
 * box the caller gives. The draw functions open a frame with their own extent, paint from back to
 * front, and leave the cairo transform as they found it. Eyes and mouth are separate from the
 * head, so expressions can change over the same face; they need the same head box as drawHead to
 * line up. Left and right features come from loops over a side of -1 and 1 that multiplies x.
 */
#include "tools/assetgen/art/GirlParts.h"

#include "tools/assetgen/art/Shapes.h"

#include <cmath>
#include <utility>
#include <vector>

namespace assetgen::girl {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kHeadR = 76;

// Maps a part's extent (title units) onto the box it is drawn into, for the object's lifetime.
class PartFrame {
public:
    // The box must have a non-zero width and height, because cairo rejects a scale of zero.
    PartFrame(cairo_t* cr, const Box& box, const Box& extent) : cr_(cr)
    {
        cairo_save(cr_);
        cairo_translate(cr_, box.x, box.y);
        // Cairo applies the last transform to the points first: the extent's corner moves to the
        // origin, is scaled, then moves to the box corner. With kHeadBox (160 x 156) and a 320 x
        // 312 box the scale is 2, so the face centre (0, 0) lands 160 right and 148 below the box
        // corner.
        cairo_scale(cr_, box.w / extent.w, box.h / extent.h);
        cairo_translate(cr_, -extent.x, -extent.y);
    }
    // Undoes the save of the constructor, so any other save made while the frame lives must be
    // restored before it ends.
    ~PartFrame() { cairo_restore(cr_); }
    PartFrame(const PartFrame&) = delete;
    PartFrame& operator=(const PartFrame&) = delete;

private:
    cairo_t* cr_;
};

Style skinStyle()
{
    return {palette::skin.lighter(0.1), palette::skin.lighter(-0.05), 6};
}

Style dressStyle()
{
    return {palette::nightdress.lighter(0.2), palette::nightdress.lighter(-0.1), 6};
}

Style flat(Rgb colour)
{
    return {colour, colour, 0};
}

void strokeLine(cairo_t* cr, const std::vector<std::pair<double, double>>& points, double width)
{
    strokeCurve(cr, points, width, palette::eyeDark);
}

// One open eye: a big dark oval with two highlights, looking (dx, dy) off centre.
void openEye(cairo_t* cr, double x, double dx, double dy, double size)
{
    // The highlights below move 1.2 times as far as the oval: looking left shifts the oval by 6
    // and them by 7.2. The size factor scales the ovals, not the distances between them.
    ellipse(cr, Box::centred(x + dx, 16 + dy, 26 * size, 32 * size), flat(palette::eyeDark));
    ellipse(cr, Box::centred(x - 5 + dx * 1.2, 8 + dy * 1.2, 10 * size, 10 * size), flat(palette::white));
    ellipse(cr, Box::centred(x + 6 + dx * 1.2, 24 + dy * 1.2, 5 * size, 5 * size), flat(palette::white));
}

// The side is -1 or 1 and puts the eye at x -30 or 30. Strokes have to stay within kEyesPart,
// which is x -50 to 50 and y -16 to 40 in these units; looking right already reaches 30 + 6 + 13 =
// 49.
void eye(cairo_t* cr, double side, Eyes eyes)
{
    const double x = side * 30;
    switch (eyes) {
    case Eyes::Open: openEye(cr, x, 0, 0, 1); break;
    case Eyes::LookLeft: openEye(cr, x, -6, 0, 1); break;
    case Eyes::LookRight: openEye(cr, x, 6, 0, 1); break;
    case Eyes::LookUp: openEye(cr, x, 0, -7, 1); break;
    case Eyes::LookDown: openEye(cr, x, 0, 6, 1); break;
    case Eyes::Closed: // lashes down, as in a blink
        strokeLine(cr, {{x - 13, 16}, {x, 23}, {x + 13, 16}}, 5);
        // A short lash at the outer corner, running out and up: (43, 16) to (48, 12) on side 1,
        // mirrored on side -1.
        strokeLine(cr, {{x + side * 13, 16}, {x + side * 18, 12}}, 3);
        break;
    case Eyes::Happy: // smiling arcs
        strokeLine(cr, {{x - 13, 22}, {x, 8}, {x + 13, 22}}, 6);
        break;
    case Eyes::Sad: // smaller, lowered eyes under brows that rise towards the middle
        openEye(cr, x, 0, 4, 0.85);
        // The inner end is the higher one, since y grows downwards: on side 1 the brow runs from
        // (43, -2) to (20, -10).
        strokeLine(cr, {{x + side * 13, -2}, {x - side * 10, -10}}, 4);
        break;
    case Eyes::Dazed: // little swirls
        for (const double radius : {11.0, 5.0}) {
            // Starts the circle on its own; without it a line would join the end of the first ring
            // to the start of the second, as both are stroked together.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, 16, radius, 0, 2 * kPi);
        }
        cairo_set_line_width(cr, 3.5);
        setColour(cr, palette::eyeDark);
        cairo_stroke(cr);
        break;
    }
}

// The width is half the mouth's width. The lower lip reaches three quarters of the depth, as its
// control points lie at the full depth: for 24 it bottoms out at y 66, and the tongue ends just
// above, at about 65.9.
void openMouth(cairo_t* cr, double width, double depth)
{
    cairo_move_to(cr, -width, 48);
    cairo_curve_to(cr, -width * 0.66, 48 + depth, width * 0.66, 48 + depth, width, 48);
    cairo_close_path(cr);
    paintPath(cr, {-width, 48, 2 * width, depth}, {palette::mouthRed, palette::mouthRed, 4});
    ellipse(cr, Box::centred(0, 48 + depth * 0.58, width * 0.9, depth * 0.33), flat(palette::tongue));
}

void hand(cairo_t* cr, double x, double y)
{
    // A round hand: palm, a thumb on the inner side and three finger tips along the bottom.
    ellipse(cr, Box::centred(x + 13, y - 8, 14, 22), skinStyle());
    for (const double finger : {-9.0, 0.0, 9.0}) {
        ellipse(cr, Box::centred(x + finger, y + 15, 13, 16), skinStyle());
    }
    // The palm goes on after the thumb and fingers, so that it hides their inner ends.
    ellipse(cr, Box::centred(x, y, 36, 36), skinStyle());
    ellipse(cr, Box::centred(x, y + 2, 30, 28), flat(palette::skin.lighter(0.1)));
    cairo_arc(cr, x - 7, y - 7, 5, 0, 2 * kPi);
    setColour(cr, palette::white.withAlpha(0.45));
    cairo_fill(cr);
}

} // namespace

// The fringe comes last, because it has to cover the top of the face.
void drawHead(cairo_t* cr, const Box& head)
{
    const PartFrame frame(cr, head, kHeadBox);
    ellipse(cr, Box::centred(0, 8, kHeadR * 2 - 8, kHeadR * 2 - 14), skinStyle());
    for (const double side : {-1.0, 1.0}) {
        ellipse(cr, Box::centred(side * 48, 44, 28, 16), flat(palette::cheek));
    }
    // Fringe: a scalloped cap of hair over the forehead.
    cairo_move_to(cr, -kHeadR + 2, 4);
    // Both control points are at y -90, yet the crown only reaches -66.5, which keeps it below the
    // top of kHeadBox at -74 with room for the outline.
    cairo_curve_to(cr, -kHeadR, -90, kHeadR, -90, kHeadR - 2, 4);
    cairo_curve_to(cr, 50, -26, 30, -30, 10, -22);
    cairo_curve_to(cr, -10, -34, -40, -30, -kHeadR + 2, 4);
    cairo_close_path(cr);
    paintPath(cr, {-kHeadR, -80, 2 * kHeadR, 84}, soft(palette::hairBrown, 6, true));
}

void drawEyes(cairo_t* cr, const Box& head, Eyes eyes)
{
    const PartFrame frame(cr, head, kHeadBox);
    for (const double side : {-1.0, 1.0}) {
        eye(cr, side, eyes);
    }
}

// Strokes should stay within kMouthPart, which is x -26 to 26 and y 40 to 78 in these units. A
// smile has its middle point lower than its ends (60 against 50), the sad mouth has it higher.
void drawMouth(cairo_t* cr, const Box& head, Mouth mouth)
{
    const PartFrame frame(cr, head, kHeadBox);
    switch (mouth) {
    case Mouth::Open: openMouth(cr, 18, 24); break;
    case Mouth::Smile: strokeLine(cr, {{-16, 50}, {0, 60}, {16, 50}}, 5); break;
    case Mouth::Chew: ellipse(cr, Box::centred(0, 56, 18, 16), {palette::mouthRed, palette::mouthRed, 4}); break;
    case Mouth::Sad: strokeLine(cr, {{-14, 62}, {0, 52}, {14, 62}}, 5); break;
    case Mouth::Flat: strokeLine(cr, {{-12, 56}, {12, 56}}, 5); break;
    case Mouth::Yuck:
        strokeLine(cr, {{-16, 54}, {-8, 50}, {0, 55}, {8, 50}, {16, 54}}, 4);
        ellipse(cr, Box::centred(5, 62, 13, 13), {palette::tongue, palette::tongue, 3});
        break;
    }
}

void drawHairBack(cairo_t* cr, const Box& box)
{
    const PartFrame frame(cr, box, kHairBox);
    const Style hair = soft(palette::hairBrown, 6);
    // Two bunches at the sides, tied with pink bows.
    for (const double side : {-1.0, 1.0}) {
        blob(cr, Box::centred(side * 92, 30, 70, 110), 0.12, side > 0 ? 3 : 4, hair);
        heart(cr, Box::centred(side * 74, -20, 40, 34), soft(palette::candyPink, 5));
    }
    // The round hair mass reaches x 88 on either side and goes last, covering the inner edges of
    // the bunches, which begin around x 57.
    ellipse(cr, Box::centred(0, -4, kHeadR * 2 + 24, kHeadR * 2 + 16), hair);
}

void drawBody(cairo_t* cr, const Box& box)
{
    const PartFrame frame(cr, box, kBodyBox);
    // The neck is painted before the dress, whose top edge at y 0 then covers its lower part.
    roundedRect(cr, Box::centred(0, -4, 30, 30), 10, skinStyle());
    cairo_move_to(cr, -44, 0);
    cairo_line_to(cr, 44, 0);
    cairo_curve_to(cr, 70, 70, 110, 190, 120, 264);
    cairo_line_to(cr, -120, 264);
    cairo_curve_to(cr, -110, 190, -70, 70, -44, 0);
    cairo_close_path(cr);
    paintPath(cr, {-120, 0, 240, 264}, dressStyle());
    // Ruffled hem.
    for (int i = 0; i < 8; ++i) {
        // Eight ruffles 36 wide at a spacing of 30 overlap by 6 and span x -123 to 123, just
        // inside kBodyBox, which ends at 127.
        ellipse(cr, Box::centred(-105 + i * 30, 266, 36, 26), soft(palette::white, 4));
    }
    // Little stars on the fabric.
    const std::pair<double, double> stars[] = {{-40, 110}, {44, 140}, {-10, 200}, {70, 220}, {-78, 220}, {14, 60}};
    for (const auto& [x, y] : stars) {
        star(cr, x, y, 10, {palette::lampGlow, palette::lampYellow, 3});
    }
    heart(cr, Box::centred(0, 8, 40, 30), soft(palette::candyPink, 4));
}

void drawArm(cairo_t* cr, const Box& box)
{
    const PartFrame frame(cr, box, kArmBox);
    const std::vector<std::pair<double, double>> arm = {{0, 8}, {1, 60}, {2, 112}};
    // The outline is a wider dark stroke under the skin stroke: 30 against 18 leaves 6 showing
    // along both sides. The hand and the sleeve then cover the two ends.
    strokeCurve(cr, arm, 30, palette::outline);
    strokeCurve(cr, arm, 18, palette::skin);
    hand(cr, 2, 124);
    ellipse(cr, Box::centred(0, 4, 50, 42), dressStyle());
}

void drawLeg(cairo_t* cr, const Box& box)
{
    const PartFrame frame(cr, box, kLegBox);
    // The leg runs down to y 83 and the slipper starts at 62, so the slipper, drawn later, hides
    // the foot end of the leg and the roots of the ears.
    roundedRect(cr, {-14, 0, 28, 83}, 12, skinStyle());
    // Bunny slipper, toes outwards: two ears, the slipper, a pink nose.
    for (const double ear : {-9.0, 9.0}) {
        ellipse(cr, Box::centred(-8 + ear, 54, 14, 34), soft(palette::white, 4));
    }
    ellipse(cr, Box::centred(-8, 80, 70, 36), soft(palette::white, 5));
    ellipse(cr, Box::centred(-26, 76, 12, 10), flat(palette::candyPink));
}

} // namespace assetgen::girl
