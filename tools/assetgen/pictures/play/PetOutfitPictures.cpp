// The dressed-up pets' pictures: the body and face pictures (drawn by the pet rig of the art
// kit, so they meet the dress-up skeletons), the dresses, caps and goggles they wear, and pet 3's
// back hair.
//
// The game places each worn item by fixed numbers: a dress at its own point beside the body, the
// cap and goggles at a point, scale and rotation on the face picture, the back hair likewise on
// pet 3's rear face picture. Each item is drawn so that, placed by those numbers, it lands on
// the body or the head: the drawing is mapped back through the item's placement into its own
// picture. All pictures of one pet and kind share one size, since the game swaps them in place.
#include "tools/assetgen/pictures/play/OutfitArt.h"
#include "tools/assetgen/pictures/play/PlayArt.h"
#include "tools/assetgen/pictures/play/PlayPictureTables.h"

#include "tools/assetgen/art/PetRig.h"
#include "tools/assetgen/art/Shapes.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace assetgen {

namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;

// How the game hangs an item on the face picture: position (face pixels, y up, from the lower-left
// corner), uniform scale and clockwise rotation in degrees.
struct Placement {
    double x;
    double y;
    double scale;
    double rotation;
};

struct PetItems {
    Placement goggles;
    Placement cap;
    // The dress sprite's point minus the body sprite's point, in body picture pixels (y up).
    double dressOffsetX;
    double dressOffsetY;
};

// From the dress-up scene's layout: dress point minus body point, divided by the body scale.
constexpr PetItems kPetItems[4] = {
    {{118, 158, 1.1, 90}, {227, 160, 1.1, 90}, (599 - 577) / 1.2, (146 - 155) / 1.2},
    {{164, 181, 1.0, 70}, {278, 203, 1.0, 70}, (587 - 635) / 1.2, (125 - 152) / 1.2},
    {{184, 128, 1.45, -100}, {20, 40, 1.5, -90}, (648 - 579) / 1.0, (335 - 355) / 1.0},
    {{160, 162, 1.5, 80}, {343, 173, 1.5, 90}, (582 - 646) / 1.0, (166 - 169) / 1.0},
};

// Pet 3's back hair hangs on its rear face picture (the dress-up scene's placement).
constexpr Placement kBackHair{232, 346, 0.7, -100};

int petOf(const AssetEntry& entry) {
    return std::clamp(numberInName(entry.name, 0, 1), 1, 4);
}

// A box in the head's own frame: origin between the eyes, x to the head's right, y down, in
// face picture pixels.
struct HeadBox {
    Box box;
};

// Maps drawing in the head's frame into a picture placed on the face picture by `placement`:
// the picture's centre is its anchor. Also gives the picture size that holds `content`.
class HeadFrameMapping {
public:
    HeadFrameMapping(const PetRig& rig, const Placement& placement, const HeadBox& content)
        : turn_((rig.faceBoneRotation - placement.rotation) * kRadiansPerDegree), scale_(placement.scale) {
        // The head's centre relative to the placement point, turned into the picture's frame (y up).
        const double dx = rig.faceHeadCentre.x - placement.x;
        const double dy = rig.faceHeadCentre.y - placement.y;
        const double r = placement.rotation * kRadiansPerDegree;
        offsetX_ = (dx * std::cos(r) - dy * std::sin(r)) / scale_;
        offsetY_ = -(dx * std::sin(r) + dy * std::cos(r)) / scale_; // y down from here on
        double reachX = 0;
        double reachY = 0;
        for (const double cx : {content.box.x, content.box.right()}) {
            for (const double cy : {content.box.y, content.box.bottom()}) {
                const double x = offsetX_ + (cx * std::cos(turn_) - cy * std::sin(turn_)) / scale_;
                const double y = offsetY_ + (cx * std::sin(turn_) + cy * std::cos(turn_)) / scale_;
                reachX = std::max(reachX, std::abs(x));
                reachY = std::max(reachY, std::abs(y));
            }
        }
        width_ = 2 * static_cast<int>(std::ceil(reachX)) + 4;
        height_ = 2 * static_cast<int>(std::ceil(reachY)) + 4;
    }

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }

    // From here on, draw in the head's frame.
    void apply(cairo_t* cr) const {
        cairo_translate(cr, width_ / 2.0 + offsetX_, height_ / 2.0 + offsetY_);
        cairo_rotate(cr, turn_);
        cairo_scale(cr, 1 / scale_, 1 / scale_);
    }

private:
    double turn_;
    double scale_;
    double offsetX_ = 0;
    double offsetY_ = 0;
    int width_ = 0;
    int height_ = 0;
};

// The cap's box in the head's frame: its band across the upper head, the crown of the cap above.
HeadBox capBox(const PetRig& rig) {
    const double width = rig.headWidth * 0.8;
    const double height = width * 0.8;
    const double band = -rig.headHeight * 0.3;
    return {{-width / 2, band - height * 0.7, width, height}};
}

// The goggles' box: its lenses on the eyes (drawPetEyes puts them 0.21 head widths apart from the
// middle, at the head's mid-height).
HeadBox gogglesBox(const PetRig& rig) {
    const double width = rig.headWidth;
    const double height = rig.headWidth * 0.42;
    return {{-width / 2, -height / 2, width, height}};
}

// Pet 3's ponytail: from behind the top of its head, down past its right shoulder.
HeadBox backHairBox(const PetRig& rig) {
    return {{rig.headWidth * 0.15, -rig.headHeight * 0.45, rig.headWidth * 0.75, rig.headHeight * 1.7}};
}

bool drawCapPicture(const AssetEntry& entry, const std::string& path) {
    const int pet = petOf(entry);
    const int item = std::clamp(numberInName(entry.name, 1, 1), 1, 3);
    const PetRig& rig = petRig(pet);
    const HeadBox box = capBox(rig);
    const HeadFrameMapping mapping(rig, kPetItems[pet - 1].cap, box);
    return paintPicture(path, mapping.width(), mapping.height(), [&](cairo_t* cr, const Box&) {
        mapping.apply(cr);
        drawCap(cr, item, box.box);
    });
}

bool drawGogglesPicture(const AssetEntry& entry, const std::string& path) {
    const int pet = petOf(entry);
    const int item = std::clamp(numberInName(entry.name, 1, 1), 1, 3);
    const PetRig& rig = petRig(pet);
    const HeadBox box = gogglesBox(rig);
    const HeadFrameMapping mapping(rig, kPetItems[pet - 1].goggles, box);
    return paintPicture(path, mapping.width(), mapping.height(), [&](cairo_t* cr, const Box&) {
        mapping.apply(cr);
        drawGoggles(cr, item, box.box);
    });
}

void drawPonytail(cairo_t* cr, const Box& b) {
    const Rgb hair = palette::candyLilac.lighter(-0.25);
    const double line = outlineFor(b.w);
    smoothClosedPath(cr, {{b.x + b.w * 0.1, b.y + b.h * 0.05},
                          {b.x + b.w * 0.7, b.y},
                          {b.right(), b.y + b.h * 0.3},
                          {b.x + b.w * 0.85, b.y + b.h * 0.65},
                          {b.x + b.w * 0.95, b.bottom() - b.h * 0.04},
                          {b.x + b.w * 0.5, b.bottom() - b.h * 0.12},
                          {b.x + b.w * 0.45, b.y + b.h * 0.6},
                          {b.x + b.w * 0.25, b.y + b.h * 0.3}});
    paintPath(cr, b, {hair.lighter(0.25), hair.lighter(-0.1), line, palette::outline, true});
    strokeCurve(
        cr,
        {{b.x + b.w * 0.5, b.y + b.h * 0.1}, {b.x + b.w * 0.75, b.y + b.h * 0.4}, {b.x + b.w * 0.7, b.y + b.h * 0.8}},
        line * 0.6, hair.lighter(-0.3));
    // A bow where the ponytail is tied.
    heart(cr, Box::centred(b.x + b.w * 0.7, b.y + b.h * 0.32, b.w * 0.4, b.w * 0.3),
          soft(palette::candyYellow, line * 0.8, true));
}

bool drawBackHairPicture(const AssetEntry&, const std::string& path) {
    const PetRig& rig = petRig(3);
    const HeadBox box = backHairBox(rig);
    const HeadFrameMapping mapping(rig, kBackHair, box);
    return paintPicture(path, mapping.width(), mapping.height(), [&](cairo_t* cr, const Box&) {
        mapping.apply(cr);
        drawPonytail(cr, box.box);
    });
}

// A dress: the body picture's size plus room for the dress's offset, so that at its own point it
// covers the torso that drawPetBody draws across the whole body picture.
bool drawDressPicture(const AssetEntry& entry, const std::string& path) {
    const int pet = petOf(entry);
    const int item = std::clamp(numberInName(entry.name, 1, 1), 1, 3);
    const PetItems& items = kPetItems[pet - 1];
    const double marginX = std::ceil(std::abs(items.dressOffsetX));
    const double marginY = std::ceil(std::abs(items.dressOffsetY));
    const int bodyWidth = bodyPictureWidth(pet);
    const int bodyHeight = bodyPictureHeight(pet);
    return paintPicture(
        path, bodyWidth + 2 * int(marginX), bodyHeight + 2 * int(marginY), [&](cairo_t* cr, const Box&) {
            // The body picture's frame, seen from the dress picture.
            cairo_translate(cr, marginX - items.dressOffsetX, marginY + items.dressOffsetY);
            const Box torso = torsoBox(pet).part(0.08, 0.02, 0.84, 0.86);
            drawDress(cr, item, {torso.x - torso.w * 0.03, torso.y + torso.h * 0.09, torso.w * 1.06, torso.h * 0.84});
        });
}

bool drawBodyPicture(const AssetEntry& entry, const std::string& path) {
    const int pet = petOf(entry);
    return paintPicture(path, bodyPictureWidth(pet), bodyPictureHeight(pet),
                        [pet](cairo_t* cr, const Box&) { drawDressUpBodyPicture(cr, pet); });
}

bool drawFacePicture(const AssetEntry& entry, const std::string& path) {
    const int pet = petOf(entry);
    const PetRig& rig = petRig(pet);
    return paintPicture(path, rig.facePictureWidth, rig.facePictureHeight,
                        [pet](cairo_t* cr, const Box&) { drawDressUpFacePicture(cr, pet); });
}

} // namespace

PictureTable petOutfitPictures() {
    PictureTable table = {{"DressUp_caHair_Back.png", drawBackHairPicture}};
    for (int pet = 1; pet <= 4; ++pet) {
        const std::string n = std::to_string(pet);
        table.emplace_back("DressUp_Charecter" + n + "_body.png", drawBodyPicture);
        table.emplace_back("DressUp_character_" + n + "_face.png", drawFacePicture);
        for (int item = 1; item <= 3; ++item) {
            const std::string k = std::to_string(item);
            table.emplace_back("char" + n + "_use_dress_" + k + ".png", drawDressPicture);
            table.emplace_back("char" + n + "_use_cap_" + k + ".png", drawCapPicture);
            table.emplace_back("char" + n + "_use_goggles_" + k + ".png", drawGogglesPicture);
        }
    }
    return table;
}

} // namespace assetgen
