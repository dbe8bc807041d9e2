// The dress-up scene's own pictures: the Done button, the carpet the pet stands on, the three
// category buttons (off and on, one size each so they swap in place), the panel behind the
// thumbnails with its three slots, and the item thumbnails (the cap thumbnails are the same for
// every pet; dresses and goggles carry the pet's colour).
#include "tools/assetgen/pictures/play/OutfitArt.h"
#include "tools/assetgen/pictures/play/PlayArt.h"
#include "tools/assetgen/pictures/play/PlayPictureTables.h"

#include "tools/assetgen/art/Icons.h"
#include "tools/assetgen/art/Shapes.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace assetgen {

namespace {

bool drawDoneButton(const AssetEntry&, const std::string& path) {
    return paintPicture(path, 110, 110,
                        [](cairo_t* cr, const Box& box) { roundButton(cr, box, palette::candyGreen, Icon::Tick); });
}

// A round rug seen at a slant, with a ring of hearts; deep enough that the tall bunny, whose feet
// stand higher than the other pets', still stands on its far part.
bool drawCarpet(const AssetEntry&, const std::string& path) {
    return paintPicture(path, 580, 280, [](cairo_t* cr, const Box& box) {
        const Box rug = box.inset(8);
        dropShadow(cr, rug.offset(0, 8), 0.3);
        ellipse(cr, rug, soft(palette::carpetRose, 7));
        ellipse(cr, rug.inset(rug.w * 0.05, rug.h * 0.12),
                {palette::candyPink.lighter(0.35), palette::candyPink, 5, palette::outline, false});
        ellipse(cr, rug.inset(rug.w * 0.2, rug.h * 0.3), soft(palette::carpetRose.lighter(0.15), 4));
        for (int i = 0; i < 8; ++i) {
            const double angle = 2 * 3.14159265358979323846 * (i + 0.5) / 8;
            heart(cr,
                  Box::centred(rug.cx() + std::cos(angle) * rug.w * 0.37, rug.cy() + std::sin(angle) * rug.h * 0.32, 28,
                               24),
                  soft(palette::white, 3));
        }
    });
}

enum class Category { Dress, Cap, Goggles };

void drawCategoryItem(cairo_t* cr, Category category, const Box& tile) {
    switch (category) {
    case Category::Dress:
        drawDress(cr, 1, tile.part(0.22, 0.14, 0.56, 0.72));
        break;
    case Category::Cap:
        drawCap(cr, 1, tile.part(0.16, 0.06, 0.68, 0.82));
        break;
    case Category::Goggles:
        drawGoggles(cr, 3, tile.part(0.08, 0.3, 0.84, 0.4));
        break;
    }
}

// A category button: a rounded tile with its item; "on" glows bright, "off" is calm and dim.
void drawCategoryButton(cairo_t* cr, const Box& box, Category category, bool on) {
    const Box tile = box.inset(10);
    if (on) {
        drawHalo(cr, box, palette::lampGlow);
    }
    dropShadow(cr, tile.offset(0, 6), 0.3);
    roundedRect(cr, tile, tile.w * 0.24,
                on ? Style{palette::candyYellow.lighter(0.3), palette::candyOrange, 7, palette::outline, true}
                   : Style{palette::dusk.lighter(0.25), palette::nightPurple, 6, palette::outline, true});
    cairo_push_group(cr);
    drawCategoryItem(cr, category, tile);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, on ? 1.0 : 0.6);
    if (on) {
        drawTwinkle(cr, tile.right() - 14, tile.y + 16, 12, palette::white);
    }
}

bool drawCategoryPicture(const AssetEntry& entry, const std::string& path) {
    const std::string& name = entry.name;
    const Category category = name.find("dress") != std::string::npos ? Category::Dress
                              : name.find("cap") != std::string::npos ? Category::Cap
                                                                      : Category::Goggles;
    const bool on = name.find("_on") != std::string::npos;
    return paintPicture(path, 140, 140,
                        [&](cairo_t* cr, const Box& box) { drawCategoryButton(cr, box, category, on); });
}

// The panel holds the three thumbnail slots; its centre and the slots' centres are the scene's.
constexpr int kPanelWidth = 200;
constexpr int kPanelHeight = 510;

bool drawPanel(const AssetEntry&, const std::string& path) {
    return paintPicture(path, kPanelWidth, kPanelHeight, [](cairo_t* cr, const Box& box) {
        const Box frame = box.inset(6);
        roundedRect(cr, frame, 40, soft(palette::woodLight, 7, true));
        roundedRect(cr, frame.inset(14), 30,
                    {palette::candyLilac.lighter(0.4), palette::candyLilac, 5, palette::outline, false});
        // Slot centres in design units: panel (249, 380), slots (246, 551), (246, 392), (246, 231).
        for (const double slotY : {551.0, 392.0, 231.0}) {
            const double y = box.cy() - (slotY - 380);
            const double x = box.cx() - 3;
            ellipse(cr, Box::centred(x, y, 148, 148),
                    {palette::white.withAlpha(0.8), palette::candyLilac.lighter(0.6), 4,
                     palette::outline.withAlpha(0.5), false});
        }
        for (const double y : {frame.y + 6, frame.bottom() - 6}) {
            star(cr, box.cx(), y, 16, soft(palette::candyYellow, 4, true));
        }
    });
}

// A thumbnail: a round card with the item; "char<n>_thum_<kind>_<k>.png".
bool drawThumbnail(const AssetEntry& entry, const std::string& path) {
    const std::string& name = entry.name;
    const int pet = std::clamp(numberInName(name, 0, 1), 1, 4);
    const int item = std::clamp(numberInName(name, 1, 1), 1, 3);
    const bool cap = name.find("_cap_") != std::string::npos;
    const bool dress = name.find("_dress_") != std::string::npos;
    return paintPicture(path, 140, 140, [&](cairo_t* cr, const Box& box) {
        const Box card = box.inset(8);
        const Rgb tint = cap ? palette::candySky.lighter(0.55) : petLook(pet).accent.lighter(0.6);
        ellipse(cr, card, {palette::white, tint, 6, palette::outline, true});
        if (dress) {
            drawDress(cr, item, card.part(0.22, 0.14, 0.56, 0.74));
        } else if (cap) {
            drawCap(cr, item, card.part(0.14, 0.06, 0.72, 0.84));
        } else {
            drawGoggles(cr, item, card.part(0.06, 0.3, 0.88, 0.4));
        }
    });
}

} // namespace

PictureTable dressUpPictures() {
    PictureTable table = {
        {"stting_Done.png", drawDoneButton},
        {"DressUp_carpet.png", drawCarpet},
        {"DressUp_panel.png", drawPanel},
    };
    for (const char* name : {"DressUp_dress_off.png", "DressUp_dress_on.png", "DressUp_cap_off.png",
                             "DressUp_cap_on.png", "DressUp_goggle_off.png", "DressUp_goggle_on.png"}) {
        table.emplace_back(name, drawCategoryPicture);
    }
    for (int item = 1; item <= 3; ++item) {
        table.emplace_back("char1_thum_cap_" + std::to_string(item) + ".png", drawThumbnail);
        for (int pet = 1; pet <= 4; ++pet) {
            for (const char* kind : {"dress", "goggles"}) {
                table.emplace_back("char" + std::to_string(pet) + "_thum_" + kind + "_" + std::to_string(item) + ".png",
                                   drawThumbnail);
            }
        }
    }
    return table;
}

} // namespace assetgen
