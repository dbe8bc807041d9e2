// The invitation card scene: a craft table backdrop, the five card designs and the sticker shelf.
// A card is centred at (510, 455) and is 850 x 540: the drop area for stickers (140..890 by
// 200..700) and a thin frame around it, wide enough for the longest wording lines, which reach
// about 130 on design 3 and 885 on design 2. The wording stands on the left half of designs 1 and
// 3 and, shifted about 300 points right, on the right half of designs 2, 4 and 5: each design keeps
// that half plain and light for the coloured text (a single heart in its lower corner, below the
// sign-off) and puts its picture on the other half. The shelf (940 x 150,
// centred at (513, 74)) holds five thumbnail cups between the page arrows at its two ends.
#include "tools/assetgen/art/SeededRandom.h"
#include "tools/assetgen/art/Shapes.h"
#include "tools/assetgen/pictures/menu/MenuCanvas.h"
#include "tools/assetgen/pictures/menu/MenuPictureGroups.h"
#include "tools/assetgen/pictures/menu/PartyProps.h"
#include "tools/assetgen/pictures/menu/PetPortrait.h"
#include "tools/assetgen/pictures/menu/Room.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace assetgen::menu {

namespace {

constexpr int kCardWidth = 850;
constexpr int kCardHeight = 540;

// --- Backdrop: a wooden craft table under a strip of wall, crayons and paper scraps at its edges.

void crayon(cairo_t* cr, double x, double y, double angle, Rgb colour) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    roundedRect(cr, {-60, -11, 100, 22}, 8, soft(colour, 4));
    cairo_move_to(cr, 40, -10);
    cairo_line_to(cr, 66, 0);
    cairo_line_to(cr, 40, 10);
    cairo_close_path(cr);
    paintPath(cr, {40, -10, 26, 20}, soft(colour.lighter(-0.1), 4));
    roundedRect(cr, {-40, -11, 14, 22}, 2, {palette::white.withAlpha(0.7), palette::white.withAlpha(0.5), 0});
    cairo_restore(cr);
}

void craftBackdrop(cairo_t* cr) {
    constexpr double kTableTop = 110;
    nightWall(cr, kTableTop, 3);
    bunting(cr, -110, 10, 1130, 10, 60, 30);
    const Box table{-kBackdropBleed, kTableTop, kDesignWidth + 2 * kBackdropBleed, kDesignHeight - kTableTop};
    verticalGradient(cr, table, palette::woodLight.lighter(0.1), palette::woodLight.lighter(-0.1));
    setColour(cr, palette::woodDark.withAlpha(0.3));
    cairo_set_line_width(cr, 3);
    for (double y = kTableTop + 90; y < kDesignHeight; y += 110) {
        cairo_move_to(cr, table.x, y);
        cairo_curve_to(cr, 300, y - 12, 700, y + 12, table.right(), y);
        cairo_stroke(cr);
    }
    setColour(cr, palette::outline);
    cairo_set_line_width(cr, 6);
    cairo_move_to(cr, table.x, kTableTop);
    cairo_line_to(cr, table.right(), kTableTop);
    cairo_stroke(cr);
    // A soft mat under the card.
    roundedRect(cr, Box::centred(510, 313, 880, 580), 40,
                {palette::candyLilac.lighter(0.55), palette::candyLilac.lighter(0.4), 5});
    // Things on the table at the left and right edges, clear of the card and the buttons.
    crayon(cr, 36, 300, 1.45, palette::candyRed);
    crayon(cr, 34, 470, 1.6, palette::candyBlue);
    crayon(cr, 988, 260, 1.7, palette::candyGreen);
    crayon(cr, 990, 440, 1.5, palette::candyYellow);
    star(cr, 60, 170, 22, soft(palette::candyPink, 4));
    heart(cr, {950, 150, 46, 40}, soft(palette::candySky, 4));
    star(cr, 970, 580, 18, soft(palette::candyYellow, 4));
    heart(cr, {26, 570, 40, 36}, soft(palette::candyOrange, 4));
}

bool drawCraftBackdrop(const AssetEntry& entry, const std::string& pngPath) {
    return paintBackdrop(pngPath, craftBackdrop, entry.name.find("iphone") != std::string::npos);
}

// --- The five card designs.

struct CardDesign {
    Rgb paper;
    Rgb border;
    bool textOnLeft;
    void (*art)(cairo_t*, const Box&);
};

void balloonArt(cairo_t* cr, const Box& art) {
    balloon(cr, art.part(0.05, 0.12, 0.42, 0.56), palette::candyRed);
    balloon(cr, art.part(0.5, 0.06, 0.42, 0.56), palette::candySky);
    balloon(cr, art.part(0.28, 0.3, 0.42, 0.56), palette::candyYellow);
    for (const auto& [fx, fy] : {std::pair{0.1, 0.9}, std::pair{0.85, 0.8}, std::pair{0.5, 0.02}}) {
        star(cr, art.x + art.w * fx, art.y + art.h * fy, 20, soft(palette::candyPink, 4));
    }
}

void nightArt(cairo_t* cr, const Box& art) {
    const Box sky = art.part(0.04, 0.06, 0.92, 0.88);
    cairo_save(cr);
    roundedRectPath(cr, sky, 40);
    cairo_clip(cr);
    starrySky(cr, sky, 71);
    pillow(cr, sky.part(0.1, 0.66, 0.5, 0.26), palette::candyPink);
    pillow(cr, sky.part(0.42, 0.72, 0.5, 0.24), palette::candyMint);
    cairo_restore(cr);
    roundedRectPath(cr, sky, 40);
    setColour(cr, palette::outline);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
}

void treatsArt(cairo_t* cr, const Box& art) {
    cupcake(cr, art.part(0.08, 0.16, 0.56, 0.6), palette::candyPink);
    milkGlass(cr, art.part(0.66, 0.36, 0.26, 0.42));
    cookie(cr, art.part(0.2, 0.74, 0.3, 0.2));
    cookie(cr, art.part(0.54, 0.8, 0.24, 0.16));
    for (const auto& [fx, fy] : {std::pair{0.82, 0.12}, std::pair{0.1, 0.06}}) {
        heart(cr, Box::centred(art.x + art.w * fx, art.y + art.h * fy, 40, 36), soft(palette::candyRed, 4));
    }
}

void petsArt(cairo_t* cr, const Box& art) {
    // Four friends peeking out in a zigzag, each in a little heart-pink halo.
    const double size = art.w * 0.56;
    const std::pair<double, double> centres[] = {{0.3, 0.14}, {0.7, 0.37}, {0.3, 0.62}, {0.7, 0.86}};
    for (int pet = 1; pet <= 4; ++pet) {
        const double cx = art.x + art.w * centres[pet - 1].first;
        const double cy = art.y + art.h * centres[pet - 1].second;
        glow(cr, cx, cy, size * 0.62, petLook(pet).accent.withAlpha(0.35));
        drawPetPortrait(cr, pet, Box::centred(cx, cy, size, size * 0.92));
    }
}

void fortArt(cairo_t* cr, const Box& art) {
    // A blanket tent with a flag on top and a heart on the door.
    cairo_move_to(cr, art.cx(), art.y + art.h * 0.16);
    cairo_line_to(cr, art.right() - art.w * 0.02, art.bottom() - art.h * 0.08);
    cairo_line_to(cr, art.x + art.w * 0.02, art.bottom() - art.h * 0.08);
    cairo_close_path(cr);
    paintPath(cr, art.part(0, 0.16, 1, 0.76), soft(palette::candyLilac, 6, true));
    cairo_move_to(cr, art.cx(), art.y + art.h * 0.4);
    cairo_line_to(cr, art.cx() + art.w * 0.2, art.bottom() - art.h * 0.08);
    cairo_line_to(cr, art.cx() - art.w * 0.2, art.bottom() - art.h * 0.08);
    cairo_close_path(cr);
    paintPath(cr, art.part(0.3, 0.4, 0.4, 0.52), soft(palette::nightBlue, 5));
    heart(cr, Box::centred(art.cx(), art.y + art.h * 0.7, 44, 40), soft(palette::candyPink, 4));
    strokeCurve(cr, {{art.cx(), art.y + art.h * 0.16}, {art.cx(), art.y + art.h * 0.02}}, 5, palette::outline);
    cairo_move_to(cr, art.cx(), art.y + art.h * 0.02);
    cairo_line_to(cr, art.cx() + 50, art.y + art.h * 0.06);
    cairo_line_to(cr, art.cx(), art.y + art.h * 0.11);
    cairo_close_path(cr);
    paintPath(cr, {art.cx(), art.y, 50, art.h * 0.1}, soft(palette::candyYellow, 4));
    bunting(cr, art.x, art.bottom() - 18, art.right(), art.bottom() - 18, 0, 22);
}

constexpr std::array<CardDesign, 5> kDesigns = {{
    {palette::moonCream.lighter(0.5), palette::candyPink, true, balloonArt},
    {palette::candySky.lighter(0.82), palette::candyBlue, false, nightArt},
    {palette::candyYellow.lighter(0.82), palette::candyOrange, true, treatsArt},
    {palette::candyMint.lighter(0.82), palette::candyGreen, false, petsArt},
    {palette::candyLilac.lighter(0.82), palette::candyLilac.lighter(-0.15), false, fortArt},
}};

bool drawCard(const AssetEntry& entry, const std::string& pngPath) {
    const CardDesign& design = kDesigns[std::size_t(std::clamp(pictureNumber(entry.name), 1, 5) - 1)];
    return paintPicture(kCardWidth, kCardHeight, pngPath, [&](cairo_t* cr, const Box& bounds) {
        const Box card = bounds.inset(6);
        dropShadow(cr, card.offset(4, 8), 0.35);
        roundedRect(cr, card, 30, {design.border.lighter(0.2), design.border.lighter(-0.1), 6});
        const Box paper = card.inset(14);
        roundedRect(cr, paper, 20, {design.paper, design.paper.lighter(-0.03), 4});
        // A dotted stitch around the paper.
        roundedRectPath(cr, paper.inset(8), 14);
        const double dash[] = {2, 14};
        cairo_set_dash(cr, dash, 2, 0);
        setColour(cr, design.border.withAlpha(0.7));
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
        // Picture half and text half (the text half stays plain).
        const Box art = design.textOnLeft ? paper.part(0.62, 0.06, 0.36, 0.88) : paper.part(0.02, 0.06, 0.36, 0.88);
        design.art(cr, art);
        // A heart in the outer lower corner of the text half.
        const double tx = design.textOnLeft ? paper.x + 30 : paper.right() - 30;
        heart(cr, Box::centred(tx, paper.bottom() - 30, 30, 26), soft(design.border, 3));
    });
}

// --- The sticker shelf.

bool drawShelf(const AssetEntry& /*entry*/, const std::string& pngPath) {
    return paintPicture(940, 150, pngPath, [](cairo_t* cr, const Box& bounds) {
        const Box shelf = bounds.inset(8, 8);
        roundedRect(cr, shelf, 50, soft(palette::candyLilac, 7, true));
        roundedRect(cr, shelf.inset(60, 14), 36, {palette::white.withAlpha(0.85), palette::candyLilac.lighter(0.7), 4});
        // Cups under the five thumbnail slots (at x 175, 343, 520, 674, 826 of the scene).
        for (double x : {175.0, 343.0, 520.0, 674.0, 826.0}) {
            const double cx = x - (513 - 470);
            ellipse(cr, Box::centred(cx, 80, 124, 100),
                    {palette::candyLilac.lighter(0.55), palette::candyLilac.lighter(0.4), 3});
        }
    });
}

} // namespace

PictureTable cardPictures() {
    PictureTable table = {
        {"card_ipad-background.png", drawCraftBackdrop},
        {"card_iphone_background.png", drawCraftBackdrop},
        {"card_panel.png", drawShelf},
    };
    for (const char* name : {"card_1.png", "card_2.png", "card_3.png", "card_4.png", "card_5.png"}) {
        table.emplace_back(name, drawCard);
    }
    return table;
}

} // namespace assetgen::menu
