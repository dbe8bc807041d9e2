/*
 * Builds the character choice from back to front and then waits for one touch. Background, back
 * button, title, chairs, hidden touch pictures and shadows go in first, then the pets in their
 * stored outfits, so the pets are drawn over the furniture. Four one-second timers, one per pet,
 * go through offerExpression, which hands a random expression to the queue. A touch is tested
 * against the back button and then against touch_areas, not against the pets themselves. Choosing
 * writes Selected_Char before the delayed lvlredirect runs, because the dress-up scene reads that
 * global while it is being built.
 */
#include "Classes/Charecter_Selection.h"

#include "Classes/ButtonMotion.h"
#include "Classes/DesignScale.h"
#include "Classes/ExpressionQueue.h"
#include "Classes/Globals.h"
#include "Classes/Navigation.h"
#include "Classes/QelMultiLanguageString.h"
#include "Classes/SceneNodes.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "skeleton/SkeletonAnimation.h"

#include <cstdio>

namespace {

constexpr engine::Color3B kTitleColour{255, 0, 0};
constexpr float kTitleFontSize = 48;
constexpr float kTitleWidth = 550;

// A place in design units. A mirrored spot gets a negative x scale, so one picture serves for both
// directions.
struct Spot {
    float x;
    float y;
    bool mirrored;
};

// Listed in drawing order, not in pet order: the second chair (629, 247) belongs under pet 3 at x
// 615 and the third (407, 114) under pet 2 at x 417. The two upper chairs come first, so the lower
// ones cover them where they overlap.
constexpr std::array<Spot, 4> kChairs = {{{184, 250, false}, {629, 247, false}, {407, 114, true}, {890, 114, true}}};
// Row pet - 1 holds the area of that pet, as in kShadows and kPetPlacements. A row moved here
// without its partners would make a tap on one pet choose another.
constexpr std::array<Spot, DressUpPet::kPets> kTouchAreas = {
    {{177, 336, false}, {408, 200, true}, {675, 377, true}, {863, 209, false}}};
constexpr std::array<Spot, DressUpPet::kPets> kShadows = {
    {{161, 351, false}, {397, 199, true}, {632, 362, true}, {893, 214, false}}};

// Each row reads: body, dress, picture scale, skeleton factor, skeleton position, time scale. Pet
// 1 thus has its body at (169, 266), its dress at (181, 261), pictures at 0.7 and its skeleton at
// 0.6 standing on (164, 190).
constexpr std::array<DressUpPet::Placement, DressUpPet::kPets> kPetPlacements = {{
    {{169, 266}, {181, 261}, 0.7F, 0.6F, {164, 190}, 1.0F},
    {{417, 128}, {396, 115}, 0.55F, 0.55F, {398, 58}, 1.0F},
    {{615, 352}, {647, 340}, 0.5F, 0.4F, {656, 169}, 1.0F},
    {{922, 146}, {883, 146}, 0.6F, 0.45F, {933, 44}, 1.0F},
}};
// Handed to assemble for each pet, but used there for pet 3 alone.
constexpr DressUpPet::BackHair kBackHair{{227, 310}, 0};

// The format must hold exactly one integer field. Longer names are cut at 47 characters; the
// longest one used here, for the touch areas, has 33.
std::string numbered(const char* format, int n) {
    char name[48];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

// Position and scale are both converted from design units here, so callers pass raw table rows.
// The result may be null, which buildFurniture checks before hiding a touch area.
engine::Sprite* addAt(engine::Node* parent, const std::string& picture, const Spot& spot) {
    const engine::Vec2 scale = SceneNodes::designScale();
    return SceneNodes::addSprite(parent, picture, SceneNodes::designPoint(spot.x, spot.y),
                                 {spot.mirrored ? -scale.x : scale.x, scale.y});
}

void play(const char* sound) {
    engine::AudioEngine::getInstance().playEffect(sound);
}

} // namespace

bool Charecter_Selection::buildContent() {
    // Furniture before pets: with equal z-orders the later child is drawn on top.
    buildFurniture();
    buildPets();
    schedule(&Charecter_Selection::randomEXPChar1, kExpressionInterval);
    schedule(&Charecter_Selection::randomEXPChar2, kExpressionInterval);
    schedule(&Charecter_Selection::randomEXPChar3, kExpressionInterval);
    schedule(&Charecter_Selection::randomEXPChar4, kExpressionInterval);
    scheduleOnce(&Charecter_Selection::StartingSound, kStartingSoundDelay);
    return true;
}

void Charecter_Selection::buildFurniture() {
    const engine::Vec2 scale = SceneNodes::designScale();
    const float mean = designScaleMean();
    SceneNodes::addSprite(this, isIphone5 ? "DressUp_iphone_background.png" : "DressUp_ipad_background.png",
                          {My_ScreenSize.width / 2, My_ScreenSize.height / 2}, isIphone5 ? engine::Vec2{1, 1} : scale);
    // The margin moves the button further left on phones. Its scale is the mean factor on both
    // axes, so the round trip of the heartbeat between mean + 0.1 and mean does not distort it.
    back_button = SceneNodes::addSprite(this, "back.png", {66 * scale.x - static_cast<float>(I5_Width), 708 * scale.y},
                                        {mean, mean});
    SceneNodes::run(back_button, ButtonMotion::heartbeat(1, mean + 0.1F, mean, 2));

    title = engine::Label::createWithTTF(QelMultiLanguageString("Choose Your Character"), "GROBOLD", kTitleFontSize,
                                         {kTitleWidth, 0}, engine::TextHAlignment::Center);
    if (title != nullptr) {
        // The node name stays the English phrase, whatever text the language lookup returns for
        // the label.
        title->setName("Choose Your Character");
        title->setPosition(SceneNodes::designPoint(428, 665));
        title->setScale(scale.x, scale.y);
        title->setColor(kTitleColour);
        addChild(title, 0);
    }
    for (const Spot& chair : kChairs) {
        addAt(this, "DressUp_Sele_chair.png", chair);
    }
    for (int pet = 1; pet <= DressUpPet::kPets; ++pet) {
        const auto i = static_cast<std::size_t>(pet - 1);
        touch_areas[i] = addAt(this, numbered("Lvl_selection_dmy_character_%d.png", pet), kTouchAreas[i]);
        if (touch_areas[i] != nullptr) {
            // Hidden from view only: the node keeps its place and size, which touchBegan tests and
            // choosePet uses for the burst.
            touch_areas[i]->setVisible(false);
        }
    }
    for (int pet = 1; pet <= DressUpPet::kPets; ++pet) {
        addAt(this, numbered("DressUp_Selc_char_%d_shadow.png", pet), kShadows[static_cast<std::size_t>(pet - 1)]);
    }
}

void Charecter_Selection::buildPets() {
    for (int pet = 1; pet <= DressUpPet::kPets; ++pet) {
        const auto i = static_cast<std::size_t>(pet - 1);
        // WornOnly leaves out sprites for items not worn, since nothing can be changed in this
        // scene.
        pets[i] = DressUpPet::assemble(this, pet, kPetPlacements[i], DressUpPet::storedOutfit(pet),
                                       DressUpPet::Items::WornOnly, DressUpPet::Order::BodyFirst, kBackHair);
    }
}

const DressUpPet::Nodes& Charecter_Selection::getPet(int pet) const {
    // Static, so that the returned reference stays valid after the call; all its pointers are
    // null.
    static const DressUpPet::Nodes kNone;
    return pet >= 1 && pet <= DressUpPet::kPets ? pets[static_cast<std::size_t>(pet - 1)] : kNone;
}

const engine::Sprite* Charecter_Selection::getTouchArea(int pet) const {
    return pet >= 1 && pet <= DressUpPet::kPets ? touch_areas[static_cast<std::size_t>(pet - 1)] : nullptr;
}

void Charecter_Selection::StartingSound(float /*dt*/) {
    play("CHOOSE YOUR FAVORITE CHARACTER.mp3");
}

// A scheduled routine receives nothing but the elapsed time, so each pet needs a routine of its
// own to carry its number.
void Charecter_Selection::randomEXPChar1(float /*dt*/) {
    offerExpression(1);
}

void Charecter_Selection::randomEXPChar2(float /*dt*/) {
    offerExpression(2);
}

void Charecter_Selection::randomEXPChar3(float /*dt*/) {
    offerExpression(3);
}

void Charecter_Selection::randomEXPChar4(float /*dt*/) {
    offerExpression(4);
}

void Charecter_Selection::offerExpression(int pet) {
    // Drawn every second whether or not it is queued, so a replay's random sequence stays the same.
    const char* animation = DressUpPet::expression(pet, static_cast<int>(engine::random32() & 3));
    // Pets 1, 2 and 4 have no rear instance, so their rearSkeleton is null when it is offered
    // below.
    const DressUpPet::Nodes& nodes = getPet(pet);
    // The two instances of pet 3 are always offered the same, so they queue alike and stay in step.
    ExpressionQueue::offer(nodes.rearSkeleton, animation);
    ExpressionQueue::offer(nodes.skeleton, animation);
}

void Charecter_Selection::lvlredirect(float /*dt*/) {
    Navigation::follow(SceneId::Charecter_Selection, Trigger::PetChosen, this);
}

void Charecter_Selection::touchBegan(engine::Vec2 point) {
    if (SceneNodes::contains(back_button, point)) {
        pressBack();
        return;
    }
    // The first match wins: where two areas overlap, the lower pet number is chosen.
    for (int pet = 1; pet <= DressUpPet::kPets; ++pet) {
        if (SceneNodes::contains(touch_areas[static_cast<std::size_t>(pet - 1)], point)) {
            choosePet(pet);
            return;
        }
    }
}

void Charecter_Selection::pressBack() {
    // Silence first, then the click; the other way round the click would be cut off as well.
    engine::AudioEngine::getInstance().stopAllEffects();
    holdBackKeyForSceneChange();
    play("Other button.mp3");
    Navigation::follow(SceneId::Charecter_Selection, Trigger::BackButton, this);
}

void Charecter_Selection::choosePet(int pet) {
    play("particle 1.mp3");
    // The lock comes before the 0.5 s wait for lvlredirect, the span in which a second choice
    // could otherwise overwrite the first.
    lockForSceneChange();
    Selected_Char = pet;
    scheduleOnce(&Charecter_Selection::lvlredirect, kRedirectDelay);
    // The burst is decoration: if its file does not load, the choice still goes through.
    if (auto* burst = engine::ParticleSystem::create("ToolCompleteParticle1.plist")) {
        burst->setPosition(touch_areas[static_cast<std::size_t>(pet - 1)]->getPosition());
        addChild(burst, 0);
    }
}
