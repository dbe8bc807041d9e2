// The character selection's own pictures: the back button, the plush armchair each pet sits on,
// a soft glow behind each pet in its own colour, and the invisible tap areas, whose sizes cover
// each pet as the scene places it (body, skeleton and face together).
#include "tools/assetgen/pictures/play/PlayArt.h"
#include "tools/assetgen/pictures/play/PlayPictureTables.h"

#include "tools/assetgen/art/Icons.h"
#include "tools/assetgen/art/Shapes.h"

#include <algorithm>

namespace assetgen {

namespace {

bool drawBackButton(const AssetEntry&, const std::string& path) {
    return paintPicture(path, 110, 110,
                        [](cairo_t* cr, const Box& box) { roundButton(cr, box, palette::candySky, Icon::ArrowLeft); });
}

// A plush armchair: a tall rounded back with buttons, two round arms, a cushion and little feet.
bool drawArmchair(const AssetEntry&, const std::string& path) {
    return paintPicture(path, 250, 230, [](cairo_t* cr, const Box& box) {
        const Box b = box.inset(5);
        const double line = 6;
        const Rgb velvet = palette::candyLilac.lighter(-0.1);
        for (const double fx : {0.14, 0.76}) {
            roundedRect(cr, b.part(fx, 0.86, 0.1, 0.14), 5, soft(palette::woodDark, line));
        }
        roundedRect(cr, b.part(0.1, 0.0, 0.8, 0.72), b.w * 0.2, soft(velvet, line, true));
        for (int i = 0; i < 3; ++i) {
            ellipse(cr, Box::centred(b.x + b.w * (0.32 + 0.18 * i), b.y + b.h * 0.22, 14, 14),
                    soft(palette::candyYellow, 3));
        }
        roundedRect(cr, b.part(0.12, 0.56, 0.76, 0.3), b.h * 0.1, soft(velvet.lighter(0.15), line, true));
        for (const double fx : {0.0, 0.8}) {
            roundedRect(cr, b.part(fx, 0.36, 0.2, 0.54), b.w * 0.1, soft(velvet.lighter(-0.05), line, true));
        }
        roundedRect(cr, b.part(0.06, 0.8, 0.88, 0.1), 8, soft(palette::candyPink, line));
    });
}

// Per pet: the tap area's size (it covers the pet as the scene places it).
struct TapArea {
    int width;
    int height;
};

constexpr TapArea kTapAreas[4] = {{200, 290}, {210, 240}, {190, 330}, {230, 280}};

const TapArea& tapAreaOf(const AssetEntry& entry) {
    const int pet = std::clamp(numberInName(entry.name, 0, 1), 1, 4);
    return kTapAreas[pet - 1];
}

// Never shown: only the size matters.
bool drawTapArea(const AssetEntry& entry, const std::string& path) {
    const TapArea& area = tapAreaOf(entry);
    return paintPicture(path, area.width, area.height, [](cairo_t*, const Box&) {});
}

// A soft spotlight halo in the pet's own colour, a little larger than its tap area.
bool drawPetGlow(const AssetEntry& entry, const std::string& path) {
    const int pet = std::clamp(numberInName(entry.name, 0, 1), 1, 4);
    const TapArea& area = kTapAreas[pet - 1];
    return paintPicture(path, area.width + 40, area.height + 20, [pet](cairo_t* cr, const Box& box) {
        drawHalo(cr, box, petLook(pet).accent.lighter(0.35));
        drawSparkles(cr, box.inset(box.w * 0.1, box.h * 0.1), 6, 9, palette::lampGlow, 70 + unsigned(pet));
    });
}

} // namespace

PictureTable characterSelectionPictures() {
    PictureTable table = {
        {"back.png", drawBackButton},
        {"DressUp_Sele_chair.png", drawArmchair},
    };
    for (const char* name : {"Lvl_selection_dmy_character_1.png", "Lvl_selection_dmy_character_2.png",
                             "Lvl_selection_dmy_character_3.png", "Lvl_selection_dmy_character_4.png"}) {
        table.emplace_back(name, drawTapArea);
    }
    for (const char* name : {"DressUp_Selc_char_1_shadow.png", "DressUp_Selc_char_2_shadow.png",
                             "DressUp_Selc_char_3_shadow.png", "DressUp_Selc_char_4_shadow.png"}) {
        table.emplace_back(name, drawPetGlow);
    }
    return table;
}

} // namespace assetgen
