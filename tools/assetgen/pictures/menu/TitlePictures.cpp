// The splash and the title screen. The title screen is a bedroom at night seen from the party: the
// girl on the left (centred at (131, 415)) hugging the golden puppy, a party table in the middle
// (604, 244) with a pillow behind it (708, 352), toys on the floor, a string of flags and stars
// hanging from the top edge (its centre at (756, 792), above the screen, so only the flags
// show), and the game's name at (740, 580). Positions are the scene's, y measured from the bottom.
#include "tools/assetgen/art/SeededRandom.h"
#include "tools/assetgen/art/Shapes.h"
#include "tools/assetgen/art/Text.h"
#include "tools/assetgen/pictures/menu/GirlArt.h"
#include "tools/assetgen/pictures/menu/MenuCanvas.h"
#include "tools/assetgen/pictures/menu/MenuPictureGroups.h"
#include "tools/assetgen/pictures/menu/Room.h"

#include <cmath>

namespace assetgen::menu {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTitleFloorY = fromBottom(300);

// A bed with a round headboard, a puffy blanket and a pillow.
void bed(cairo_t* cr, const Box& box) {
    roundedRect(cr, box.part(0, 0, 1, 0.7), box.w * 0.2, soft(palette::woodLight, 6));
    roundedRect(cr, box.part(0.08, 0.1, 0.84, 0.5), box.w * 0.14, soft(palette::woodLight.lighter(0.18), 4));
    pillow(cr, box.part(0.12, 0.34, 0.5, 0.24), palette::white);
    blob(cr, box.part(-0.04, 0.5, 1.08, 0.42), 0.06, 7, soft(palette::candySky, 6, true));
    for (int i = 0; i < 5; ++i) {
        star(cr, box.x + box.w * (0.12 + i * 0.19), box.y + box.h * (0.7 + (i % 2) * 0.08), 11,
             {palette::lampGlow, palette::lampYellow, 3});
    }
    for (double fx : {0.06, 0.9}) {
        roundedRect(cr, box.part(fx, 0.86, 0.06, 0.14), 6, soft(palette::woodDark, 4));
    }
}

void titleBackdrop(cairo_t* cr) {
    nightWall(cr, kTitleFloorY, 5);
    woodFloor(cr, kTitleFloorY);
    nightWindow(cr, {262, 96, 230, 280}, 8);
    bed(cr, {820, 300, 240, 230});
    rug(cr, Box::centred(560, 640, 640, 150), palette::candyLilac);
}

bool drawTitleBackdrop(const AssetEntry& entry, const std::string& pngPath) {
    return paintBackdrop(pngPath, titleBackdrop, entry.name.find("Iphone") != std::string::npos);
}

// The splash: a starry night with a sleepy moon in a nightcap, soft clouds, a heap of pillows and
// the four pets' paw prints in their colours.
void splashBackdrop(cairo_t* cr) {
    starrySky(cr, {-kBackdropBleed, 0, kDesignWidth + 2 * kBackdropBleed, kDesignHeight}, 31, false);
    // Sleepy moon face on a big disc.
    const double mx = 512;
    const double my = 300;
    glow(cr, mx, my, 300, palette::moonCream.withAlpha(0.45));
    ellipse(cr, Box::centred(mx, my, 340, 340), {palette::moonCream, palette::lampYellow, 8, palette::outline, true});
    for (double side : {-1.0, 1.0}) {
        strokeCurve(cr, {{mx + side * 78 - 30, my}, {mx + side * 78, my + 20}, {mx + side * 78 + 30, my}}, 9,
                    palette::outline);
        ellipse(cr, Box::centred(mx + side * 110, my + 50, 50, 28), {palette::cheek, palette::cheek, 0});
    }
    strokeCurve(cr, {{mx - 40, my + 70}, {mx, my + 96}, {mx + 40, my + 70}}, 9, palette::outline);
    // Nightcap with a pompom, flopping to the right.
    cairo_move_to(cr, mx - 150, my - 110);
    cairo_curve_to(cr, mx - 80, my - 260, mx + 120, my - 300, mx + 250, my - 170);
    cairo_curve_to(cr, mx + 150, my - 200, mx + 110, my - 170, mx + 150, my - 110);
    cairo_close_path(cr);
    paintPath(cr, {mx - 150, my - 290, 400, 180}, soft(palette::candyPink, 8, true));
    roundedRect(cr, Box::centred(mx, my - 110, 330, 44), 22, soft(palette::white, 7));
    ellipse(cr, Box::centred(mx + 255, my - 160, 64, 64), soft(palette::white, 7));
    // Clouds along the bottom.
    for (int i = 0; i < 7; ++i) {
        blob(cr, Box::centred(-60 + i * 190, 700 + (i % 2) * 20, 300, 170), 0.1, uint64_t(40) + uint64_t(i),
             {palette::white, palette::candyLilac.lighter(0.6), 6});
    }
    // Paw prints in the four pets' colours.
    const std::pair<double, double> paws[] = {{150, 560}, {300, 620}, {724, 620}, {874, 560}};
    for (int pet = 1; pet <= 4; ++pet) {
        const auto [x, y] = paws[pet - 1];
        const Style style = soft(petLook(pet).fur, 5);
        ellipse(cr, Box::centred(x, y + 10, 62, 52), style);
        for (int toe = 0; toe < 4; ++toe) {
            const double angle = -kPi * (0.8 - toe * 0.2);
            ellipse(cr, Box::centred(x + std::cos(angle) * 44, y + std::sin(angle) * 40, 24, 28), style);
        }
    }
}

bool drawSplash(const AssetEntry& /*entry*/, const std::string& pngPath) {
    return paintBackdrop(pngPath, splashBackdrop, false);
}

bool drawTitleLettering(const AssetEntry& /*entry*/, const std::string& pngPath) {
    return paintPicture(540, 280, pngPath, [](cairo_t* cr, const Box& /*bounds*/) {
        // A soft cloud behind the name so it reads on any part of the wall.
        blob(cr, {10, 20, 520, 250}, 0.08, 17, {palette::white.withAlpha(0.85), palette::candyLilac.lighter(0.6), 7});
        drawTitle(cr, "Snuggle Paws", {40, 40, 460, 120}, palette::candyPink.lighter(0.3), palette::candyRed, 7);
        // "Gala" keeps to the right: the kitten on the party table stands in front of the lower left.
        drawTitle(cr, "Gala", {214, 150, 240, 100}, palette::candyYellow.lighter(0.2), palette::candyOrange, 7);
        star(cr, 140, 196, 26, soft(palette::candyYellow, 5));
        star(cr, 488, 196, 22, soft(palette::candySky, 5));
        heart(cr, {466, 226, 34, 30}, soft(palette::candyPink, 4));
        heart(cr, {70, 160, 28, 24}, soft(palette::candyLilac, 4));
    });
}

// The flags and stars hanging from the top edge. The picture's centre is 24 points above the
// screen, so its top half stays hidden: the string enters at the sides and sags into view.
bool drawNightBelt(const AssetEntry& /*entry*/, const std::string& pngPath) {
    return paintPicture(600, 220, pngPath, [](cairo_t* cr, const Box& /*bounds*/) {
        bunting(cr, 10, 120, 590, 120, 40, 44);
        for (const auto& [x, drop] : {std::pair{90.0, 60.0}, std::pair{300.0, 74.0}, std::pair{510.0, 60.0}}) {
            strokeCurve(cr, {{x, 134}, {x, 134 + drop}}, 3, palette::moonCream);
            star(cr, x, 144 + drop, 16, {palette::lampGlow, palette::lampYellow, 4});
        }
    });
}

bool drawParty(const AssetEntry& /*entry*/, const std::string& pngPath) {
    return paintPicture(360, 190, pngPath, [](cairo_t* cr, const Box& /*bounds*/) {
        cairo_translate(cr, 0, 20);
        // Legs, cloth with a scalloped hem, then the treats at both ends of the top (the pet sits
        // in the middle of the table).
        for (double x : {40.0, 306.0}) {
            roundedRect(cr, {x, 110, 16, 58}, 6, soft(palette::woodDark, 5));
        }
        roundedRect(cr, {8, 30, 344, 96}, 24, soft(palette::white, 6));
        for (int i = 0; i < 9; ++i) {
            ellipse(cr, Box::centred(28 + i * 38, 124, 40, 26),
                    soft(i % 2 != 0 ? palette::candyPink : palette::candySky, 4));
        }
        ellipse(cr, {4, 14, 352, 40}, soft(palette::candyPink.lighter(0.4), 6));
        // Cake with a candle.
        roundedRect(cr, {58, -14, 8, 18}, 3, soft(palette::candySky, 3));
        glow(cr, 62, -18, 14, palette::lampGlow.withAlpha(0.9));
        cairo_move_to(cr, 62, -30);
        cairo_curve_to(cr, 70, -20, 68, -12, 62, -12);
        cairo_curve_to(cr, 56, -12, 54, -20, 62, -30);
        cairo_close_path(cr);
        paintPath(cr, {54, -30, 16, 18}, soft(palette::candleOrange, 2));
        roundedRect(cr, {26, 4, 70, 30}, 10, soft(palette::candyPink, 4));
        roundedRect(cr, {22, -2, 78, 16}, 8, soft(palette::white, 4));
        // Cups of milk.
        for (double x : {262.0, 306.0}) {
            roundedRect(cr, {x, 0, 30, 34}, 8, soft(palette::white, 4));
            roundedRect(cr, {x + 4, 4, 22, 8}, 4, {palette::moonCream, palette::moonCream, 0});
        }
    });
}

bool drawTitlePillow(const AssetEntry& /*entry*/, const std::string& pngPath) {
    return paintPicture(240, 160, pngPath, [](cairo_t* cr, const Box& bounds) {
        pillow(cr, bounds.inset(16, 18), palette::candyMint);
        heart(cr, Box::centred(bounds.cx(), bounds.cy(), 50, 44), soft(palette::candyPink, 4));
    });
}

// A bouncy ball with stars.
bool drawStarBall(const AssetEntry& /*entry*/, const std::string& pngPath) {
    return paintPicture(100, 100, pngPath, [](cairo_t* cr, const Box& bounds) {
        const Box ball = bounds.inset(6);
        ellipse(cr, ball, soft(palette::candyOrange, 6, true));
        star(cr, ball.cx(), ball.cy() + 4, 20, soft(palette::candyYellow, 4));
        for (double angle : {0.6, 2.5, 4.4}) {
            star(cr, ball.cx() + std::cos(angle) * 30, ball.cy() + std::sin(angle) * 30, 8, soft(palette::white, 3));
        }
    });
}

// Toothpaste and a toothbrush, ready for bedtime.
bool drawToothpaste(const AssetEntry& /*entry*/, const std::string& pngPath) {
    return paintPicture(150, 90, pngPath, [](cairo_t* cr, const Box& /*bounds*/) {
        cairo_save(cr);
        cairo_translate(cr, 75, 36);
        cairo_rotate(cr, -0.25);
        roundedRect(cr, {-60, -6, 110, 12}, 6, soft(palette::candySky, 4));
        roundedRect(cr, {34, -20, 26, 16}, 5, soft(palette::white, 4));
        for (double x : {38.0, 46.0, 54.0}) {
            strokeCurve(cr, {{x, -30}, {x, -20}}, 4, palette::candyMint);
        }
        cairo_restore(cr);
        cairo_move_to(cr, 14, 50);
        cairo_line_to(cr, 108, 44);
        cairo_line_to(cr, 108, 82);
        cairo_line_to(cr, 14, 76);
        cairo_close_path(cr);
        paintPath(cr, {14, 44, 94, 38}, soft(palette::white, 5));
        roundedRect(cr, {104, 50, 26, 26}, 6, soft(palette::candyRed, 5));
        roundedRect(cr, {34, 54, 52, 16}, 8, soft(palette::candyMint, 3));
    });
}

// A round baby rattle with a short handle; it spins about its centre when tapped.
bool drawRattle(const AssetEntry& /*entry*/, const std::string& pngPath) {
    return paintPicture(110, 110, pngPath, [](cairo_t* cr, const Box& /*bounds*/) {
        roundedRect(cr, {47, 58, 16, 46}, 8, soft(palette::candyLilac, 5));
        ellipse(cr, Box::centred(55, 100, 30, 16), soft(palette::candyPink, 4));
        ellipse(cr, Box::centred(55, 44, 76, 76), soft(palette::candyYellow, 6, true));
        const Rgb dots[] = {palette::candyRed, palette::candySky, palette::candyGreen, palette::candyPink};
        for (int i = 0; i < 4; ++i) {
            const double angle = i * kPi / 2 + kPi / 4;
            ellipse(cr, Box::centred(55 + std::cos(angle) * 20, 44 + std::sin(angle) * 20, 16, 16), soft(dots[i], 3));
        }
        star(cr, 55, 44, 12, soft(palette::white, 3));
    });
}

bool drawGirlPicture(const AssetEntry& /*entry*/, const std::string& pngPath) {
    return paintPicture(int(kGirlWidth), int(kGirlHeight), pngPath,
                        [](cairo_t* cr, const Box& /*bounds*/) { drawGirl(cr); });
}

bool drawGirlHandPicture(const AssetEntry& /*entry*/, const std::string& pngPath) {
    return paintPicture(int(kHandWidth), int(kHandHeight), pngPath,
                        [](cairo_t* cr, const Box& /*bounds*/) { drawGirlHand(cr); });
}

} // namespace

PictureTable titlePictures() {
    return {
        {"Default~ipad 2.png", drawSplash},        {"main_Ipadbg.png", drawTitleBackdrop},
        {"main_Iphone5bg.png", drawTitleBackdrop}, {"English.png", drawTitleLettering},
        {"main_Night_Belt.png", drawNightBelt},    {"main_Table.png", drawParty},
        {"main_PIllow.png", drawTitlePillow},      {"main_Ball.png", drawStarBall},
        {"main_Paste.png", drawToothpaste},        {"main_Toy1.png", drawRattle},
        {"main_Girl.png", drawGirlPicture},        {"main_Hand.png", drawGirlHandPicture},
    };
}

} // namespace assetgen::menu
