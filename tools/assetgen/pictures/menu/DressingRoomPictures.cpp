// The dressing room behind the pet choice and the dress-up: a boutique corner of the bedroom with
// a stage curtain along the top, a soft spotlight where the pet stands (about x 600), a wardrobe
// with the doors open on the right, and the floor low enough (y 150 from the bottom) for the
// carpet at (596, 80). The left side stays calm: the item panel slides in there. The wall is a
// light striped wallpaper, brighter than the bedroom, so the red "Choose Your Character" title at
// (428, 665) reads well on it.
#include "tools/assetgen/art/Shapes.h"
#include "tools/assetgen/pictures/menu/MenuCanvas.h"
#include "tools/assetgen/pictures/menu/MenuPictureGroups.h"
#include "tools/assetgen/pictures/menu/PartyProps.h"
#include "tools/assetgen/pictures/menu/Room.h"

namespace assetgen::menu {

namespace {

constexpr double kFloorY = fromBottom(150);

void stripedWallpaper(cairo_t* cr) {
    const Box wall{-kBackdropBleed, 0, kDesignWidth + 2 * kBackdropBleed, kFloorY};
    verticalGradient(cr, wall, palette::candyPink.lighter(0.72), palette::candyLilac.lighter(0.6));
    constexpr double kStripe = 64;
    for (int i = 0; wall.x + i * kStripe < wall.right(); i += 2) {
        cairo_rectangle(cr, wall.x + i * kStripe, 0, kStripe, kFloorY);
    }
    setColour(cr, palette::white.withAlpha(0.35));
    cairo_fill(cr);
    for (int i = 1; wall.x + i * kStripe < wall.right(); i += 2) {
        for (int row = 0; row * 120 + 150 < kFloorY - 40; ++row) {
            const double y = 150 + row * 120 + (i % 4 == 1 ? 0 : 60);
            heart(cr, Box::centred(wall.x + (i + 0.5) * kStripe, y, 22, 20),
                  {palette::candyPink.lighter(0.35), palette::candyPink.lighter(0.25), 0});
        }
    }
    roundedRect(cr, {wall.x - 10, kFloorY - 26, wall.w + 20, 30}, 6, soft(palette::white, 4));
}

void wardrobe(cairo_t* cr, const Box& box) {
    dropShadow(cr, box.offset(8, 16), 0.3);
    roundedRect(cr, box, 30, soft(palette::woodLight, 7));
    const Box inside = box.inset(box.w * 0.08, box.h * 0.1);
    roundedRect(cr, inside, 16, {palette::nightPurple.lighter(-0.2), palette::nightPurple.lighter(-0.35), 5});
    strokeCurve(cr, {{inside.x + 10, inside.y + 30}, {inside.right() - 10, inside.y + 30}}, 6, palette::woodDark);
    const Rgb dresses[] = {palette::candyPink, palette::candySky, palette::candyYellow};
    for (int i = 0; i < 3; ++i) {
        dressOnHanger(cr, inside.part(0.04 + i * 0.32, 0.04, 0.3, 0.6), dresses[i]);
    }
    for (int i = 0; i < 2; ++i) {
        cap(cr, inside.part(0.1 + i * 0.45, 0.72, 0.36, 0.24), i == 0 ? palette::candyGreen : palette::candyRed);
    }
    // The open doors, seen edge-on at both sides.
    for (double side : {-1.0, 1.0}) {
        const double x = side < 0 ? box.x - box.w * 0.14 : box.right() - box.w * 0.02;
        roundedRect(cr, {x, box.y + 14, box.w * 0.16, box.h - 28}, 12, soft(palette::woodLight.lighter(0.1), 6));
        ellipse(cr, Box::centred(x + box.w * 0.08, box.cy(), 16, 16), soft(palette::lampYellow, 4));
    }
    heart(cr, Box::centred(box.cx(), box.y + box.h * 0.05, 44, 38), soft(palette::candyPink, 5));
}

void stageCurtain(cairo_t* cr) {
    // A shallow scalloped valance across the top, clear of the title below it.
    constexpr double kDepth = 34;
    constexpr double kScallopDepth = 64;
    const double width = kDesignWidth + 2 * kBackdropBleed;
    constexpr int kScallops = 10;
    const double step = width / kScallops;
    cairo_move_to(cr, -kBackdropBleed, 0);
    cairo_line_to(cr, kDesignWidth + kBackdropBleed, 0);
    cairo_line_to(cr, kDesignWidth + kBackdropBleed, kDepth);
    for (int i = kScallops - 1; i >= 0; --i) {
        const double x0 = -kBackdropBleed + (i + 1) * step;
        const double x1 = -kBackdropBleed + i * step;
        cairo_curve_to(cr, x0, kScallopDepth, x1, kScallopDepth, x1, kDepth);
    }
    cairo_close_path(cr);
    paintPath(cr, {-kBackdropBleed, 0, width, kScallopDepth}, soft(palette::carpetRose, 6, true));
    for (int i = 0; i <= kScallops; ++i) {
        ellipse(cr, Box::centred(-kBackdropBleed + i * step, kDepth + 2, 18, 18), soft(palette::lampYellow, 4));
    }
}

void dressingRoomBackdrop(cairo_t* cr) {
    stripedWallpaper(cr);
    woodFloor(cr, kFloorY);
    glow(cr, 600, 380, 380, palette::lampGlow.withAlpha(0.45));
    ellipse(cr, Box::centred(600, 690, 520, 90),
            {palette::lampGlow.withAlpha(0.35), palette::lampGlow.withAlpha(0.15), 0});
    wardrobe(cr, {830, 200, 190, 420});
    stageCurtain(cr);
    for (const auto& [x, y] : {std::pair{380.0, 200.0}, std::pair{760.0, 200.0}, std::pair{470.0, 520.0}}) {
        star(cr, x, y, 16, soft(palette::candyYellow, 4));
    }
}

bool drawDressingRoom(const AssetEntry& entry, const std::string& pngPath) {
    return paintBackdrop(pngPath, dressingRoomBackdrop, entry.name.find("iphone") != std::string::npos);
}

} // namespace

PictureTable dressingRoomPictures() {
    return {
        {"DressUp_ipad_background.png", drawDressingRoom},
        {"DressUp_iphone_background.png", drawDressingRoom},
    };
}

} // namespace assetgen::menu
