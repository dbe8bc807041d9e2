/*
 * Draws the pets part by part with cairo, taking colours from petLook and choosing shapes by the
 * pet number. Positions and sizes are mostly fractions of the box passed in, so a part scales with
 * its box, while outlineFor keeps line widths within limits. Later shapes cover earlier ones, so
 * the order of calls inside a function is part of the picture. Head base, eyes and mouth are
 * placed independently from the head box and line up only when they get the same one; the base has
 * to be drawn first.
 */
#include "tools/assetgen/art/PetArt.h"

#include "tools/assetgen/art/Palette.h"
#include "tools/assetgen/art/SeededRandom.h"
#include "tools/assetgen/art/Shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;
using Points = std::vector<std::pair<double, double>>;

// Takes 4.5 percent of the shorter side, held between 3 and 9: a 100 x 120 box gives 4.5, a 40
// wide one gives 3 and a 300 wide one gives 9. Parts with boxes of different sizes can therefore
// have different line widths.
double outlineFor(const Box& box)
{
    return std::clamp(std::min(box.w, box.h) * 0.045, 3.0, 9.0);
}

Style furStyle(const PetLook& look, const Box& box)
{
    return {look.fur.lighter(0.15), look.furShade, outlineFor(box), palette::outline, false};
}

// Used for the darker parts: the puppy's ear and the panda's eye patches, ears, limbs, shoulder
// band and tail.
Style patchStyle(const PetLook& look, const Box& box)
{
    return {look.patch.lighter(0.12), look.patch.lighter(-0.12), outlineFor(box), palette::outline, false};
}

// Eye centres of a head drawn in `head`, left then right, and the eye radius.
struct EyeSpots {
    // Canvas coordinates, not fractions; both eyes share one height and one radius.
    double leftX, rightX, y, radius;
};

// For a 200 x 200 head at the origin the eyes are at x 58 and 142, y 100, with a radius of 17. The
// panda's eye patches and the puppy's patch are placed to match these fractions, so change them
// together.
EyeSpots eyeSpots(const Box& head)
{
    return {head.cx() - head.w * 0.21, head.cx() + head.w * 0.21, head.y + head.h * 0.50, head.w * 0.085};
}

void strokeLine(cairo_t* cr, const Points& points, double width, Rgb colour)
{
    strokeCurve(cr, points, width, colour);
}

// Paints from back to front: white, iris, pupil, then two highlights. The look values run from -1
// to 1 and move the iris by up to 0.35 r; pupil and highlights hang on the same shifted centre, so
// they travel with it. At a full sideways look the iris reaches 1.1 r, over the rim of the white.
void drawOneOpenEye(cairo_t* cr, double x, double y, double r, Rgb iris, double lookX, double lookY)
{
    ellipse(cr, Box::centred(x, y, 2 * r, 2.3 * r), {palette::white, hex(0xE8E4F0), r * 0.22, palette::outline});
    const double px = x + lookX * r * 0.35;
    const double py = y + lookY * r * 0.35;
    ellipse(cr, Box::centred(px, py, 1.5 * r, 1.75 * r), {iris.lighter(0.2), iris.lighter(-0.3), 0, palette::outline});
    ellipse(cr, Box::centred(px, py + r * 0.08, 0.95 * r, 1.1 * r), {palette::eyeDark, palette::eyeDark, 0, palette::outline});
    ellipse(cr, Box::centred(px - r * 0.28, py - r * 0.38, 0.5 * r, 0.5 * r), {palette::white, palette::white, 0, palette::outline});
    ellipse(cr, Box::centred(px + r * 0.3, py + r * 0.3, 0.22 * r, 0.22 * r), {palette::white, palette::white, 0, palette::outline});
}

// Radius and angle grow together from the centre outwards. The total of 4.5 pi is two and a
// quarter turns, so the line ends straight below the centre at distance r. The 41 points keep the
// turns smooth.
void drawSpiral(cairo_t* cr, double x, double y, double r)
{
    Points points;
    for (int i = 0; i <= 40; ++i) {
        const double t = i / 40.0;
        const double angle = t * 4.5 * kPi;
        points.emplace_back(x + std::cos(angle) * r * t, y + std::sin(angle) * r * t);
    }
    strokeLine(cr, points, r * 0.25, palette::outline);
}

// Both eyes get the same look offset, so they move in parallel rather than as mirror images. Only
// the sad look depends on the side.
void drawEyesAt(cairo_t* cr, const EyeSpots& spots, Rgb iris, Eyes eyes)
{
    const double r = spots.radius;
    const double line = r * 0.38;
    for (const double x : {spots.leftX, spots.rightX}) {
        const double y = spots.y;
        switch (eyes) {
        case Eyes::Open:
            drawOneOpenEye(cr, x, y, r, iris, 0, 0);
            break;
        case Eyes::LookLeft:
            drawOneOpenEye(cr, x, y, r, iris, -1, 0);
            break;
        case Eyes::LookRight:
            drawOneOpenEye(cr, x, y, r, iris, 1, 0);
            break;
        case Eyes::LookUp:
            drawOneOpenEye(cr, x, y, r, iris, 0, -1);
            break;
        case Eyes::LookDown:
            drawOneOpenEye(cr, x, y, r, iris, 0, 1);
            break;
        case Eyes::Closed:
            // The middle point is lower than the ends, giving a closed lid; the happy eye below
            // has it higher, giving an arch.
            strokeLine(cr, {{x - r, y}, {x, y + r * 0.45}, {x + r, y}}, line, palette::outline);
            break;
        case Eyes::Happy:
            strokeLine(cr, {{x - r, y + r * 0.3}, {x, y - r * 0.5}, {x + r, y + r * 0.3}}, line, palette::outline);
            break;
        case Eyes::Sad: {
            // A smaller eye, set slightly lower and looking down, leaves room for the brow above
            // and the tear below.
            drawOneOpenEye(cr, x, y + r * 0.15, r * 0.85, iris, 0, 0.6);
            // Points from the eye towards the nose: 1 for the left eye and -1 for the right one.
            const double inner = x < (spots.leftX + spots.rightX) / 2 ? 1 : -1;
            // Runs from the outer end at 1.25 r above the eye centre to the inner end at 1.7 r, so
            // the brows rise towards the middle.
            strokeLine(cr, {{x - inner * r, y - r * 1.25}, {x + inner * r * 0.9, y - r * 1.7}}, line * 0.8,
                       palette::outline);
            // A tear just under the eye, moved a little towards the nose.
            ellipse(cr, Box::centred(x + inner * r * 0.2, y + r * 1.35, r * 0.4, r * 0.6),
                    {palette::candySky.lighter(0.4), palette::candySky, r * 0.12, palette::outline});
            break;
        }
        case Eyes::Dazed:
            drawSpiral(cr, x, y, r * 1.05);
            break;
        }
    }
}

// All shapes are fractions of the mouth box, with lines of 12 percent of its height but at least
// 2. The teeth flag matters for the smile alone; the other mouths ignore it.
void drawMouthAt(cairo_t* cr, const Box& m, Mouth mouth, bool teeth)
{
    const double line = std::max(2.0, m.h * 0.12);
    const double cx = m.cx();
    switch (mouth) {
    case Mouth::Smile:
        // A little "w" smile under the nose.
        strokeLine(cr, {{m.x + m.w * 0.12, m.y + m.h * 0.3}, {m.x + m.w * 0.3, m.y + m.h * 0.62}, {cx, m.y + m.h * 0.32}},
                   line, palette::outline);
        // The right half starts where the left half ended, at the centre and 0.32 of the height,
        // which makes the middle peak of the "w".
        strokeLine(cr, {{cx, m.y + m.h * 0.32}, {m.x + m.w * 0.7, m.y + m.h * 0.62}, {m.right() - m.w * 0.12, m.y + m.h * 0.3}},
                   line, palette::outline);
        if (teeth) {
            // Drawn after the smile and starting just below its middle peak, so the teeth seem to
            // hang from the lip.
            roundedRect(cr, {cx - m.w * 0.12, m.y + m.h * 0.36, m.w * 0.24, m.h * 0.34}, m.h * 0.06,
                        {palette::white, hex(0xF0F0F0), line * 0.6, palette::outline});
        }
        break;
    case Mouth::Open: {
        const Box open = m.part(0.22, 0.12, 0.56, 0.8);
        cairo_move_to(cr, open.x, open.y);
        cairo_curve_to(cr, open.x + open.w * 0.3, open.y + open.h * 0.1, open.right() - open.w * 0.3,
                       open.y + open.h * 0.1, open.right(), open.y);
        // The control points lie on the bottom edge, so the lip itself only gets three quarters of
        // the way down. In a 100 x 50 mouth box the opening starts at y 6, is 40 high, and its lip
        // reaches y 36.
        cairo_curve_to(cr, open.right(), open.bottom() * 1.0, open.x, open.bottom(), open.x, open.y);
        cairo_close_path(cr);
        paintPath(cr, open, {palette::mouthRed.lighter(-0.2), palette::mouthRed, line, palette::outline});
        ellipse(cr, open.part(0.22, 0.5, 0.56, 0.42), {palette::tongue, palette::tongue.lighter(-0.1), 0, palette::outline});
        break;
    }
    case Mouth::Chew:
        // A wavy line that goes up at 0.35 of the width and down at 0.65, with its ends and centre
        // at mid height.
        strokeLine(cr, {{m.x + m.w * 0.2, m.cy()}, {m.x + m.w * 0.35, m.y + m.h * 0.3}, {cx, m.cy()},
                        {m.x + m.w * 0.65, m.y + m.h * 0.7}, {m.right() - m.w * 0.2, m.cy()}},
                   line, palette::outline);
        break;
    case Mouth::Sad:
        strokeLine(cr, {{m.x + m.w * 0.2, m.y + m.h * 0.75}, {cx, m.y + m.h * 0.3}, {m.right() - m.w * 0.2, m.y + m.h * 0.75}},
                   line, palette::outline);
        break;
    case Mouth::Flat:
        strokeLine(cr, {{m.x + m.w * 0.28, m.cy()}, {m.right() - m.w * 0.28, m.cy()}}, line, palette::outline);
        break;
    case Mouth::Yuck:
        strokeLine(cr, {{m.x + m.w * 0.15, m.y + m.h * 0.45}, {m.x + m.w * 0.38, m.y + m.h * 0.3}, {cx, m.y + m.h * 0.45},
                        {m.x + m.w * 0.62, m.y + m.h * 0.3}, {m.right() - m.w * 0.15, m.y + m.h * 0.45}},
                   line, palette::outline);
        // The tongue covers 0.52 to 0.78 of the width, right of the centre, and hides the part of
        // the line beneath it.
        ellipse(cr, m.part(0.52, 0.42, 0.26, 0.5), {palette::tongue, palette::tongue.lighter(-0.1), line * 0.7, palette::outline});
        break;
    }
}

void drawCheeks(cairo_t* cr, const Box& head)
{
    for (const double side : {-1.0, 1.0}) {
        ellipse(cr, Box::centred(head.cx() + side * head.w * 0.32, head.y + head.h * 0.66, head.w * 0.14, head.h * 0.08),
                {palette::cheek, palette::cheek, 0, palette::outline});
    }
}

// The nose lies over the top of the muzzle, so the muzzle comes first. Both nose sizes stay
// centred: 0.44 plus half of 0.12 and 0.41 plus half of 0.18 both give 0.5.
void drawMuzzleAndNose(cairo_t* cr, const PetLook& look, const Box& head, int pet)
{
    const double line = outlineFor(head) * 0.8;
    const Box muzzle = head.part(0.29, 0.56, 0.42, 0.3);
    ellipse(cr, muzzle, {look.belly, look.belly.lighter(-0.06), line, palette::outline});
    const Box nose = head.part(pet == 2 ? 0.44 : 0.41, 0.575, pet == 2 ? 0.12 : 0.18, pet == 2 ? 0.07 : 0.1);
    if (pet == 2) {
        // The kitten's small triangular nose.
        cairo_move_to(cr, nose.x, nose.y);
        cairo_line_to(cr, nose.right(), nose.y);
        cairo_line_to(cr, nose.cx(), nose.bottom());
        cairo_close_path(cr);
        paintPath(cr, nose, {look.nose.lighter(0.2), look.nose, line * 0.8, palette::outline});
    } else {
        ellipse(cr, nose, {look.nose.lighter(0.25), look.nose, line * 0.8, palette::outline, true});
    }
}

// Three whiskers on each side start at 0.64, 0.69 and 0.74 of the head height and end at 0.59,
// 0.69 and 0.79, so they fan outwards.
void drawWhiskers(cairo_t* cr, const Box& head)
{
    const double line = std::max(1.5, head.w * 0.012);
    for (const double side : {-1.0, 1.0}) {
        for (int i = 0; i < 3; ++i) {
            const double y = head.y + head.h * (0.64 + 0.05 * i);
            const double x0 = head.cx() + side * head.w * 0.2;
            const double x1 = head.cx() + side * head.w * 0.47;
            strokeLine(cr, {{x0, y}, {x1, y + (i - 1) * head.h * 0.05}}, line, palette::outline);
        }
    }
}

// Where the mouth of a head drawn in `head` sits.
Box petMouthBox(const Box& head)
{
    // Lies within the muzzle, which spans 0.29 to 0.71 across and 0.56 to 0.86 down. Move the two
    // together, or the mouth leaves its pale background.
    return head.part(0.3, 0.64, 0.4, 0.2);
}

} // namespace

// Paints the species' head shape and markings first, then the features the pets share. Pet 3 and
// numbers outside 1 to 4 take the default shape; for the latter petLook supplies the colours of
// pet 1.
void drawPetHeadBase(cairo_t* cr, int pet, const Box& head)
{
    const PetLook& look = petLook(pet);
    const double line = outlineFor(head);
    switch (pet) {
    case 2: {
        // Kitten: wide cheeks, forehead stripes.
        blobPath(cr, head.inset(head.w * 0.02, head.h * 0.04), 0.04, 22);
        paintPath(cr, head, furStyle(look, head));
        // Three stripes 0.09 of the width apart; the outer two lean away from the middle by 0.01
        // of the width, the centre one is upright.
        for (int i = -1; i <= 1; ++i) {
            const double x = head.cx() + i * head.w * 0.09;
            strokeLine(cr, {{x, head.y + head.h * 0.07}, {x + i * head.w * 0.01, head.y + head.h * 0.2}}, line * 1.3,
                       look.patch);
        }
        break;
    }
    case 4:
        // Panda: cream head with dark patches around the eyes.
        ellipse(cr, head.inset(head.w * 0.02, head.h * 0.03), furStyle(look, head));
        for (const double side : {-1.0, 1.0}) {
            // The save and restore keep the shift and rotation of one patch from adding to the
            // next. The centre uses the same 0.21 as eyeSpots, and the tilt of 0.45 radians, about
            // 26 degrees, changes sign with the side, so the patches mirror each other.
            cairo_save(cr);
            cairo_translate(cr, head.cx() + side * head.w * 0.21, head.y + head.h * 0.52);
            cairo_rotate(cr, side * 0.45);
            ellipse(cr, Box::centred(0, 0, head.w * 0.26, head.h * 0.32), patchStyle(look, head));
            cairo_restore(cr);
        }
        break;
    case 1:
        // Puppy: a brown patch over one eye.
        ellipse(cr, head.inset(head.w * 0.03, head.h * 0.03), furStyle(look, head));
        // Centred at 0.22 right of the middle and 0.48 down, close to the right eye's 0.21 and
        // 0.50, so that eye sits inside the patch.
        blob(cr, Box::centred(head.cx() + head.w * 0.22, head.y + head.h * 0.48, head.w * 0.3, head.h * 0.3), 0.12, 11,
             {look.patch.lighter(0.25), look.patch, 0, palette::outline});
        break;
    default:
        // Bunny: a round head.
        ellipse(cr, head.inset(head.w * 0.03, head.h * 0.02), furStyle(look, head));
        break;
    }
    // Comes after the markings, which would otherwise paint over the cheeks and the muzzle.
    drawCheeks(cr, head);
    drawMuzzleAndNose(cr, look, head, pet);
    if (pet == 2) {
        drawWhiskers(cr, head);
    }
}

void drawPetEyes(cairo_t* cr, int pet, const Box& head, Eyes eyes)
{
    drawEyesAt(cr, eyeSpots(head), petLook(pet).eye, eyes);
}

// Pet 3, the bunny, is the one whose smile shows teeth.
void drawPetMouth(cairo_t* cr, int pet, const Box& head, Mouth mouth)
{
    drawMouthAt(cr, petMouthBox(head), mouth, pet == 3);
}

// The neutral face. For another expression call the three steps separately, in this order and with
// one head box.
void drawPetHead(cairo_t* cr, int pet, const Box& head)
{
    drawPetHeadBase(cr, pet, head);
    drawPetEyes(cr, pet, head, Eyes::Open);
    drawPetMouth(cr, pet, head, Mouth::Smile);
}

// Draws one ear, upright, with its base at the bottom of the box except for the puppy's, which
// widens downwards. The shapes are inset by the line width, so the outline stays within the box.
// Numbers outside 1 to 4 take the default round ear.
void drawPetEar(cairo_t* cr, int pet, const Box& box)
{
    const PetLook& look = petLook(pet);
    const double line = outlineFor(box);
    switch (pet) {
    case 1: {
        // Puppy: a long floppy ear.
        const Box ear = box.inset(line);
        smoothClosedPath(cr, {{ear.cx(), ear.y},
                              {ear.right(), ear.y + ear.h * 0.35},
                              {ear.x + ear.w * 0.85, ear.bottom()},
                              {ear.x + ear.w * 0.15, ear.bottom() - ear.h * 0.05},
                              {ear.x, ear.y + ear.h * 0.3}});
        paintPath(cr, ear, patchStyle(look, box));
        break;
    }
    case 2:
    case 3: {
        // Kitten: a pointed ear; bunny: a long one. Both with a pink inside.
        const Box ear = box.inset(line);
        // The points go clockwise from the tip. The kitten's ear is widest at the base, the
        // bunny's at 0.3 of its height and narrower below.
        smoothClosedPath(cr, pet == 2 ? Points{{ear.cx(), ear.y},
                                               {ear.x + ear.w * 0.78, ear.y + ear.h * 0.35},
                                               {ear.right(), ear.bottom()},
                                               {ear.x, ear.bottom()},
                                               {ear.x + ear.w * 0.22, ear.y + ear.h * 0.35}}
                                      : Points{{ear.cx(), ear.y},
                                               {ear.right(), ear.y + ear.h * 0.3},
                                               {ear.x + ear.w * 0.8, ear.bottom()},
                                               {ear.x + ear.w * 0.2, ear.bottom()},
                                               {ear.x, ear.y + ear.h * 0.3}});
        paintPath(cr, ear, furStyle(look, box));
        // Leaves 0.28 of the ear free on the left and right and 0.2 at the tip, so a rim of fur
        // shows around the pink.
        const Box inner = ear.part(0.28, 0.2, 0.44, 0.72);
        smoothClosedPath(cr, {{inner.cx(), inner.y},
                              {inner.right(), inner.y + inner.h * 0.4},
                              {inner.cx(), inner.bottom()},
                              {inner.x, inner.y + inner.h * 0.4}});
        paintPath(cr, inner, {look.innerEar.lighter(0.2), look.innerEar, 0, palette::outline});
        break;
    }
    default:
        // Panda: a round dark ear.
        ellipse(cr, box.inset(line), patchStyle(look, box));
        ellipse(cr, box.part(0.3, 0.3, 0.4, 0.4), {look.innerEar, look.innerEar.lighter(-0.1), 0, palette::outline});
        break;
    }
}

// Builds up feet, torso, belly, then collar and bell. The panda's shoulder band goes on before the
// collar, which would otherwise disappear under it.
void drawPetBody(cairo_t* cr, int pet, const Box& box, bool withFeet)
{
    const PetLook& look = petLook(pet);
    const double line = outlineFor(box);
    const Style legs = pet == 4 ? patchStyle(look, box) : furStyle(look, box);
    // Feet first, the torso overlaps them.
    for (const double side : {-1.0, 1.0}) {
        // Without feet the torso keeps its size and place, leaving the bottom of the box empty.
        if (!withFeet) {
            break;
        }
        // In a 100 x 100 box the feet span y 80 to 100 and the torso ends at 88, so it hides their
        // upper edge. They cover x 11 to 45 and 55 to 89, leaving a gap between them.
        const Box foot = Box::centred(box.cx() + side * box.w * 0.22, box.bottom() - box.h * 0.1, box.w * 0.34,
                                      box.h * 0.2);
        ellipse(cr, foot, legs);
        ellipse(cr, foot.part(0.3, 0.3, 0.4, 0.45), {look.belly, look.belly, 0, palette::outline});
    }
    const Box torso = box.part(0.08, 0.02, 0.84, 0.86);
    smoothClosedPath(cr, {{torso.cx(), torso.y},
                          {torso.x + torso.w * 0.85, torso.y + torso.h * 0.15},
                          {torso.right(), torso.y + torso.h * 0.7},
                          {torso.cx(), torso.bottom()},
                          {torso.x, torso.y + torso.h * 0.7},
                          {torso.x + torso.w * 0.15, torso.y + torso.h * 0.15}});
    paintPath(cr, torso, furStyle(look, box));
    ellipse(cr, torso.part(0.25, 0.3, 0.5, 0.6), {look.belly, look.belly.lighter(-0.08), line * 0.6, palette::outline});
    if (pet == 4) {
        // The panda's dark shoulder band.
        roundedRect(cr, torso.part(0.1, 0.0, 0.8, 0.2), torso.h * 0.1, patchStyle(look, box));
    }
    // A collar in the pet's own colour, with a bell.
    roundedRect(cr, torso.part(0.22, 0.02, 0.56, 0.09), torso.h * 0.04,
                {look.accent.lighter(0.2), look.accent.lighter(-0.1), line * 0.7, palette::outline});
    // Uses the torso width for both sizes, so the bell stays round in a box of any shape.
    ellipse(cr, Box::centred(torso.cx(), torso.y + torso.h * 0.13, torso.w * 0.1, torso.w * 0.1),
            soft(palette::candyYellow, line * 0.6, true));
}

void drawPetLeg(cairo_t* cr, int pet, const Box& box)
{
    const PetLook& look = petLook(pet);
    const double line = outlineFor(box);
    const Style fur = pet == 4 ? patchStyle(look, box) : furStyle(look, box);
    // Limited by the width as well as the height, so a long thin leg does not get a tall foot: a
    // 40 x 100 box gives the smaller of 30 and 22.
    const double footHeight = std::min(box.h * 0.3, box.w * 0.55);
    // The leg stops half a foot height above the bottom, so its end is covered by the foot: with a
    // foot height of 22 in a 100 high box it ends at 89, while the foot starts at 78.
    roundedRect(cr, {box.x + box.w * 0.2, box.y, box.w * 0.6, box.h - footHeight * 0.5}, box.w * 0.3, fur);
    // Half a line width is kept free at the sides and the bottom, so the foot's outline does not
    // cross the box edge.
    const Box foot{box.x + line * 0.5, box.bottom() - footHeight, box.w - line, footHeight - line * 0.5};
    ellipse(cr, foot, fur);
    ellipse(cr, foot.part(0.3, 0.3, 0.4, 0.45), {look.belly, look.belly, 0, palette::outline});
}

void drawPetArm(cairo_t* cr, int pet, const Box& box)
{
    const PetLook& look = petLook(pet);
    const double line = outlineFor(box);
    const Box arm = box.inset(line * 0.6);
    // Slimmer at the shoulder, a round paw at the end.
    const double r = arm.w / 2;
    // Starts at the left shoulder, 0.14 of the width in from the side, and goes clockwise. The
    // sides slope out to the full width where the paw begins.
    cairo_move_to(cr, arm.x + arm.w * 0.14, arm.y + r * 0.7);
    cairo_curve_to(cr, arm.x + arm.w * 0.14, arm.y - r * 0.2, arm.right() - arm.w * 0.14, arm.y - r * 0.2,
                   arm.right() - arm.w * 0.14, arm.y + r * 0.7);
    cairo_line_to(cr, arm.right(), arm.bottom() - r);
    // A half circle from the right side through the bottom to the left, as y points down. It
    // begins exactly where the line ended, and closing the path draws the left side.
    cairo_arc(cr, arm.cx(), arm.bottom() - r, r, 0, 3.14159265358979323846);
    cairo_close_path(cr);
    paintPath(cr, arm, pet == 4 ? patchStyle(look, box) : furStyle(look, box));
    const Box pad = Box::centred(arm.cx(), arm.bottom() - r * 0.85, arm.w * 0.55, arm.w * 0.42);
    ellipse(cr, pad, {look.belly, look.belly, 0, palette::outline});
    // Three short lines at the left, centre and right split the end of the paw into toes. They
    // come after the pad, so they stay visible where they meet it.
    for (int toe = -1; toe <= 1; ++toe) {
        const double x = arm.cx() + toe * arm.w * 0.22;
        strokeCurve(cr, {{x, arm.bottom() - line * 0.4}, {x, arm.bottom() - r * 0.45}}, line * 0.6, palette::outline);
    }
}

// The tails of pets 1 and 2 are thick strokes from the bottom left to the top right of the box;
// the others are a single round shape inset by the line width.
void drawPetTail(cairo_t* cr, int pet, const Box& box)
{
    const PetLook& look = petLook(pet);
    const double line = outlineFor(box);
    switch (pet) {
    case 1:
    case 2: {
        const double width = pet == 1 ? box.w * 0.22 : box.w * 0.16;
        // The end points are set in from the box edges by about the tail's width, because the
        // stroke spreads to both sides of the curve. In a 100 x 100 box the puppy's tail is 22
        // wide and starts at (22, 78).
        const Points curve = pet == 1 ? Points{{box.x + width, box.bottom() - width},
                                               {box.x + box.w * 0.55, box.y + box.h * 0.55},
                                               {box.right() - width * 0.8, box.y + width * 0.8}}
                                      : Points{{box.x + width, box.bottom() - width},
                                               {box.x + box.w * 0.7, box.y + box.h * 0.7},
                                               {box.x + box.w * 0.45, box.y + box.h * 0.3},
                                               {box.right() - width, box.y + width}};
        // A dark stroke wider by two lines goes under the fur stroke, leaving one line width
        // showing on either side: 22 + 2 * 4.5 = 31 in that box.
        strokeCurve(cr, curve, width + 2 * line, palette::outline);
        strokeCurve(cr, curve, width, look.fur);
        if (pet == 2) {
            // The kitten's darker tip sits on the last curve point and is slightly wider than the
            // tail, so it covers the rounded end.
            ellipse(cr, Box::centred(curve.back().first, curve.back().second, width * 1.1, width * 1.1),
                    {look.patch, look.patch, line * 0.7, palette::outline});
        }
        break;
    }
    case 3:
        blob(cr, box.inset(line), 0.15, 33, {palette::white, look.belly, line, palette::outline, true});
        break;
    default:
        ellipse(cr, box.inset(line), patchStyle(look, box));
        break;
    }
}

} // namespace assetgen
