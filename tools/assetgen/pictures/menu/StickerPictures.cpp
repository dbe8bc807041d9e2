// The thirty stickers of the card scene and their shelf thumbnails. Sticker n and thumbnail n show
// the same drawing: the sticker as a round white badge with a soft shadow (130 x 130, dragged
// onto the card), the thumbnail on a small rounded tile (120 x 120, five to a shelf page). All
// stickers share one size, and so do all thumbnails.
#include "tools/assetgen/art/Icons.h"
#include "tools/assetgen/art/Shapes.h"
#include "tools/assetgen/pictures/menu/MenuCanvas.h"
#include "tools/assetgen/pictures/menu/MenuPictureGroups.h"
#include "tools/assetgen/pictures/menu/PartyProps.h"
#include "tools/assetgen/pictures/menu/PetPortrait.h"
#include "tools/assetgen/pictures/menu/Room.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace assetgen::menu {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Sets the length of kArts, the clamp in artFor and the loop in stickerPictures. When raising it,
// add the new drawings to kArts too: a std::array given too few values still compiles and fills
// the rest with null pointers, which the draw functions would then call.
constexpr int kStickerCount = 30;
constexpr int kStickerSize = 130;
constexpr int kThumbnailSize = 120;

using Art = void (*)(cairo_t* cr, const Box& box);

// A five-pointed star standing on two points reaches less far below its centre than above it, so
// the centre is moved down 4% to make it look centred.
void starArt(cairo_t* cr, const Box& b) {
    star(cr, b.cx(), b.cy() + b.h * 0.04, b.w * 0.5, soft(palette::candyYellow, 5, true));
}
void heartArt(cairo_t* cr, const Box& b) {
    heart(cr, b.inset(b.w * 0.04), soft(palette::candyPink, 5, true));
}

// The face has to fit on the part the bite leaves. At eye height the bite reaches about 0.13 of
// the width left of the centre, and the eye stops at 0.18. The eye's curve dips in the middle, so
// it reads as closed.
void moonArt(cairo_t* cr, const Box& b) {
    crescentMoon(cr, b.cx(), b.cy(), b.w * 0.46, palette::moonCream);
    ellipse(cr, Box::centred(b.cx() - b.w * 0.2, b.cy() + b.h * 0.1, b.w * 0.14, b.w * 0.1),
            {palette::cheek, palette::cheek, 0});
    strokeCurve(cr,
                {{b.cx() - b.w * 0.3, b.cy() - b.h * 0.06},
                 {b.cx() - b.w * 0.24, b.cy() - b.h * 0.02},
                 {b.cx() - b.w * 0.18, b.cy() - b.h * 0.06}},
                4, palette::outline);
}

void redBalloonArt(cairo_t* cr, const Box& b) {
    balloon(cr, b.inset(b.w * 0.12, 0), palette::candyRed);
}
void cupcakeArt(cairo_t* cr, const Box& b) {
    cupcake(cr, b, palette::candyPink);
}
void milkArt(cairo_t* cr, const Box& b) {
    milkGlass(cr, b.inset(b.w * 0.24, b.h * 0.14).offset(0, b.h * 0.06));
}
void cookieArt(cairo_t* cr, const Box& b) {
    cookie(cr, b.inset(b.w * 0.06));
}
void pillowArt(cairo_t* cr, const Box& b) {
    pillow(cr, b.inset(b.w * 0.02, b.h * 0.18), palette::candyMint);
}
// The four pet stickers differ in the pet number alone, which must be 1 to 4. The portrait keeps
// its proportions, so it may leave part of the box empty.
void puppyArt(cairo_t* cr, const Box& b) {
    drawPetPortrait(cr, 1, b);
}
void kittenArt(cairo_t* cr, const Box& b) {
    drawPetPortrait(cr, 2, b);
}
void bunnyArt(cairo_t* cr, const Box& b) {
    drawPetPortrait(cr, 3, b);
}
void pandaArt(cairo_t* cr, const Box& b) {
    drawPetPortrait(cr, 4, b);
}

void pawArt(cairo_t* cr, const Box& b) {
    const Style style = soft(palette::candyLilac, 5, true);
    ellipse(cr, Box::centred(b.cx(), b.cy() + b.h * 0.16, b.w * 0.52, b.h * 0.44), style);
    for (int toe = 0; toe < 4; ++toe) {
        // The angles come to about -153, -111, -69 and -27 degrees. With y pointing down, negative
        // angles lie above the centre, so the toes form an even fan that is symmetrical about the
        // vertical.
        const double angle = -kPi * (0.85 - toe * 0.233);
        ellipse(cr,
                Box::centred(b.cx() + std::cos(angle) * b.w * 0.38, b.cy() + b.h * 0.1 + std::sin(angle) * b.h * 0.4,
                             b.w * 0.2, b.h * 0.24),
                style);
    }
}

void crownArt(cairo_t* cr, const Box& b) {
    cairo_move_to(cr, b.x + b.w * 0.06, b.y + b.h * 0.82);
    cairo_line_to(cr, b.x + b.w * 0.02, b.y + b.h * 0.26);
    cairo_line_to(cr, b.x + b.w * 0.28, b.y + b.h * 0.5);
    cairo_line_to(cr, b.cx(), b.y + b.h * 0.14);
    cairo_line_to(cr, b.x + b.w * 0.72, b.y + b.h * 0.5);
    cairo_line_to(cr, b.right() - b.w * 0.02, b.y + b.h * 0.26);
    cairo_line_to(cr, b.right() - b.w * 0.06, b.y + b.h * 0.82);
    cairo_close_path(cr);
    // This box spans the crown from its middle peak at 0.14 to its base at 0.82, so the shading
    // runs over the shape itself and not the whole sticker.
    paintPath(cr, b.part(0, 0.14, 1, 0.68), soft(palette::candyYellow, 5, true));
    for (double fx : {0.3, 0.5, 0.7}) {
        ellipse(cr, Box::centred(b.x + b.w * fx, b.y + b.h * 0.66, b.w * 0.12, b.w * 0.12),
                soft(fx == 0.5 ? palette::candyRed : palette::candySky, 3));
    }
}

void flowerArt(cairo_t* cr, const Box& b) {
    for (int i = 0; i < 6; ++i) {
        // Petal centres are 0.28 from the middle and 0.28 from each other, while a petal is 0.38
        // across, so neighbours overlap. They leave a small gap in the middle, which the yellow
        // centre, drawn last, covers.
        const double angle = i * kPi / 3;
        ellipse(cr,
                Box::centred(b.cx() + std::cos(angle) * b.w * 0.28, b.cy() + std::sin(angle) * b.h * 0.28, b.w * 0.38,
                             b.w * 0.38),
                soft(palette::candyPink.lighter(0.2), 5));
    }
    ellipse(cr, Box::centred(b.cx(), b.cy(), b.w * 0.36, b.w * 0.36), soft(palette::candyYellow, 5, true));
}

void rainbowArt(cairo_t* cr, const Box& b) {
    const Rgb bands[] = {palette::candyRed, palette::candyOrange, palette::candyYellow, palette::candyGreen,
                         palette::candyBlue};
    const double baseY = b.y + b.h * 0.72;
    double r = b.w * 0.46;
    const double band = b.w * 0.07;
    // One dark half ring is filled first and the bands go on top, so it shows as a rim of 3 inside
    // and outside. For a width of 100 it spans radius 11.5 to 52.5, and the bands span 14.5 to
    // 49.5. The 5 in the inner radius must match the number of bands.
    cairo_arc(cr, b.cx(), baseY, r + band / 2 + 3, kPi, 2 * kPi);
    // Going back along the inner arc in the other direction joins both arcs into one closed half
    // ring.
    cairo_arc_negative(cr, b.cx(), baseY, r - 5 * band + band / 2 - 3, 2 * kPi, kPi);
    cairo_close_path(cr);
    setColour(cr, palette::outline);
    cairo_fill(cr);
    for (const Rgb& colour : bands) {
        cairo_arc(cr, b.cx(), baseY, r, kPi, 2 * kPi);
        setColour(cr, colour);
        cairo_set_line_width(cr, band);
        cairo_stroke(cr);
        r -= band;
    }
    for (double side : {-1.0, 1.0}) {
        // The clouds are drawn last and sit on the flat ends of the arch, which would otherwise
        // look cut off.
        blob(cr, Box::centred(b.cx() + side * b.w * 0.36, baseY, b.w * 0.34, b.h * 0.24), 0.1, 9,
             soft(palette::white, 4));
    }
}

void cloudArt(cairo_t* cr, const Box& b) {
    const Style style = {palette::white, palette::candySky.lighter(0.6), 5};
    cairo_new_path(cr);
    const double cy = b.cy() + b.h * 0.08;
    cairo_arc(cr, b.cx() - b.w * 0.24, cy, b.w * 0.2, 0, 2 * kPi);
    // Without a new sub-path cairo would draw a straight line from the end of one circle to the
    // start of the next, and the stroke below would show it.
    cairo_new_sub_path(cr);
    cairo_arc(cr, b.cx(), cy - b.h * 0.14, b.w * 0.26, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, b.cx() + b.w * 0.26, cy, b.w * 0.2, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    roundedRectPath(cr, {b.x + b.w * 0.06, cy - b.h * 0.04, b.w * 0.88, b.h * 0.24}, b.h * 0.12);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Stroke first and fill over it, so the overlapping circles read as one cloud.
    setColour(cr, palette::outline);
    // Half of the 10 wide stroke falls inside the shapes and is covered by the fill, so an outline
    // of 5 remains outside.
    cairo_set_line_width(cr, 10);
    cairo_stroke_preserve(cr);
    // The path is still there thanks to the preserving stroke. The line width of 0 matters: an
    // outline here would bring back the arcs inside the cloud.
    paintPath(cr, b, {style.top, style.bottom, 0});
    for (double side : {-1.0, 1.0}) {
        strokeCurve(cr,
                    {{b.cx() + side * b.w * 0.1 - 6, cy},
                     {b.cx() + side * b.w * 0.1, cy + 5},
                     {b.cx() + side * b.w * 0.1 + 6, cy}},
                    4, palette::outline);
    }
}

void lollipopArt(cairo_t* cr, const Box& b) {
    roundedRect(cr, {b.cx() - b.w * 0.05, b.cy(), b.w * 0.1, b.h * 0.5}, b.w * 0.05, soft(palette::white, 4));
    // The candy reaches down to about 0.67 of the height and hides the top of the stick, which
    // starts at 0.5 and so had to be drawn first.
    const Box candy = Box::centred(b.cx(), b.y + b.h * 0.34, b.w * 0.66, b.w * 0.66);
    ellipse(cr, candy, soft(palette::candyPink, 5, true));
    std::vector<std::pair<double, double>> swirl;
    // A spiral of two full turns: each of the 24 steps adds 30 degrees and moves outward evenly
    // from the centre. It ends at 0.42 of the candy's width, inside the rim at 0.5.
    for (int i = 0; i <= 24; ++i) {
        const double t = i / 24.0;
        const double angle = t * 4 * kPi;
        swirl.emplace_back(candy.cx() + std::cos(angle) * candy.w * 0.42 * t,
                           candy.cy() + std::sin(angle) * candy.w * 0.42 * t);
    }
    strokeCurve(cr, swirl, 6, palette::white);
}

void giftArt(cairo_t* cr, const Box& b) {
    const Box box = b.part(0.1, 0.36, 0.8, 0.6);
    roundedRect(cr, box, 8, soft(palette::candySky, 5, true));
    roundedRect(cr, b.part(0.04, 0.26, 0.92, 0.16), 6, soft(palette::candyBlue, 5));
    // The ribbon runs from the top of the lid at 0.26 to the bottom of the box at 0.96, so it has
    // to come after both. The loops and then the knot cover its upper end.
    roundedRect(cr, b.part(0.42, 0.26, 0.16, 0.7), 4, soft(palette::candyPink, 4));
    for (double side : {-1.0, 1.0}) {
        ellipse(cr, Box::centred(b.cx() + side * b.w * 0.16, b.y + b.h * 0.18, b.w * 0.3, b.h * 0.2),
                soft(palette::candyPink, 4));
    }
    ellipse(cr, Box::centred(b.cx(), b.y + b.h * 0.22, b.w * 0.14, b.h * 0.14), soft(palette::candyPink, 4));
}

void iceCreamArt(cairo_t* cr, const Box& b) {
    cairo_move_to(cr, b.x + b.w * 0.24, b.y + b.h * 0.46);
    cairo_line_to(cr, b.x + b.w * 0.76, b.y + b.h * 0.46);
    cairo_line_to(cr, b.cx(), b.bottom());
    cairo_close_path(cr);
    paintPath(cr, b.part(0.24, 0.46, 0.52, 0.54), soft(palette::woodLight.lighter(0.25), 5));
    // The scoops go on after the cone, and the mint one after the pink one, so it hides both the
    // cone's flat top edge at 0.46 and the lower edge of the pink scoop.
    ellipse(cr, Box::centred(b.cx(), b.y + b.h * 0.24, b.w * 0.44, b.w * 0.4), soft(palette::candyPink, 5, true));
    ellipse(cr, Box::centred(b.cx(), b.y + b.h * 0.44, b.w * 0.6, b.w * 0.3), soft(palette::candyMint, 5, true));
    ellipse(cr, Box::centred(b.cx(), b.y + b.h * 0.06, b.w * 0.14, b.w * 0.14), soft(palette::candyRed, 4));
}

void butterflyArt(cairo_t* cr, const Box& b) {
    for (double side : {-1.0, 1.0}) {
        ellipse(cr, Box::centred(b.cx() + side * b.w * 0.24, b.cy() - b.h * 0.14, b.w * 0.44, b.h * 0.46),
                soft(palette::candyLilac, 5, true));
        ellipse(cr, Box::centred(b.cx() + side * b.w * 0.2, b.cy() + b.h * 0.24, b.w * 0.32, b.h * 0.32),
                soft(palette::candyPink, 5));
        ellipse(cr, Box::centred(b.cx() + side * b.w * 0.26, b.cy() - b.h * 0.14, b.w * 0.14, b.w * 0.14),
                soft(palette::candyYellow, 3));
        strokeCurve(cr,
                    {{b.cx(), b.y + b.h * 0.2},
                     {b.cx() + side * b.w * 0.1, b.y + b.h * 0.06},
                     {b.cx() + side * b.w * 0.16, b.y + b.h * 0.02}},
                    4, palette::outline);
    }
    // The body comes last because the wings' inner edges stop 0.02 to 0.04 of the width from the
    // middle; at 0.06 to either side it covers them and the lower ends of the feelers.
    roundedRect(cr, Box::centred(b.cx(), b.cy(), b.w * 0.12, b.h * 0.6), b.w * 0.06, soft(palette::nightPurple, 4));
}

void sunArt(cairo_t* cr, const Box& b) {
    // The notches between the 12 rays go in to 0.36 of the width and the yellow disc has a radius
    // of 0.3, so an orange ring stays visible around the face.
    starPath(cr, b.cx(), b.cy(), b.w * 0.5, b.w * 0.36, 12);
    paintPath(cr, b, soft(palette::candyOrange, 5));
    ellipse(cr, Box::centred(b.cx(), b.cy(), b.w * 0.6, b.w * 0.6), soft(palette::candyYellow, 5, true));
    for (double side : {-1.0, 1.0}) {
        ellipse(cr, Box::centred(b.cx() + side * b.w * 0.11, b.cy() - b.h * 0.05, b.w * 0.07, b.w * 0.1),
                {palette::eyeDark, palette::eyeDark, 0});
    }
    strokeCurve(cr,
                {{b.cx() - b.w * 0.12, b.cy() + b.h * 0.08},
                 {b.cx(), b.cy() + b.h * 0.15},
                 {b.cx() + b.w * 0.12, b.cy() + b.h * 0.08}},
                4, palette::outline);
}

void noteArt(cairo_t* cr, const Box& b) {
    drawIcon(cr, Icon::Note, b.inset(b.w * 0.04), palette::candyBlue, 5);
}

void candyArt(cairo_t* cr, const Box& b) {
    for (double side : {-1.0, 1.0}) {
        // The wrapper's point starts at 0.2 of the width from the middle, under the sweet's edge
        // at 0.25, so no gap shows between them.
        cairo_move_to(cr, b.cx() + side * b.w * 0.2, b.cy());
        cairo_line_to(cr, b.cx() + side * b.w * 0.5, b.cy() - b.h * 0.22);
        cairo_line_to(cr, b.cx() + side * b.w * 0.5, b.cy() + b.h * 0.22);
        cairo_close_path(cr);
        paintPath(cr, Box::centred(b.cx() + side * b.w * 0.35, b.cy(), b.w * 0.3, b.h * 0.44),
                  soft(palette::candyOrange, 5));
    }
    ellipse(cr, Box::centred(b.cx(), b.cy(), b.w * 0.5, b.h * 0.4), soft(palette::candyYellow, 5, true));
    strokeCurve(cr,
                {{b.cx() - b.w * 0.12, b.cy() - b.h * 0.14},
                 {b.cx() + b.w * 0.04, b.cy()},
                 {b.cx() - b.w * 0.04, b.cy() + b.h * 0.16}},
                5, palette::candyOrange);
}

void donutArt(cairo_t* cr, const Box& b) {
    const Box ring = b.inset(b.w * 0.04, b.h * 0.12);
    ellipsePath(cr, ring);
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, ring.cx(), ring.cy());
    // A unit circle under this scale becomes an oval hole shaped like the ring. Cairo stores path
    // points as already transformed, so restoring before paintPath keeps the hole and lets the
    // outline be stroked with an even width.
    cairo_scale(cr, ring.w * 0.16, ring.h * 0.16);
    // Traced with falling angles, because under the winding rule a hole stays open only when it
    // runs against the outer shape.
    cairo_arc_negative(cr, 0, 0, 1, 0, -2 * kPi);
    cairo_restore(cr);
    paintPath(cr, ring, soft(palette::woodLight.lighter(0.2), 5));
    blobPath(cr, ring.inset(ring.w * 0.08, ring.h * 0.08), 0.12, 14);
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, ring.cx(), ring.cy());
    // The icing's hole is 0.22 against the dough's 0.16, which leaves a rim of dough visible
    // around the middle.
    cairo_scale(cr, ring.w * 0.22, ring.h * 0.22);
    cairo_arc_negative(cr, 0, 0, 1, 0, -2 * kPi);
    cairo_restore(cr);
    paintPath(cr, ring, soft(palette::candyPink, 4, true));
    const Rgb sprinkles[] = {palette::candyYellow, palette::candySky, palette::white, palette::candyGreen};
    for (int i = 0; i < 8; ++i) {
        // Eight sprinkles 45 degrees apart, turned by 0.3 radians so that none sits exactly on an
        // axis. At 0.33 of the ring they lie between the icing's hole and its outer edge.
        const double angle = i * kPi / 4 + 0.3;
        const double x = ring.cx() + std::cos(angle) * ring.w * 0.33;
        const double y = ring.cy() + std::sin(angle) * ring.h * 0.33;
        strokeCurve(cr, {{x - 4, y - 2}, {x + 4, y + 2}}, 5, sprinkles[i % 4]);
    }
}

void bowArt(cairo_t* cr, const Box& b) {
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, b.cx(), b.cy());
        // The second control point lies outside the box at 0.56, but a curve only leans toward its
        // control points: the loop reaches about 0.47 of the width from the middle and stays
        // inside.
        cairo_curve_to(cr, b.cx() + side * b.w * 0.3, b.y + b.h * 0.1, b.cx() + side * b.w * 0.56, b.y + b.h * 0.3,
                       b.cx() + side * b.w * 0.44, b.cy() + b.h * 0.16);
        cairo_close_path(cr);
        paintPath(cr, b.part(0, 0.1, 1, 0.56), soft(palette::candyRed, 5, true));
        cairo_move_to(cr, b.cx(), b.cy());
        cairo_line_to(cr, b.cx() + side * b.w * 0.3, b.bottom() - b.h * 0.08);
        cairo_line_to(cr, b.cx() + side * b.w * 0.12, b.bottom() - b.h * 0.02);
        cairo_close_path(cr);
        paintPath(cr, b.part(0.2, 0.5, 0.6, 0.5), soft(palette::candyRed, 5));
    }
    // Loops and tails all start from the centre point, and the knot drawn last hides where they
    // meet.
    ellipse(cr, Box::centred(b.cx(), b.cy(), b.w * 0.22, b.w * 0.22), soft(palette::candyRed.lighter(0.1), 5, true));
}

void strawberryArt(cairo_t* cr, const Box& b) {
    cairo_move_to(cr, b.cx(), b.bottom());
    // One curve goes up the left side and the next comes down the right, meeting in the middle at
    // 0.24 of the height. Control points outside the box are fine here, as the fruit itself spans
    // only about 0.14 to 0.86 of the width.
    cairo_curve_to(cr, b.x - b.w * 0.05, b.y + b.h * 0.6, b.x + b.w * 0.1, b.y + b.h * 0.2, b.cx(), b.y + b.h * 0.24);
    cairo_curve_to(cr, b.right() - b.w * 0.1, b.y + b.h * 0.2, b.right() + b.w * 0.05, b.y + b.h * 0.6, b.cx(),
                   b.bottom());
    paintPath(cr, b.part(0, 0.2, 1, 0.8), soft(palette::candyRed, 5, true));
    for (const auto& [fx, fy] : {std::pair{0.35, 0.45}, std::pair{0.6, 0.42}, std::pair{0.48, 0.6},
                                 std::pair{0.3, 0.66}, std::pair{0.66, 0.64}, std::pair{0.5, 0.8}}) {
        ellipse(cr, Box::centred(b.x + b.w * fx, b.y + b.h * fy, b.w * 0.05, b.h * 0.07),
                {palette::lampYellow, palette::lampYellow, 0});
    }
    // The leaves go on last and cover the place where the two halves of the fruit meet.
    starPath(cr, b.cx(), b.y + b.h * 0.2, b.w * 0.26, b.w * 0.1, 5);
    paintPath(cr, b.part(0.24, 0, 0.52, 0.36), soft(palette::candyGreen, 4));
}

void gemArt(cairo_t* cr, const Box& b) {
    cairo_move_to(cr, b.x + b.w * 0.24, b.y + b.h * 0.16);
    cairo_line_to(cr, b.right() - b.w * 0.24, b.y + b.h * 0.16);
    cairo_line_to(cr, b.right() - b.w * 0.02, b.y + b.h * 0.4);
    cairo_line_to(cr, b.cx(), b.bottom() - b.h * 0.04);
    cairo_line_to(cr, b.x + b.w * 0.02, b.y + b.h * 0.4);
    cairo_close_path(cr);
    paintPath(cr, b.part(0, 0.16, 1, 0.8), soft(palette::candyMint, 5, true));
    // The facet lines stop short of the gem's corners, at 0.06 against 0.02 of the width, so their
    // ends do not stick out past the outline.
    strokeCurve(cr, {{b.x + b.w * 0.06, b.y + b.h * 0.4}, {b.right() - b.w * 0.06, b.y + b.h * 0.4}}, 4,
                palette::outline);
    strokeCurve(
        cr,
        {{b.x + b.w * 0.36, b.y + b.h * 0.4}, {b.cx(), b.bottom() - b.h * 0.1}, {b.x + b.w * 0.64, b.y + b.h * 0.4}}, 4,
        palette::outline);
}

void partyHatArt(cairo_t* cr, const Box& b) {
    cairo_move_to(cr, b.cx(), b.y + b.h * 0.12);
    cairo_line_to(cr, b.right() - b.w * 0.14, b.bottom() - b.h * 0.1);
    cairo_line_to(cr, b.x + b.w * 0.14, b.bottom() - b.h * 0.1);
    cairo_close_path(cr);
    paintPath(cr, b.part(0.14, 0.12, 0.72, 0.78), soft(palette::candySky, 5, true));
    for (double fy : {0.46, 0.7}) {
        // The stripe's half width grows with its height on the hat, from about 0.19 at 0.46 to
        // 0.29 at 0.7, to follow the widening cone.
        strokeCurve(cr,
                    {{b.x + b.w * (0.5 - fy * 0.42), b.y + b.h * fy}, {b.x + b.w * (0.5 + fy * 0.42), b.y + b.h * fy}},
                    6, palette::candyYellow);
    }
    // The brim is centred on the cone's base at 0.9 and hides its corners; the pompom then covers
    // the tip.
    roundedRect(cr, b.part(0.08, 0.84, 0.84, 0.12), b.h * 0.06, soft(palette::candyPink, 4));
    ellipse(cr, Box::centred(b.cx(), b.y + b.h * 0.1, b.w * 0.2, b.w * 0.2), soft(palette::candyPink, 4));
}

void shootingStarArt(cairo_t* cr, const Box& b) {
    for (int i = 0; i < 3; ++i) {
        // The trails start 0.1 of the height apart, but half of the offset is dropped at the far
        // end, so they draw together toward the star.
        const double offset = (i - 1) * b.h * 0.1;
        strokeCurve(cr, {{b.x + b.w * 0.04, b.bottom() - b.h * 0.2 + offset}, {b.cx(), b.cy() + offset * 0.5}}, 10,
                    palette::outline);
        // A 5 wide colour over the 10 wide dark stroke leaves an edge of 2.5 on both sides.
        // Starting 0.02 further in keeps the dark end visible at the tail.
        strokeCurve(cr, {{b.x + b.w * 0.06, b.bottom() - b.h * 0.2 + offset}, {b.cx(), b.cy() + offset * 0.5}}, 5,
                    i == 1 ? palette::candyPink : palette::candySky);
    }
    star(cr, b.x + b.w * 0.64, b.y + b.h * 0.36, b.w * 0.34, soft(palette::candyYellow, 5, true));
}

// Sticker n (1 to 30) draws kArts[n - 1].
constexpr std::array<Art, kStickerCount> kArts = {
    starArt,     heartArt,     moonArt,       redBalloonArt, cupcakeArt,  puppyArt,       kittenArt,   bunnyArt,
    pandaArt,    pawArt,       crownArt,      flowerArt,     rainbowArt,  cloudArt,       lollipopArt, giftArt,
    iceCreamArt, butterflyArt, sunArt,        noteArt,       candyArt,    donutArt,       bowArt,      pillowArt,
    milkArt,     cookieArt,    strawberryArt, gemArt,        partyHatArt, shootingStarArt};

Art artFor(const std::string& name) {
    // Number 7 picks index 6, the kitten. Numbers outside 1 to 30 do not fail but fall back to the
    // first or last drawing, so a wrong name shows up as a wrong picture.
    return kArts[std::size_t(std::clamp(pictureNumber(name), 1, kStickerCount) - 1)];
}

bool drawSticker(const AssetEntry& entry, const std::string& pngPath) {
    const Art art = artFor(entry.name);
    return paintPicture(kStickerSize, kStickerSize, pngPath, [art](cairo_t* cr, const Box& bounds) {
        // The margin of 8 leaves room for the shadow, which is moved down by 5.
        const Box badge = bounds.inset(8);
        dropShadow(cr, badge.offset(0, 5), 0.3);
        ellipse(cr, badge, {palette::white, palette::moonCream, 4});
        // The art keeps 0.14 of the badge's width clear at the sides. The corners of its square
        // box lie about 0.51 of the width from the centre, just past the round edge at 0.5, so a
        // drawing should not fill its corners.
        art(cr, badge.inset(badge.w * 0.14));
    });
}

// Picks its art by number just as drawSticker does, which keeps tile n and sticker n the same.
// Line widths inside the drawings are mostly fixed, so they look slightly heavier at this smaller
// size.
bool drawThumbnail(const AssetEntry& entry, const std::string& pngPath) {
    const Art art = artFor(entry.name);
    return paintPicture(kThumbnailSize, kThumbnailSize, pngPath, [art](cairo_t* cr, const Box& bounds) {
        const Box tile = bounds.inset(6);
        roundedRect(cr, tile, 24, {palette::white, palette::candyLilac.lighter(0.75), 5, palette::outline, true});
        art(cr, tile.inset(tile.w * 0.14));
    });
}

} // namespace

PictureTable stickerPictures() {
    PictureTable table;
    for (int n = 1; n <= kStickerCount; ++n) {
        // The number written into the name is the one artFor reads back when the picture is drawn,
        // so it has to run from 1 in the order of kArts.
        table.emplace_back("card_sticker_" + std::to_string(n) + ".png", drawSticker);
        table.emplace_back("card_thum_sticker_" + std::to_string(n) + ".png", drawThumbnail);
    }
    return table;
}

} // namespace assetgen::menu
