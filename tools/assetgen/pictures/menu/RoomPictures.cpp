// The bedroom of the story intro and the pillow fight: the backdrop (wall, floor, rug, flags) and
// the pieces the scenes place on it. Each piece is sized for its place in the 1024 x 768 layout:
// the window centred at (381, 607) between two curtains hung from the top edge at x 288 and 472,
// the picture frame hung by its top edge at (768, 622), the floor lamp at (86, 317) with its glow
// at (108, 313), the side table at (908, 294) and the ball at (92, 96). The floor meets the wall
// at y 290 (from the bottom), behind the sofas of the pillow fight.
#include "tools/assetgen/art/Shapes.h"
#include "tools/assetgen/pictures/menu/MenuCanvas.h"
#include "tools/assetgen/pictures/menu/MenuPictureGroups.h"
#include "tools/assetgen/pictures/menu/Room.h"

#include <cmath>

namespace assetgen::menu {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kFloorY = fromBottom(290);

void bedroomBackdrop(cairo_t* cr) {
    nightWall(cr, kFloorY, 11);
    woodFloor(cr, kFloorY);
    rug(cr, Box::centred(540, 660, 620, 150), palette::carpetRose);
    bunting(cr, -110, 30, 200, 40, 60, 34);
    bunting(cr, 600, 110, 1130, 40, 70, 34);
}

bool drawBedroomBackdrop(const AssetEntry& entry, const std::string& pngPath) {
    return paintBackdrop(pngPath, bedroomBackdrop, entry.name.find("iphone") != std::string::npos);
}

bool drawWindow(const AssetEntry& /*entry*/, const std::string& pngPath) {
    return paintPicture(300, 300, pngPath,
                        [](cairo_t* cr, const Box& bounds) { nightWindow(cr, bounds.inset(14, 10), 21); });
}

bool drawCurtain(const AssetEntry& entry, const std::string& pngPath) {
    const bool left = entry.name.find("left") != std::string::npos;
    return paintPicture(150, 390, pngPath, [left](cairo_t* cr, const Box& bounds) {
        curtain(cr, bounds.inset(6), left, palette::candyPink.lighter(-0.05));
    });
}

// A framed picture of a rainbow over a hill, hung on a string from a nail at the top centre.
bool drawPictureFrame(const AssetEntry& /*entry*/, const std::string& pngPath) {
    return paintPicture(200, 250, pngPath, [](cairo_t* cr, const Box& /*bounds*/) {
        strokeCurve(cr, {{40, 70}, {100, 12}, {160, 70}}, 5, palette::outline);
        ellipse(cr, Box::centred(100, 10, 16, 16), soft(palette::lampYellow, 4));
        const Box frame{12, 60, 176, 180};
        dropShadow(cr, frame.offset(4, 8), 0.3);
        roundedRect(cr, frame, 18, soft(palette::woodLight, 6));
        const Box art = frame.inset(20);
        cairo_save(cr);
        roundedRectPath(cr, art, 8);
        cairo_clip(cr);
        verticalGradient(cr, art, palette::candySky.lighter(0.45), palette::candySky.lighter(0.2));
        const Rgb bands[] = {palette::candyRed, palette::candyOrange, palette::candyYellow, palette::candyGreen,
                             palette::candyBlue};
        double radius = art.w * 0.52;
        for (const Rgb& band : bands) {
            cairo_arc(cr, art.cx(), art.bottom() - 20, radius, kPi, 2 * kPi);
            cairo_set_line_width(cr, 10);
            setColour(cr, band);
            cairo_stroke(cr);
            radius -= 10;
        }
        ellipse(cr, {art.x - 30, art.bottom() - 40, art.w + 60, 90}, soft(palette::candyGreen, 4));
        cairo_restore(cr);
        roundedRectPath(cr, art, 8);
        setColour(cr, palette::outline);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        heart(cr, Box::centred(frame.cx(), frame.y + 4, 30, 26), soft(palette::candyPink, 4));
    });
}

// The warm light of the lamp on the wall and floor: a round glow around the shade and a soft cone
// down to the floor. Translucent; the lamp is drawn over it.
bool drawLampGlow(const AssetEntry& /*entry*/, const std::string& pngPath) {
    return paintPicture(420, 560, pngPath, [](cairo_t* cr, const Box& bounds) {
        // The shade sits at (188, 127) in this picture when both are placed by the scene.
        cairo_move_to(cr, 150, 120);
        cairo_line_to(cr, 226, 120);
        cairo_line_to(cr, bounds.right(), bounds.bottom());
        cairo_line_to(cr, 0, bounds.bottom());
        cairo_close_path(cr);
        paintPath(cr, {0, 120, bounds.w, bounds.h - 120},
                  {palette::lampGlow.withAlpha(0.4), palette::lampGlow.withAlpha(0.0), 0});
        glow(cr, 188, 127, 190, palette::lampGlow.withAlpha(0.55));
    });
}

// A floor lamp: a fluted shade, a slim pole and a round foot.
bool drawLamp(const AssetEntry& /*entry*/, const std::string& pngPath) {
    return paintPicture(170, 440, pngPath, [](cairo_t* cr, const Box& /*bounds*/) {
        ellipse(cr, Box::centred(85, 422, 130, 30), soft(palette::woodDark, 5));
        roundedRect(cr, {77, 110, 16, 312}, 8, soft(palette::woodLight, 4));
        ellipse(cr, Box::centred(85, 300, 30, 18), soft(palette::lampYellow, 4));
        cairo_move_to(cr, 50, 18);
        cairo_line_to(cr, 120, 18);
        cairo_curve_to(cr, 140, 60, 155, 100, 160, 124);
        cairo_line_to(cr, 10, 124);
        cairo_curve_to(cr, 15, 100, 30, 60, 50, 18);
        cairo_close_path(cr);
        paintPath(cr, {10, 18, 150, 106}, {palette::lampGlow, palette::lampYellow, 6, palette::outline, true});
        for (double x : {52.0, 85.0, 118.0}) {
            strokeCurve(cr, {{x + (x - 85) * 0.2, 26}, {x + (x - 85) * 0.6, 118}}, 3,
                        palette::candleOrange.withAlpha(0.6));
        }
        roundedRect(cr, {4, 118, 162, 16}, 8, soft(palette::candyPink, 4));
    });
}

// A bedside table with a drawer, a little alarm clock and a stack of books.
bool drawSideTable(const AssetEntry& /*entry*/, const std::string& pngPath) {
    return paintPicture(230, 280, pngPath, [](cairo_t* cr, const Box& /*bounds*/) {
        for (double x : {30.0, 182.0}) {
            roundedRect(cr, {x, 200, 18, 74}, 8, soft(palette::woodDark, 5));
        }
        roundedRect(cr, {16, 110, 198, 104}, 16, soft(palette::woodLight, 6));
        roundedRect(cr, {34, 128, 162, 68}, 12, soft(palette::woodLight.lighter(0.15), 4));
        ellipse(cr, Box::centred(115, 162, 22, 22), soft(palette::lampYellow, 4));
        roundedRect(cr, {6, 96, 218, 24}, 12, soft(palette::woodLight.lighter(0.1), 6));
        // Books.
        roundedRect(cr, {120, 76, 90, 22}, 6, soft(palette::candyBlue, 4));
        roundedRect(cr, {128, 56, 76, 22}, 6, soft(palette::candyGreen, 4));
        // Alarm clock.
        ellipse(cr, {42, 26, 24, 20}, soft(palette::candyRed, 4));
        ellipse(cr, {82, 26, 24, 20}, soft(palette::candyRed, 4));
        ellipse(cr, Box::centred(74, 62, 68, 68), soft(palette::candyRed, 6));
        ellipse(cr, Box::centred(74, 62, 48, 48), soft(palette::white, 4));
        strokeCurve(cr, {{74, 62}, {74, 46}}, 5, palette::outline);
        strokeCurve(cr, {{74, 62}, {86, 68}}, 5, palette::outline);
    });
}

// A striped beach ball.
bool drawBeachBall(const AssetEntry& /*entry*/, const std::string& pngPath) {
    return paintPicture(90, 90, pngPath, [](cairo_t* cr, const Box& bounds) {
        const Box ball = bounds.inset(5);
        const Rgb stripes[] = {palette::candyRed, palette::white,       palette::candyBlue,
                               palette::white,    palette::candyYellow, palette::white};
        cairo_save(cr);
        ellipsePath(cr, ball);
        cairo_clip(cr);
        for (int i = 0; i < 6; ++i) {
            const double a0 = -kPi / 2 + i * kPi / 3;
            const double a1 = a0 + kPi / 3;
            cairo_move_to(cr, ball.cx(), ball.cy());
            cairo_arc(cr, ball.cx(), ball.cy(), ball.w, a0, a1);
            cairo_close_path(cr);
            setColour(cr, stripes[i]);
            cairo_fill(cr);
        }
        glow(cr, ball.x + ball.w * 0.32, ball.y + ball.h * 0.3, ball.w * 0.4, palette::white.withAlpha(0.6));
        cairo_restore(cr);
        ellipse(cr, Box::centred(ball.cx(), ball.cy(), 16, 16), soft(palette::white, 3));
        ellipsePath(cr, ball);
        setColour(cr, palette::outline);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    });
}

} // namespace

PictureTable roomPictures() {
    return {
        {"PillowBg_ipad_background.png", drawBedroomBackdrop},
        {"PillowBg_iphone_background.png", drawBedroomBackdrop},
        {"PillowBg_windows.png", drawWindow},
        {"PillowBg_curtain_left.png", drawCurtain},
        {"PillowBg_curtain_right.png", drawCurtain},
        {"PillowBg_frem.png", drawPictureFrame},
        {"PillowBg_light_shadow.png", drawLampGlow},
        {"PillowBg_light.png", drawLamp},
        {"PillowBg_table.png", drawSideTable},
        {"Pillow_ball.png", drawBeachBall},
    };
}

} // namespace assetgen::menu
