#include "tools/assetgen/pictures/menu/GirlArt.h"

#include "tools/assetgen/art/Shapes.h"

#include <cmath>

namespace assetgen::menu {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kHeadX = 140;
constexpr double kHeadY = 112;
constexpr double kHeadR = 76;

Style skinStyle() {
    return {palette::skin.lighter(0.1), palette::skin.lighter(-0.05), 6};
}

Style dressStyle() {
    return {palette::nightdress.lighter(0.2), palette::nightdress.lighter(-0.1), 6};
}

void hairBack(cairo_t* cr) {
    const Style hair = soft(palette::hairBrown, 6);
    // Two bunches at the sides, tied with pink bows.
    for (double side : {-1.0, 1.0}) {
        blob(cr, Box::centred(kHeadX + side * 92, kHeadY + 30, 70, 110), 0.12, side > 0 ? 3 : 4, hair);
        heart(cr, Box::centred(kHeadX + side * 74, kHeadY - 20, 40, 34), soft(palette::candyPink, 5));
    }
    ellipse(cr, Box::centred(kHeadX, kHeadY - 4, kHeadR * 2 + 24, kHeadR * 2 + 16), hair);
}

void face(cairo_t* cr) {
    ellipse(cr, Box::centred(kHeadX, kHeadY + 8, kHeadR * 2 - 8, kHeadR * 2 - 14), skinStyle());
    // Fringe: a scalloped cap of hair over the forehead.
    cairo_move_to(cr, kHeadX - kHeadR + 2, kHeadY + 4);
    cairo_curve_to(cr, kHeadX - kHeadR, kHeadY - 90, kHeadX + kHeadR, kHeadY - 90, kHeadX + kHeadR - 2, kHeadY + 4);
    cairo_curve_to(cr, kHeadX + 50, kHeadY - 26, kHeadX + 30, kHeadY - 30, kHeadX + 10, kHeadY - 22);
    cairo_curve_to(cr, kHeadX - 10, kHeadY - 34, kHeadX - 40, kHeadY - 30, kHeadX - kHeadR + 2, kHeadY + 4);
    cairo_close_path(cr);
    paintPath(cr, {kHeadX - kHeadR, kHeadY - 80, 2 * kHeadR, 84}, soft(palette::hairBrown, 6, true));
    // Big friendly eyes with highlights.
    for (double side : {-1.0, 1.0}) {
        const double x = kHeadX + side * 30;
        ellipse(cr, Box::centred(x, kHeadY + 16, 26, 32), {palette::eyeDark, palette::eyeDark, 0});
        ellipse(cr, Box::centred(x - 5, kHeadY + 8, 10, 10), {palette::white, palette::white, 0});
        ellipse(cr, Box::centred(x + 6, kHeadY + 24, 5, 5), {palette::white, palette::white, 0});
        ellipse(cr, Box::centred(kHeadX + side * 48, kHeadY + 44, 28, 16), {palette::cheek, palette::cheek, 0});
    }
    // Open smile.
    cairo_move_to(cr, kHeadX - 18, kHeadY + 48);
    cairo_curve_to(cr, kHeadX - 12, kHeadY + 72, kHeadX + 12, kHeadY + 72, kHeadX + 18, kHeadY + 48);
    cairo_close_path(cr);
    paintPath(cr, {kHeadX - 18, kHeadY + 48, 36, 20}, {palette::mouthRed, palette::mouthRed, 4});
    ellipse(cr, Box::centred(kHeadX, kHeadY + 62, 16, 8), {palette::tongue, palette::tongue, 0});
}

void legs(cairo_t* cr) {
    for (double side : {-1.0, 1.0}) {
        const double x = kHeadX + side * 34;
        roundedRect(cr, Box::centred(x, 488, 28, 70), 12, skinStyle());
        // Bunny slippers.
        for (double ear : {-9.0, 9.0}) {
            ellipse(cr, Box::centred(x + side * 8 + ear, 494, 14, 34), soft(palette::white, 4));
        }
        ellipse(cr, Box::centred(x + side * 8, 520, 70, 36), soft(palette::white, 5));
        ellipse(cr, Box::centred(x + side * 26, 516, 12, 10), {palette::candyPink, palette::candyPink, 0});
    }
}

void nightdress(cairo_t* cr) {
    cairo_move_to(cr, kHeadX - 44, 190);
    cairo_line_to(cr, kHeadX + 44, 190);
    cairo_curve_to(cr, kHeadX + 70, 260, kHeadX + 110, 380, kHeadX + 120, 454);
    cairo_line_to(cr, kHeadX - 120, 454);
    cairo_curve_to(cr, kHeadX - 110, 380, kHeadX - 70, 260, kHeadX - 44, 190);
    cairo_close_path(cr);
    paintPath(cr, {kHeadX - 120, 190, 240, 264}, dressStyle());
    // Ruffled hem.
    for (int i = 0; i < 8; ++i) {
        ellipse(cr, Box::centred(kHeadX - 105 + i * 30, 456, 36, 26), soft(palette::white, 4));
    }
    // Little stars on the fabric.
    const std::pair<double, double> stars[] = {{kHeadX - 40, 300}, {kHeadX + 44, 330}, {kHeadX - 10, 390},
                                               {kHeadX + 70, 410}, {kHeadX - 78, 410}, {kHeadX + 14, 250}};
    for (const auto& [x, y] : stars) {
        star(cr, x, y, 10, {palette::lampGlow, palette::lampYellow, 3});
    }
    // Round collar.
    heart(cr, Box::centred(kHeadX, 198, 40, 30), soft(palette::candyPink, 4));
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
    hairBack(cr);
    legs(cr);
    nightdress(cr);
    huggingArm(cr);
    wavingArm(cr);
    // Neck, then the face over everything above the collar.
    roundedRect(cr, Box::centred(kHeadX, 186, 30, 30), 10, skinStyle());
    face(cr);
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
