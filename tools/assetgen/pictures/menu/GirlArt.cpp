#include "tools/assetgen/pictures/menu/GirlArt.h"

#include "tools/assetgen/art/GirlParts.h"
#include "tools/assetgen/art/Shapes.h"

#include <cmath>

namespace assetgen::menu {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kHeadX = 140;
constexpr double kHeadY = 112;
constexpr double kNeckY = 190;
constexpr double kHipY = 440;

Style skinStyle() {
    return {palette::skin.lighter(0.1), palette::skin.lighter(-0.05), 6};
}

Style dressStyle() {
    return {palette::nightdress.lighter(0.2), palette::nightdress.lighter(-0.1), 6};
}

// Her legs in bunny slippers, toes outwards: the left leg's picture, mirrored for the right.
void legs(cairo_t* cr) {
    for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, kHeadX + side * 34, kHipY);
        cairo_scale(cr, -side, 1);
        girl::drawLeg(cr, girl::kLegBox);
        cairo_restore(cr);
    }
}

void wavingArm(cairo_t* cr) {
    // Sleeve from the shoulder, forearm up, open hand beside the head.
    strokeCurve(cr, {{kHeadX + 48, 214}, {kHeadX + 96, 188}, {kHeadX + 112, 130}}, 30, palette::outline);
    strokeCurve(cr, {{kHeadX + 48, 214}, {kHeadX + 96, 188}, {kHeadX + 112, 130}}, 18, palette::skin);
    ellipse(cr, Box::centred(kHeadX + 58, 212, 48, 40), dressStyle());
    ellipse(cr, Box::centred(kHeadX + 114, 118, 40, 44), skinStyle());
    for (double angle : {-2.2, -1.7, -1.2}) {
        const double x = kHeadX + 114 + std::cos(angle) * 22;
        const double y = 118 + std::sin(angle) * 24;
        ellipse(cr, Box::centred(x, y, 14, 22), skinStyle());
    }
    ellipse(cr, Box::centred(kHeadX + 114, 118, 34, 36), {palette::skin.lighter(0.1), palette::skin, 0});
}

void huggingArm(cairo_t* cr) {
    // Upper arm down from the far shoulder, forearm across the body to where the hand lies.
    const std::vector<std::pair<double, double>> arm = {{kHeadX - 50, 214}, {kHeadX - 66, 248}, {kGirlHandX - 30, 262}};
    strokeCurve(cr, arm, 30, palette::outline);
    strokeCurve(cr, arm, 18, palette::skin);
    ellipse(cr, Box::centred(kHeadX - 56, 214, 48, 40), dressStyle());
}

} // namespace

void drawGirl(cairo_t* cr) {
    // Hair, face, nightdress and slippers are the parts her skeleton is made of.
    girl::drawHairBack(cr, girl::kHairBox.offset(kHeadX, kHeadY));
    legs(cr);
    girl::drawBody(cr, girl::kBodyBox.offset(kHeadX, kNeckY));
    huggingArm(cr);
    wavingArm(cr);
    const Box head = girl::kHeadBox.offset(kHeadX, kHeadY);
    girl::drawHead(cr, head);
    girl::drawEyes(cr, head, Eyes::Open);
    girl::drawMouth(cr, head, Mouth::Open);
}

void drawGirlHand(cairo_t* cr) {
    // The end of the sleeve at the upper left, then the back of the hand with four curled
    // fingers along its lower right, holding on to the pet.
    cairo_save(cr);
    cairo_translate(cr, 26, 24);
    cairo_rotate(cr, 0.6);
    roundedRect(cr, {-22, -14, 40, 28}, 12, dressStyle());
    cairo_restore(cr);
    const Box palm{30, 20, 52, 46};
    for (int i = 0; i < 4; ++i) {
        const double angle = -0.5 + i * 0.42;
        ellipse(cr, Box::centred(palm.cx() + std::cos(angle) * 30, palm.cy() + std::sin(angle) * 26, 22, 18),
                skinStyle());
    }
    ellipse(cr, palm, skinStyle());
    // Knuckle dimples and a soft highlight.
    for (int i = 0; i < 3; ++i) {
        const double angle = -0.3 + i * 0.42;
        cairo_arc(cr, palm.cx() + std::cos(angle) * 16, palm.cy() + std::sin(angle) * 14, 2.5, 0, 2 * kPi);
        setColour(cr, palette::skinShade.lighter(-0.2));
        cairo_fill(cr);
    }
    cairo_arc(cr, palm.x + 16, palm.y + 14, 7, 0, 2 * kPi);
    setColour(cr, palette::white.withAlpha(0.45));
    cairo_fill(cr);
}

} // namespace assetgen::menu
