// The hub: a party room backdrop and one framed tile per play phase (the invitation, the pillow
// fight, the refreshments, the dress-up). The tiles stand at (319, 500), (736, 550), (319, 178) and
// (784, 216) without overlapping, so each is 360 x 270; a row of one to four stars on each tile
// counts the phases without words.
#include "tools/assetgen/art/Shapes.h"
#include "tools/assetgen/pictures/menu/MenuCanvas.h"
#include "tools/assetgen/pictures/menu/MenuPictureGroups.h"
#include "tools/assetgen/pictures/menu/PartyProps.h"
#include "tools/assetgen/pictures/menu/Room.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace assetgen::menu {

namespace {

// The design is 768 high, so this is y 658; the wall stops and the floor starts at this same
// value.
constexpr double kHubFloorY = fromBottom(110);

void hubBackdrop(cairo_t* cr) {
    nightWall(cr, kHubFloorY, 23);
    woodFloor(cr, kHubFloorY);
    // The two strings overlap between x 500 and 520, and their outer ends at -110 and 1130 lie
    // past the bleed limits of -100 and 1124, so no loose end shows in the wider phone picture.
    bunting(cr, -110, 20, 520, 30, 50, 36);
    bunting(cr, 500, 30, 1130, 20, 50, 36);
    // Balloon bunches in the corners and between the tiles.
    const struct {
        double x, y;
        Rgb colour;
    } balloons[] = {{20, 330, palette::candyRed},     {70, 360, palette::candyYellow}, {40, 420, palette::candySky},
                    {990, 300, palette::candyGreen},  {950, 340, palette::candyPink},  {1010, 400, palette::candyLilac},
                    {530, 300, palette::candyOrange}, {560, 340, palette::candyMint}};
    // Later entries paint over earlier ones, so the order in the list decides which balloon of a
    // bunch is in front.
    for (const auto& b : balloons) {
        balloon(cr, Box::centred(b.x, b.y, 80, 150), b.colour);
    }
    for (const auto& [x, y] : {std::pair{160.0, 720.0}, std::pair{880.0, 730.0}, std::pair{520.0, 700.0}}) {
        star(cr, x, y, 18, {palette::lampGlow, palette::lampYellow, 4});
    }
}

bool drawHubBackdrop(const AssetEntry& entry, const std::string& pngPath) {
    // The match is case-sensitive: "LvlScreen_I5b.png" gets the phone size, and a name without
    // "I5" gets the tablet size.
    return paintBackdrop(pngPath, hubBackdrop, entry.name.find("I5") != std::string::npos);
}

void invitationScene(cairo_t* cr, const Box& art) {
    envelope(cr, art.part(0.18, 0.22, 0.5, 0.5), palette::candyPink);
    cairo_save(cr);
    // The origin moves to the middle of the card before the turn, so the card tilts about its own
    // centre. Its sizes from here on are plain units and do not follow the art box.
    cairo_translate(cr, art.x + art.w * 0.72, art.y + art.h * 0.42);
    cairo_rotate(cr, 0.35);
    roundedRect(cr, {-34, -50, 68, 100}, 10, soft(palette::white, 5));
    heart(cr, {-18, -30, 36, 32}, soft(palette::candyRed, 4));
    for (double y : {14.0, 28.0}) {
        strokeCurve(cr, {{-20, y}, {20, y}}, 5, palette::candyLilac);
    }
    cairo_restore(cr);
}

void pillowFightScene(cairo_t* cr, const Box& art) {
    // The step of 2 gives only -1 and 1. The pillow centres are 0.36 of the width apart but each
    // pillow is 0.42 wide, so they overlap and the right one, drawn second, lies on top.
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, art.cx() + side * art.w * 0.18, art.cy() + art.h * 0.06);
        cairo_rotate(cr, side * 0.35);
        pillow(cr, Box::centred(0, 0, art.w * 0.42, art.h * 0.5), side < 0 ? palette::candySky : palette::candyPink);
        cairo_restore(cr);
    }
    // Each row is x and y as fractions of the art box, then the turn in radians.
    const double feathers[][3] = {
        {0.5, 0.16, 0.4}, {0.2, 0.2, -0.6}, {0.82, 0.22, 0.9}, {0.5, 0.86, 1.4}, {0.12, 0.8, 2.2}};
    for (const auto& f : feathers) {
        feather(cr, art.x + art.w * f[0], art.y + art.h * f[1], art.h * 0.24, f[2]);
    }
}

void refreshmentScene(cairo_t* cr, const Box& art) {
    // The glass starts at 0.3 because its straw rises 0.24 of the glass height above the box, to
    // about 0.17 of the art height. The cupcake comes last, since its box overlaps those of the
    // glass and the cookie.
    milkGlass(cr, art.part(0.62, 0.3, 0.22, 0.56));
    cookie(cr, art.part(0.08, 0.56, 0.26, 0.3));
    cupcake(cr, art.part(0.26, 0.1, 0.4, 0.78), palette::candyPink);
}

void dressUpScene(cairo_t* cr, const Box& art) {
    dressOnHanger(cr, art.part(0.06, 0.06, 0.42, 0.88), palette::candyLilac);
    cap(cr, art.part(0.52, 0.06, 0.4, 0.44), palette::candyRed);
    goggles(cr, art.part(0.5, 0.6, 0.46, 0.28), palette::candyYellow);
}

struct PhaseTile {
    Rgb frame;
    Rgb backdropTop;
    void (*scene)(cairo_t*, const Box&);
};

// The order is the phase order: phase 1 reads entry 0. The array size and the upper clamp limit in
// drawPhaseTile must change together.
constexpr std::array<PhaseTile, 4> kTiles = {{
    {palette::candyPink, palette::candyPink.lighter(0.75), invitationScene},
    {palette::candySky, palette::candySky.lighter(0.7), pillowFightScene},
    {palette::candyOrange, palette::candyYellow.lighter(0.7), refreshmentScene},
    {palette::candyGreen, palette::candyMint.lighter(0.7), dressUpScene},
}};

bool drawPhaseTile(const AssetEntry& entry, const std::string& pngPath) {
    // A name without a usable number gives 1, and the clamp turns 0 into 1 and 9 into 4, so the
    // index below stays within 0 to 3.
    const int phase = std::clamp(pictureNumber(entry.name), 1, 4);
    const PhaseTile& tile = kTiles[std::size_t(phase - 1)];
    return paintPicture(360, 270, pngPath, [&](cairo_t* cr, const Box& bounds) {
        // The frame gives up the lowest 6% of the height to make room for the shadow, shifted 12
        // down, and the ribbon, which reaches 18 below the frame.
        const Box frame = bounds.inset(10, 8).part(0, 0, 1, 0.94);
        dropShadow(cr, frame.offset(0, 12), 0.35);
        roundedRect(cr, frame, 40, soft(tile.frame, 7, true));
        const Box art = frame.inset(22, 20);
        roundedRect(cr, art, 26, {tile.backdropTop, tile.backdropTop.lighter(-0.08), 5});
        // The clip keeps the scene inside the rounded art panel. It has to be undone before the
        // ribbon is drawn, because the ribbon lies across the frame's edge, outside that panel.
        cairo_save(cr);
        roundedRectPath(cr, art, 26);
        cairo_clip(cr);
        tile.scene(cr, art.inset(8));
        cairo_restore(cr);
        // The phase's count in stars on a ribbon along the bottom edge.
        const double ribbonW = 44.0 + phase * 40;
        const Box ribbon = Box::centred(frame.cx(), frame.bottom() - 2, ribbonW, 40);
        roundedRect(cr, ribbon, 20, soft(palette::white, 5));
        for (int i = 0; i < phase; ++i) {
            // Centres the row for odd and even counts: phase 3 gives offsets -40, 0 and 40, phase
            // 4 gives -60, -20, 20 and 60. Dividing by 2.0 keeps the half steps. The outer star
            // centres are 42 from the ribbon's ends at each count.
            const double x = ribbon.cx() + (i - (phase - 1) / 2.0) * 40;
            star(cr, x, ribbon.cy() + 1, 16, soft(palette::candyYellow, 3));
        }
    });
}

} // namespace

PictureTable levelPictures() {
    PictureTable table = {
        {"LvlScreen_Bgipad.png", drawHubBackdrop},
        {"LvlScreen_I5b.png", drawHubBackdrop},
    };
    for (const char* name : {"LvlScreen_1.png", "LvlScreen_2.png", "LvlScreen_3.png", "LvlScreen_4.png"}) {
        table.emplace_back(name, drawPhaseTile);
    }
    return table;
}

} // namespace assetgen::menu
