/*
 * Turns a pet number, a placement and an outfit into a tree of sprites and skeletons. A constant
 * table supplies the files, bone and accessory positions of each pet; assemble adds the rear
 * skeleton of pet 3 if needed, then body, dress and front skeleton in the order asked for. Goggles
 * and cap become children of the face picture, so they follow the bone without further code. The
 * outfit itself lives in globals, reached through one table of pointers for both reading and
 * writing. Pet numbers start at 1 and are checked in the public methods, not in the helpers.
 */
#include "Classes/DressUpPet.h"

#include "Classes/Globals.h"
#include "Classes/SceneNodes.h"
#include "Classes/SkeletonSprite.h"
#include "engine/scene/Sprite.h"
#include "skeleton/SkeletonAnimation.h"

#include <array>
#include <cstdio>

namespace {

// An accessory on the face picture: points from its lower-left corner, uniform scale, degrees clockwise.
struct Accessory {
    engine::Vec2 position;
    float scale;
    float rotation;
};

// All that differs between the pets apart from their place in a scene. faceBone and the
// expressions are names looked up in the skeleton data, so they must be spelled as they are there.
struct PetFiles {
    const char* json;
    const char* atlas;
    const char* body;
    const char* face;
    const char* faceBone;
    engine::Vec2 faceAnchor;
    Accessory goggles;
    Accessory cap;
    std::array<const char*, DressUpPet::kExpressions> expressions;
};

// The names are not uniform: pet 1 has \"Happy_EB\" where the others have \"Happy_Eb\", and the
// face bone is \"Blt\" for pet 3 and \"fcae\" for pet 4. Tidying them here alone would break the
// lookup.
constexpr std::array<PetFiles, DressUpPet::kPets> kPets = {{
    {"DressUp_Character_1.json", "DressUp_Character_1.atlas", "DressUp_Charecter1_body.png",
     "DressUp_character_1_face.png", "Face", {0.05F, 0.55F}, {{118, 158}, 1.1F, 90}, {{227, 160}, 1.1F, 90},
     {"Happy", "Happy_EB", "Idle", "Idle_Eb"}},
    {"DressUp_Character_2.json", "DressUp_Character_2.atlas", "DressUp_Charecter2_body.png",
     "DressUp_character_2_face.png", "Face", {0.18F, 0.6F}, {{164, 181}, 1.0F, 70}, {{278, 203}, 1.0F, 70},
     {"Happy", "Happy_Eb", "Idle", "Idle_Eb"}},
    {"DressUp_character_3.json", "DressUp_character_3.atlas", "DressUp_Charecter3_body.png",
     "DressUp_character_3_face.png", "Blt", {0.1F, 0.4F}, {{184, 128}, 1.45F, -100}, {{20, 40}, 1.5F, -90},
     {"Happy", "Happy_Eb", "Idle", "Idle_Eb"}},
    {"DressUp_character_4_1.json", "DressUp_character_4_1.atlas", "DressUp_Charecter4_body.png",
     "DressUp_character_4_face.png", "fcae", {0.1F, 0.54F}, {{160, 162}, 1.5F, 80}, {{343, 173}, 1.5F, 90},
     {"Happy", "Happy_Eb", "Idle", "Idle_Eb"}},
}};

constexpr int kPetWithBackHair = 3;
constexpr const char* kBackHairPicture = "DressUp_caHair_Back.png";
constexpr float kBackHairScale = 0.7F;
constexpr float kBackHairRotation = -100;
// Above the 0 of body and dress, so the front skeleton covers both even when it is added before
// them.
constexpr int kSkeletonZOrder = 2;

// The pictures shown for an item not worn, in a scene that builds every item.
constexpr DressUpPet::Outfit kUnwornPictures{1, 2, 1};

const PetFiles& filesOf(int pet) {
    // No range check: a pet outside 1 to 4 would read past the table, so callers check first.
    return kPets[static_cast<std::size_t>(pet - 1)];
}

engine::Sprite* hang(engine::Node* face, const std::string& picture, const Accessory& look, int zOrder) {
    if (face == nullptr) {
        return nullptr;
    }
    // The parent is the face, so position, scale and rotation are relative to that picture and
    // need no design scaling of their own.
    engine::Sprite* sprite = SceneNodes::addSprite(face, picture, look.position, {look.scale, look.scale}, zOrder);
    if (sprite != nullptr) {
        sprite->setRotation(look.rotation);
    }
    return sprite;
}

skeleton::SkeletonAnimation* addSkeleton(engine::Node* parent, const PetFiles& files, int pet,
                                         const DressUpPet::Placement& placement, int zOrder) {
    const engine::Vec2 design = SceneNodes::designScale();
    // Position and size are scaled by the design factors here. The skeleton starts on expression
    // 1, \"Happy_EB\" for pet 1, so it is in motion before a scene picks one.
    auto* skeleton = SceneNodes::addSkeleton(
        parent, files.json, files.atlas, SceneNodes::designPoint(placement.skeleton.x, placement.skeleton.y),
        {placement.skeletonFactor * design.x, placement.skeletonFactor * design.y}, zOrder,
        DressUpPet::expression(pet, DressUpPet::kFirstExpression));
    if (skeleton != nullptr) {
        skeleton->setTimeScale(placement.timeScale);
    }
    return skeleton;
}

SkeletonSprite* addFace(skeleton::SkeletonAnimation* skeleton, const PetFiles& files) {
    SkeletonSprite* face = SkeletonSprite::create(files.face, skeleton);
    if (face != nullptr) {
        face->setName(files.face);
        face->AttachBone(files.faceBone, 0, 0);
        // The anchor is the point of the picture that sits on the bone, as a fraction of its size:
        // for pet 1, 5% from the left and 55% up.
        face->setAnchorPoint(files.faceAnchor);
    }
    return face;
}

// The item picture to build, or none: 0 when it is not built.
int pictureToBuild(int worn, int unworn, DressUpPet::Items items) {
    // An example with the cap, whose unworn picture is 2: worn 3 gives 3 in both modes, worn 0
    // gives 2 with Always and 0 with WornOnly.
    if (worn > 0) {
        return worn;
    }
    return items == DressUpPet::Items::Always ? unworn : 0;
}

engine::Sprite* addItem(engine::Node* parent, int pet, DressUpPet::Category category, int worn, int unworn,
                        DressUpPet::Items items, const Accessory& look, int zOrder) {
    const int picture = pictureToBuild(worn, unworn, items);
    // A null parent means that the face did not load; the item is then left out and its node stays
    // null.
    if (picture == 0 || parent == nullptr) {
        return nullptr;
    }
    engine::Sprite* sprite = hang(parent, DressUpPet::itemPicture(pet, category, picture), look, zOrder);
    if (sprite != nullptr) {
        // With Always an unworn item exists but is hidden, so a scene can later show it by
        // changing texture and visibility alone.
        sprite->setVisible(worn > 0);
    }
    return sprite;
}

// The front skeleton, its face picture and the goggles, then the cap, on that face.
void addFrontSkeleton(DressUpPet::Nodes& nodes, engine::Node* parent, int pet, const DressUpPet::Placement& placement,
                      const DressUpPet::Outfit& outfit, DressUpPet::Items items) {
    const PetFiles& files = filesOf(pet);
    nodes.skeleton = addSkeleton(parent, files, pet, placement, kSkeletonZOrder);
    nodes.face = addFace(nodes.skeleton, files);
    // Goggles first, so that the cap covers them where the two meet.
    nodes.goggles = addItem(nodes.face, pet, DressUpPet::Category::Goggles, outfit.goggles, kUnwornPictures.goggles,
                            items, files.goggles, 0);
    nodes.cap =
        addItem(nodes.face, pet, DressUpPet::Category::Cap, outfit.cap, kUnwornPictures.cap, items, files.cap, 0);
}

// Pointers rather than values, so that storedOutfit and storeOutfit share one mapping from pet to
// globals.
struct OutfitGlobals {
    int* dress;
    int* cap;
    int* goggles;
};

OutfitGlobals globalsOf(int pet) {
    const std::array<OutfitGlobals, DressUpPet::kPets> globals = {{
        {&Char1Dress, &Char1Cap, &Char1Gogal},
        {&Char2Dress, &Char2Cap, &Char2Gogal},
        {&Char3Dress, &Char3Cap, &Char3Gogal},
        {&Char4Dress, &Char4Cap, &Char4Gogal},
    }};
    return globals[static_cast<std::size_t>(pet - 1)];
}

} // namespace

DressUpPet::Nodes DressUpPet::assemble(engine::Node* parent, int pet, const Placement& placement, const Outfit& outfit,
                                       Items items, Order order, const BackHair& backHair) {
    Nodes nodes;
    // Returning the empty nodes makes a wrong pet number look like a pet whose pictures did not
    // load; callers need only the null checks they already have.
    if (parent == nullptr || pet < 1 || pet > kPets) {
        return nodes;
    }
    const PetFiles& files = filesOf(pet);
    if (pet == kPetWithBackHair) {
        // Drawn behind the body: added before it, at the body's z-order.
        nodes.rearSkeleton = addSkeleton(parent, files, pet, placement, 0);
        nodes.rearFace = addFace(nodes.rearSkeleton, files);
        nodes.backHair = hang(nodes.rearFace, kBackHairPicture, {backHair.position, kBackHairScale, kBackHairRotation},
                              backHair.zOrder);
    }
    // Exactly one of the two order tests is true, so the front skeleton is added once.
    if (order == Order::SkeletonsFirst) {
        addFrontSkeleton(nodes, parent, pet, placement, outfit, items);
    }
    const engine::Vec2 design = SceneNodes::designScale();
    const engine::Vec2 pictureScale{placement.pictureScale * design.x, placement.pictureScale * design.y};
    nodes.body = SceneNodes::addSprite(parent, files.body, SceneNodes::designPoint(placement.body.x, placement.body.y),
                                       pictureScale);
    // The dress does not go through addItem: it lies on the parent beside the body, at the body's
    // scale, and not on the face.
    const int dress = pictureToBuild(outfit.dress, kUnwornPictures.dress, items);
    if (dress > 0) {
        nodes.dress = SceneNodes::addSprite(parent, itemPicture(pet, Category::Dress, dress),
                                            SceneNodes::designPoint(placement.dress.x, placement.dress.y), pictureScale);
        if (nodes.dress != nullptr) {
            nodes.dress->setVisible(outfit.dress > 0);
        }
    }
    if (order == Order::BodyFirst) {
        addFrontSkeleton(nodes, parent, pet, placement, outfit, items);
    }
    return nodes;
}

std::string DressUpPet::itemPicture(int pet, Category category, int item) {
    // In the order of Category, whose value is the index; a new category needs a format here. Pet
    // 2, Cap, item 3 gives \"char2_use_cap_3.png\".
    constexpr std::array<const char*, 3> kFormats = {"char%d_use_dress_%d.png", "char%d_use_cap_%d.png",
                                                     "char%d_use_goggles_%d.png"};
    char name[48];
    std::snprintf(name, sizeof name, kFormats[static_cast<std::size_t>(category)], pet, item);
    return name;
}

const char* DressUpPet::expression(int pet, int index) {
    // Another pet number falls back to the row of pet 1, so the result is never null.
    const int row = pet >= 1 && pet <= kPets ? pet : 1;
    // The mask equals modulo only because kExpressions is a power of two: index 5 gives 5 & 3 = 1.
    return filesOf(row).expressions[static_cast<std::size_t>(index & (kExpressions - 1))];
}

const char* DressUpPet::faceBone(int pet) {
    return pet >= 1 && pet <= kPets ? filesOf(pet).faceBone : "";
}

DressUpPet::Outfit DressUpPet::storedOutfit(int pet) {
    if (pet < 1 || pet > kPets) {
        return {};
    }
    const OutfitGlobals globals = globalsOf(pet);
    // A copy: changing the returned outfit leaves the globals as they are until storeOutfit.
    return {*globals.dress, *globals.cap, *globals.goggles};
}

void DressUpPet::storeOutfit(int pet, const Outfit& outfit) {
    if (pet < 1 || pet > kPets) {
        return;
    }
    const OutfitGlobals globals = globalsOf(pet);
    *globals.dress = outfit.dress;
    *globals.cap = outfit.cap;
    *globals.goggles = outfit.goggles;
}
