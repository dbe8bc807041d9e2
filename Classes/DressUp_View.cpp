/*
 * Runs the dressing of the pet in Selected_Char. After building, First_ComeAction brings in the
 * tabs and the panel, SelectedItemCome shows the thumbnails of the current category, and
 * ManageMultitoouch then clears the busy lock. A tab tap hides all thumbnails and goes through
 * SelectedItemCome again; a thumbnail tap either takes the item off or sends a carrier sprite
 * flying to the pet, and finishItem shows the worn sprite on landing. The outfit is kept in
 * members and reaches the globals only through SetClothman, on the way out. PhaseComplate polls
 * until each category has been tried, and pressDone swaps the dressing controls for home and
 * share.
 */
#include "Classes/DressUp_View.h"

#include "Classes/ButtonMotion.h"
#include "Classes/DesignScale.h"
#include "Classes/Globals.h"
#include "Classes/MyEffect.h"
#include "Classes/Navigation.h"
#include "Classes/ParticleSetup.h"
#include "Classes/SceneNodes.h"
#include "Classes/SceneScreenshot.h"
#include "Classes/SettingPanel.h"
#include "Classes/SoundAction.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Ease.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "skeleton/SkeletonAnimation.h"

#include <cstdio>

namespace {

constexpr const char* kClick = "Other button.mp3";
constexpr const char* kSelect = "main pannel tool selection.mp3";
constexpr const char* kPop = "Tool Pop up.mp3";
constexpr float kPopSeconds = 0.2F;
// One pop for each of the three tabs, and again for each of the three thumbnails.
constexpr unsigned kPops = 3;
// The entry is timed as a chain: the tabs start at 0.2, 0.4 and 0.6 s and fly for 0.2 s, so the
// last lands at 0.8 s, when the panel starts to grow; it is done at 0.9 s and the thumbnails
// follow at 1.0 s. Changing one of these constants means checking the others.
constexpr float kTabStagger = 0.2F;
constexpr float kTabFlight = 0.2F;
constexpr float kPanelDelay = 0.8F;
constexpr float kPanelGrow = 0.1F;
constexpr float kSelectedItemDelay = 1.0F;
constexpr float kReopenDelay = 0.1F;
constexpr float kThumbnailStagger = 0.2F;
constexpr float kThumbnailGrow = 0.1F;
constexpr float kJellyStep = 0.1F;
constexpr float kExpressionInterval = 1.0F;
constexpr int kButtonZOrder = 100;
constexpr int kParticleZOrder = 100;
constexpr int kPanelZOrder = 1000;
constexpr float kThumbnailX = 83;
constexpr float kSlotX = 246;

// What each category shows and says, in the order dress, cap, goggles.
struct CategoryLook {
    // The part of the thumbnail file name that tells the category.
    const char* kind;
    const char* tabOff;
    const char* tabOn;
    float tabY;       // where the tab stands, before the panel drop
    float thumbnailY; // where its thumbnails wait, before the panel drop
    const char* sparkle;
};

// Indexed by the value of Category, like the other three-entry tables below; their order must stay
// the same.
constexpr std::array<CategoryLook, DressUp_View::kCategories> kLooks = {{
    {"dress", "DressUp_dress_off.png", "DressUp_dress_on.png", 628, 642, "1. sparkle.mp3"},
    {"cap", "DressUp_cap_off.png", "DressUp_cap_on.png", 458, 466, "2. sparkle.mp3"},
    {"goggles", "DressUp_goggle_off.png", "DressUp_goggle_on.png", 290, 297, "3. sparkle.mp3"},
}};
// The resting heights of items 1 to 3 from top to bottom, before the panel drop.
constexpr std::array<float, DressUp_View::kItems> kSlotY = {631, 472, 311};

// cap and goggles are only where a flying item lands and sparkles. The worn sprites hang on the
// face picture and take their place from the DressUpPet table, so the two must be adjusted
// together.
struct PetLayout {
    DressUpPet::Placement placement;
    engine::Vec2 cap;
    engine::Vec2 goggles;
};

constexpr std::array<PetLayout, DressUpPet::kPets> kPetLayouts = {{
    {{{577, 155}, {599, 146}, 1.2F, 1.0F, {582, 37}, 0.5F}, {598, 456}, {633, 338}},
    {{{635, 152}, {587, 125}, 1.2F, 1.0F, {569, 39}, 0.5F}, {566, 420}, {538, 290}},
    {{{579, 355}, {648, 335}, 1.0F, 0.7F, {663, 45}, 0.5F}, {630, 660}, {676, 534}},
    {{{646, 169}, {582, 166}, 1.0F, 0.7F, {671, 9}, 1.0F}, {557, 471}, {542, 339}},
}};
// The -1 puts the back hair behind the rear face picture it hangs on; the selection scene uses 0.
constexpr DressUpPet::BackHair kBackHair{{232, 346}, -1};

constexpr std::array<void (DressUp_View::*)(float), DressUpPet::kPets> kExpressionRoutines = {
    &DressUp_View::RandomEXp1, &DressUp_View::RandomEXp2, &DressUp_View::RandomEXp3, &DressUp_View::RandomEXp4};
// Run when a flight ends. One routine per category, because a scheduled routine gets only the
// elapsed time and could not be told which item landed.
constexpr std::array<void (DressUp_View::*)(float), DressUp_View::kCategories> kFinishers = {
    &DressUp_View::SetDressOnChar, &DressUp_View::SetCapOnChar, &DressUp_View::SetgoglOnChar};
constexpr std::array<void (DressUp_View::*)(), DressUp_View::kCategories> kPraises = {
    &DressUp_View::appriciationDress, &DressUp_View::appriciationCap, &DressUp_View::appriciationGogle};

constexpr const char* kDressPraise[] = {"AMAZING .mp3",         "AWESOME DRESS .mp3", "GEAT STYLE .mp3",
                                        "BEAUTIFUL DRESS .mp3", "AUDIO 04/WOW .mp3",  "LOVELY DRESS .mp3",
                                        "TOO GOOD .mp3"};
// \"TOO GOOD .mp3\" stands here twice, so it comes up in two of seven draws. The blanks before the
// extension belong to the file names.
constexpr const char* kCapPraise[] = {"FANTASTIC .mp3", "STYLISH CAP .mp3",     "SUPER COOL .mp3", "GEAT STYLE .mp3",
                                      "TOO GOOD .mp3",  "MY FAVORITE CAP .mp3", "TOO GOOD .mp3"};
constexpr const char* kGogglesPraise[] = {"FANTASTIC .mp3", "TERRIFIC GLERES.mp3", "SUPER COOL .mp3",
                                          "TOO GOOD .mp3",  "WOW .mp3",            "COOL GLERES .mp3"};

std::size_t indexOf(DressUpPet::Category c) {
    return static_cast<std::size_t>(c);
}

// Takes an index from 0. The member category counts from 1, hence the - 1 where it is passed in.
DressUpPet::Category categoryAt(int index) {
    return static_cast<DressUpPet::Category>(index);
}

// The cap thumbnails are the same three pictures for every pet.
std::string thumbnailPicture(DressUpPet::Category c, int pet, int item) {
    char name[48];
    // Pet 3 with dress 2 gives \"char3_thum_dress_2.png\"; pet 3 with cap 2 gives
    // \"char1_thum_cap_2.png\".
    std::snprintf(name, sizeof name, "char%d_thum_%s_%d.png", c == DressUpPet::Category::Cap ? 1 : pet,
                  kLooks[indexOf(c)].kind, item);
    return name;
}

void play(const char* sound) {
    engine::AudioEngine::getInstance().playEffect(sound);
}

engine::Action* pops() {
    SoundAction* pop = SoundAction::create(kPop, kPopSeconds);
    // Null when the sound action could not be made, so that Repeat is not built around nothing.
    return pop != nullptr ? engine::Repeat::create(pop, kPops) : nullptr;
}

engine::Action* growTo(float delay, float seconds, engine::Vec2 scale, engine::Vec2 target) {
    // Growing and moving run together after the delay, so the node arrives at full size.
    return engine::Sequence::create({engine::DelayTime::create(delay),
                                     engine::Spawn::create({engine::ScaleTo::create(seconds, scale.x, scale.y),
                                                            engine::MoveTo::create(seconds, target)})});
}

// Moves a node out of use without removing it: the member pointer stays valid and the node can be
// placed again, as pressDone does with the home and share buttons.
void park(engine::Node* node) {
    if (node != nullptr) {
        node->setPosition(DressUp_View::kParked, DressUp_View::kParked);
    }
}

void pressFeedback(engine::Node* button) {
    SceneNodes::run(button, ButtonMotion::pulse(designScaleMean()));
}

} // namespace

void DressUp_View::beforeHostReports() {
    // Cuts effects still sounding, so that they do not run into the greeting played in
    // buildContent.
    engine::AudioEngine::getInstance().stopAllEffects();
}

bool DressUp_View::buildContent() {
    // Must be set before buildLayout, which subtracts it from the thumbnail and slot heights; the
    // later entry and hiding steps use it too.
    panel_drop = 80;
    // Working copies: the globals keep the old outfit until the child leaves by back or home.
    const DressUpPet::Outfit stored = DressUpPet::storedOutfit(Selected_Char);
    worn_dress = stored.dress;
    worn_cap = stored.cap;
    worn_goggles = stored.goggles;
    // Locked from the start. The chain First_ComeAction, SelectedItemCome, ManageMultitoouch
    // releases it, so tabs and thumbnails ignore touches while they are still flying in.
    busy = true;
    // The dress category, counted from 1, is the one that SelectedItemCome opens first.
    category = 1;
    buildLayout();
    buildPet();
    // Without a valid pet there is no expression routine to pick, and the index would leave the
    // table.
    if (Selected_Char >= 1 && Selected_Char <= DressUpPet::kPets) {
        schedule(kExpressionRoutines[static_cast<std::size_t>(Selected_Char - 1)], kExpressionInterval);
    }
    scheduleOnce(&DressUp_View::First_ComeAction, kFirstComeDelay);
    play("TIME TO DRESS UP .mp3");
    // Interval 0 runs it every frame; it takes itself off the schedule once it has fired.
    schedule(&DressUp_View::PhaseComplate, 0);
    return true;
}

void DressUp_View::buildLayout() {
    const engine::Vec2 scale = SceneNodes::designScale();
    const float mean = designScaleMean();
    const float margin = static_cast<float>(I5_Width);
    SceneNodes::addSprite(this, isIphone5 ? "DressUp_iphone_background.png" : "DressUp_ipad_background.png",
                          {My_ScreenSize.width / 2, My_ScreenSize.height / 2}, isIphone5 ? engine::Vec2{1, 1} : scale);
    particles = ParticleSetup::create();
    if (particles != nullptr) {
        addChild(particles, kParticleZOrder);
    }
    panel = SettingPanel::create();
    // The global points at the same panel as the member, or is null when the panel could not be
    // created.
    settingDressup = panel;
    if (panel != nullptr) {
        addChild(panel, kPanelZOrder);
        panel->setSettingPanel(true, true, 1);
        // This scene has its own back and done buttons, so the panel's two arrows are put aside.
        park(panel->getPrevButton());
        park(panel->getNextButton());
        panel->setPositionX(90 * scale.x - margin);
    }
    // The margin is added on the right and subtracted on the left, which pushes the corner buttons
    // outwards on phones.
    done_button = SceneNodes::addSprite(this, "stting_Done.png", {966 * scale.x + margin, 713 * scale.y},
                                        {mean, mean}, kButtonZOrder);
    // Home and share are loaded now but stay parked until pressDone gives them a place.
    home_button = SceneNodes::addSprite(this, "Setting_2_1.png", {kParked, kParked}, {mean, mean}, kButtonZOrder);
    share_button = SceneNodes::addSprite(this, "Setting_5_1.png", {kParked, kParked}, {mean, mean}, kButtonZOrder);
    back_button = SceneNodes::addSprite(this, "stting_Pre.png", {47 * scale.x - margin, 713 * scale.y}, {mean, mean});
    SceneNodes::addSprite(this, "DressUp_carpet.png", SceneNodes::designPoint(596, 80), scale);
    std::array<engine::Sprite**, kCategories> tabs = {&dress_tab, &cap_tab, &goggles_tab};
    // The tabs start at x -200, left of the screen, at their height without the drop;
    // First_ComeAction flies them to the lowered position.
    for (std::size_t c = 0; c < kCategories; ++c) {
        *tabs[c] = SceneNodes::addSprite(this, kLooks[c].tabOff, {-200 * scale.x, kLooks[c].tabY * scale.y},
                                         {mean, mean});
    }
    // Scale 0 keeps the panel unseen until growTo enlarges it. The thumbnails and the carriers
    // start the same way.
    item_panel = SceneNodes::addSprite(this, "DressUp_panel.png", SceneNodes::designPoint(93, 631), {0, 0});
    // Without a chosen pet there are no pictures of its own to load: only the shared cap thumbnails.
    const bool hasPet = Selected_Char >= 1 && Selected_Char <= DressUpPet::kPets;
    for (std::size_t c = 0; c < kCategories; ++c) {
        const Category shown = categoryAt(static_cast<int>(c));
        if (!hasPet && shown != Category::Cap) {
            continue;
        }
        for (int item = 1; item <= kItems; ++item) {
            thumbnails[c][static_cast<std::size_t>(item - 1)] =
                SceneNodes::addSprite(this, thumbnailPicture(shown, Selected_Char, item),
                                      {kThumbnailX * scale.x, kLooks[c].thumbnailY * scale.y - panel_drop}, {0, 0});
        }
    }
    // Added empty at this point to fix the drawing order: over the thumbnails and under the
    // carriers, so a flying item passes in front of the pet. buildPet fills it afterwards.
    pet_layer = engine::Layer::create();
    if (pet_layer != nullptr) {
        pet_layer->setName("pet");
        addChild(pet_layer, 0);
    }
    std::array<engine::Sprite**, kCategories> carriers = {&flying_dress, &flying_cap, &flying_goggles};
    // One carrier per category, loaded with item 1 as a placeholder; putOn sets the real picture
    // before each flight.
    for (std::size_t c = 0; c < kCategories && hasPet; ++c) {
        *carriers[c] = SceneNodes::addSprite(this, DressUpPet::itemPicture(Selected_Char, categoryAt(static_cast<int>(c)), 1),
                                             SceneNodes::designPoint(246, 631), {0, 0});
    }
    for (std::size_t k = 0; k < kItems; ++k) {
        // With both factors at 1 and no margin, the three slots are (246, 551), (246, 392) and
        // (246, 231).
        slot_positions[k] = {kSlotX * scale.x - margin, kSlotY[k] * scale.y - panel_drop};
    }
}

void DressUp_View::buildPet() {
    // Needs the layer made in buildLayout. On an early return the nodes in pet stay null, which is
    // why later code checks them before use.
    if (Selected_Char < 1 || Selected_Char > DressUpPet::kPets || pet_layer == nullptr) {
        engine::log("DressUp_View: no pet %d to dress", Selected_Char);
        return;
    }
    const PetLayout& layout = kPetLayouts[static_cast<std::size_t>(Selected_Char - 1)];
    const auto at = SceneNodes::designPoint;
    // Kept as screen points, since the carriers that fly to them are children of the scene and not
    // of the pet.
    part_positions = {at(layout.placement.body.x, layout.placement.body.y),
                      at(layout.placement.dress.x, layout.placement.dress.y), at(layout.cap.x, layout.cap.y),
                      at(layout.goggles.x, layout.goggles.y)};
    // Always: each item has a sprite from the start, so putting one on later needs only a texture
    // and visibility. SkeletonsFirst changes the order of adding, not what covers what.
    pet = DressUpPet::assemble(pet_layer, Selected_Char, layout.placement, getWorn(), DressUpPet::Items::Always,
                               DressUpPet::Order::SkeletonsFirst, kBackHair);
}

bool DressUp_View::wasTried(Category c) const {
    const std::array<bool, kCategories> tried = {tried_dress, tried_cap, tried_goggles};
    return tried[indexOf(c)];
}

engine::Sprite* DressUp_View::getTab(Category c) const {
    const std::array<engine::Sprite*, kCategories> tabs = {dress_tab, cap_tab, goggles_tab};
    return tabs[indexOf(c)];
}

engine::Sprite* DressUp_View::getThumbnail(Category c, int item) const {
    // Items count from 1 as in the file names, and the array from 0; another item number gives
    // null.
    return item >= 1 && item <= kItems ? thumbnails[indexOf(c)][static_cast<std::size_t>(item - 1)] : nullptr;
}

engine::Sprite* DressUp_View::getCarrier(Category c) const {
    const std::array<engine::Sprite*, kCategories> carriers = {flying_dress, flying_cap, flying_goggles};
    return carriers[indexOf(c)];
}

// The landing point of the carrier and the place of the sparkle.
engine::Vec2 DressUp_View::getTarget(Category c) const {
    const std::array<engine::Vec2, kCategories> targets = {part_positions.dress, part_positions.cap,
                                                           part_positions.goggles};
    return targets[indexOf(c)];
}

// Returns a reference into the members, so that takeOff and putOn can write through it.
int& DressUp_View::wornOf(Category c) {
    const std::array<int*, kCategories> worn = {&worn_dress, &worn_cap, &worn_goggles};
    return *worn[indexOf(c)];
}

engine::Sprite* DressUp_View::wornSprite(Category c) const {
    const std::array<engine::Sprite*, kCategories> sprites = {pet.dress, pet.cap, pet.goggles};
    return sprites[indexOf(c)];
}

// --- the entry and the categories ---

void DressUp_View::First_ComeAction(float /*dt*/) {
    const engine::Vec2 scale = SceneNodes::designScale();
    const float margin = static_cast<float>(I5_Width);
    SceneNodes::run(this, pops());
    for (std::size_t c = 0; c < kCategories; ++c) {
        // The dress tab, for example, stops at height 628 - 80 = 548 when the factor is 1.
        const engine::Vec2 target{87 * scale.x - margin, kLooks[c].tabY * scale.y - panel_drop};
        // The first tab waits too, c + 1 being 1 for it. The back easing pulls away a little
        // before the flight and overshoots slightly before it settles.
        SceneNodes::run(getTab(categoryAt(static_cast<int>(c))),
                        engine::Sequence::create({engine::DelayTime::create(kTabStagger * static_cast<float>(c + 1)),
                                                  engine::EaseBackInOut::create(engine::MoveTo::create(kTabFlight, target))}));
    }
    SceneNodes::run(item_panel,
                    growTo(kPanelDelay, kPanelGrow, scale, {249 * scale.x - margin, 460 * scale.y - panel_drop}));
    scheduleOnce(&DressUp_View::SelectedItemCome, kSelectedItemDelay);
}

void DressUp_View::SelectedItemCome(float /*dt*/) {
    // Reads the member rather than a parameter, so openCategory must set category before this
    // runs.
    const auto c = static_cast<std::size_t>(category - 1);
    const engine::Vec2 scale = SceneNodes::designScale();
    SceneNodes::run(this, pops());
    if (engine::Sprite* tab = getTab(categoryAt(category - 1))) {
        tab->setTexture(kLooks[c].tabOn);
    }
    for (std::size_t k = 0; k < kItems; ++k) {
        // All thumbnails of the row end up in the same three slots whatever the category, which is
        // why HideAllItem must clear the previous row first.
        SceneNodes::run(thumbnails[c][k],
                        growTo(kThumbnailStagger * static_cast<float>(k), kThumbnailGrow, scale, slot_positions[k]));
    }
    // Only the unlock: the lock is already on, from creation or from the category tap.
    scheduleOnce(&DressUp_View::ManageMultitoouch, kCategoryLock);
}

// Puts tabs and thumbnails back to their closed state, for each category and not just the open
// one. Running actions are not stopped: a growTo still under way would enlarge its thumbnail
// again, so pressDone stops the actions before it calls this.
void DressUp_View::HideAllItem() {
    const engine::Vec2 scale = SceneNodes::designScale();
    const float margin = static_cast<float>(I5_Width);
    for (std::size_t c = 0; c < kCategories; ++c) {
        if (engine::Sprite* tab = getTab(categoryAt(static_cast<int>(c)))) {
            tab->setTexture(kLooks[c].tabOff);
        }
        for (engine::Sprite* thumbnail : thumbnails[c]) {
            if (thumbnail != nullptr) {
                thumbnail->setScale(0);
                thumbnail->setPosition(kThumbnailX * scale.x - margin, kLooks[c].thumbnailY * scale.y - panel_drop);
            }
        }
    }
}

void DressUp_View::openCategory(int c) {
    play(kSelect);
    // Taken before the thumbnails are hidden, so no tap gets through between the old row and the
    // new one.
    lockFor(kCategoryLock);
    MyEffect::SimpleJelly(getTab(categoryAt(c - 1)), kJellyStep, kJellyStep);
    category = c;
    HideAllItem();
    // The new row begins 0.1 s after the old one has vanished.
    scheduleOnce(&DressUp_View::SelectedItemCome, kReopenDelay);
}

void DressUp_View::lockFor(float seconds) {
    busy = true;
    // A pending unlock is kept: the lock clears at the earlier time.
    scheduleOnce(&DressUp_View::ManageMultitoouch, seconds);
}

void DressUp_View::ManageMultitoouch(float /*dt*/) {
    busy = false;
}

// A lock apart from busy, because it covers the share button alone: after kShareBusySeconds
// sharing is possible again, while the other controls follow the shorter of their own locks.
void DressUp_View::sharemanage(float /*dt*/) {
    share_busy = false;
}

// --- expressions ---

void DressUp_View::RandomEXp1(float /*dt*/) {
    restartExpression();
}

void DressUp_View::RandomEXp2(float /*dt*/) {
    restartExpression();
}

void DressUp_View::RandomEXp3(float /*dt*/) {
    restartExpression();
}

void DressUp_View::RandomEXp4(float /*dt*/) {
    restartExpression();
}

void DressUp_View::restartExpression() {
    for (skeleton::SkeletonAnimation* character : {pet.skeleton, pet.rearSkeleton}) {
        if (character != nullptr) {
            // Back to the basic pose before the track is emptied, so that nothing of a cut-off
            // expression remains in the bones.
            character->setToSetupPose();
            character->clearTrack(0);
        }
    }
    // One draw for both instances: with a draw each, the back hair of pet 3 would move differently
    // from the head in front of it.
    const char* animation = DressUpPet::expression(Selected_Char, static_cast<int>(engine::random32() & 3));
    for (skeleton::SkeletonAnimation* character : {pet.rearSkeleton, pet.skeleton}) {
        if (character != nullptr) {
            // Plays once, without looping. Unlike in the selection scene nothing is queued: the
            // next second cuts whatever still plays.
            character->setAnimation(0, animation, false);
        }
    }
}

// --- touches and buttons ---

void DressUp_View::touchBegan(engine::Vec2 point) {
    // The order decides which button gets a touch. Done and home answer even while busy; back,
    // share, tabs and thumbnails wait for the lock to clear.
    if (!busy && SceneNodes::contains(back_button, point)) {
        pressBack();
        return;
    }
    if (SceneNodes::contains(done_button, point)) {
        pressDone();
        return;
    }
    if (!busy && !share_busy && SceneNodes::contains(share_button, point)) {
        pressShare();
        return;
    }
    // Needs no check for the finished state, since the button is parked until pressDone has placed
    // it.
    if (SceneNodes::contains(home_button, point)) {
        pressHome();
        return;
    }
    if (busy) {
        return;
    }
    // Tabs before thumbnails; the open tab can be tapped too and then simply brings its row in
    // again.
    for (int c = 1; c <= kCategories; ++c) {
        if (SceneNodes::contains(getTab(categoryAt(c - 1)), point)) {
            openCategory(c);
            return;
        }
    }
    tapThumbnail(point);
}

void DressUp_View::pressBack() {
    play(kClick);
    lockFor(kButtonLock);
    pressFeedback(back_button);
    // The outfit must be stored before the scene changes, because the next scene reads the globals
    // when it builds its pets.
    SetClothman();
    // Busy would not be enough here: it clears after a while, and done and home do not look at it.
    setTouchEnabled(false);
    Navigation::follow(SceneId::DressUp_View, Trigger::PetsButton, this);
}

void DressUp_View::pressHome() {
    // Held first, so that the back key cannot start a second scene change beside this one.
    holdBackKeyForSceneChange();
    play(kClick);
    SetClothman();
    pressFeedback(home_button);
    setTouchEnabled(false);
    Navigation::follow(SceneId::DressUp_View, Trigger::HomeButton, this);
}

void DressUp_View::pressShare() {
    // Set at once and not when the picture is taken, so a second tap within kShareDelay does not
    // schedule another.
    share_busy = true;
    scheduleOnce(&DressUp_View::sharemanage, kShareBusySeconds);
    play(kClick);
    pressFeedback(share_button);
    lockFor(kButtonLock);
    scheduleOnce(&DressUp_View::SharScren, kShareDelay);
}

void DressUp_View::pressDone() {
    const engine::Vec2 scale = SceneNodes::designScale();
    const float margin = static_cast<float>(I5_Width);
    const float mean = designScaleMean();
    play(kClick);
    pressFeedback(done_button);
    if (home_button != nullptr) {
        // Home takes over the place of the back button at (47, 713), share stands beside it at x
        // 143, and back moves down to height 620 so that the three do not overlap.
        home_button->setPosition(47 * scale.x - margin, 713 * scale.y);
        home_button->runAction(ButtonMotion::heartbeat(0, 0.9F * mean, mean, 1));
    }
    if (share_button != nullptr) {
        share_button->setPosition(143 * scale.x - margin, 713 * scale.y);
    }
    // With the button parked, a second tap cannot start the ending again.
    park(done_button);
    park(panel);
    if (back_button != nullptr) {
        back_button->setPosition(47 * scale.x - margin, 620 * scale.y);
    }
    FullScreenParticle();
    // The entry may still be on its way: nothing of it may come back once the tabs are parked. Its
    // last step would have cleared the lock; without it the share and back buttons would stay dead.
    if (isScheduled(&DressUp_View::First_ComeAction) || isScheduled(&DressUp_View::SelectedItemCome)) {
        scheduleOnce(&DressUp_View::ManageMultitoouch, kCategoryLock);
    }
    unschedule(&DressUp_View::First_ComeAction);
    unschedule(&DressUp_View::SelectedItemCome);
    // A flight or growth still running would carry these nodes back from where they are parked
    // below, so their actions are stopped first.
    const std::array<engine::Node*, 4> entry = {dress_tab, cap_tab, goggles_tab, item_panel};
    for (engine::Node* node : entry) {
        if (node != nullptr) {
            node->stopAllActions();
        }
    }
    for (const auto& row : thumbnails) {
        for (engine::Sprite* thumbnail : row) {
            if (thumbnail != nullptr) {
                thumbnail->stopAllActions();
            }
        }
    }
    // The thumbnails are not parked like the tabs: at scale 0 they are already out of sight.
    HideAllItem();
    for (engine::Node* node : entry) {
        park(node);
    }
}

// --- items ---

bool DressUp_View::tapThumbnail(engine::Vec2 point) {
    // Runs over all three categories although only one row is open; the thumbnails of the closed
    // ones have scale 0.
    for (int item = 1; item <= kItems; ++item) {
        for (int c = 0; c < kCategories; ++c) {
            engine::Sprite* thumbnail = getThumbnail(categoryAt(c), item);
            // A thumbnail that is still growing or wobbling does not take a touch, so an item
            // cannot be put on and taken off by one hasty double tap.
            if (!SceneNodes::contains(thumbnail, point) || thumbnail->getNumberOfRunningActions() > 0) {
                continue;
            }
            const Category chosen = categoryAt(c);
            // Marked before it is known whether the item goes on or off, so taking off a stored
            // item counts as trying its category.
            const std::array<bool*, kCategories> tried = {&tried_dress, &tried_cap, &tried_goggles};
            *tried[indexOf(chosen)] = true;
            play(kSelect);
            // Set without an unlock time. takeOff sets one at once, while putOn leaves that to
            // finishItem, so the lock lasts for the whole flight.
            busy = true;
            MyEffect::SimpleJelly(thumbnail, kJellyStep, kJellyStep);
            // With cap 2 worn, a tap on cap 2 takes it off and leaves 0; a tap on cap 3 replaces
            // it without taking it off first.
            if (wornOf(chosen) == item) {
                takeOff(chosen);
            } else {
                putOn(chosen, item, point);
            }
            return true;
        }
    }
    return false;
}

void DressUp_View::takeOff(Category c) {
    if (engine::Sprite* worn = wornSprite(c)) {
        // Hidden and not removed: the same sprite is shown again by finishItem.
        worn->setVisible(false);
    }
    wornOf(c) = 0;
    lockFor(kItemLock);
}

void DressUp_View::putOn(Category c, int item, engine::Vec2 from) {
    // Recorded at the start of the flight, so that leaving by home before the landing still stores
    // the new item. The sprite worn before stays in view until finishItem replaces its picture.
    wornOf(c) = item;
    if (engine::Sprite* carrier = getCarrier(c)) {
        const engine::Vec2 scale = SceneNodes::designScale();
        carrier->setTexture(DressUpPet::itemPicture(Selected_Char, c, item));
        // The flight starts under the finger, and the carrier grows from 0 to full size on the
        // way.
        carrier->setPosition(from);
        carrier->runAction(engine::Spawn::create({engine::ScaleTo::create(kFlightSeconds, scale.x, scale.y),
                                                  engine::MoveTo::create(kFlightSeconds, getTarget(c))}));
    }
    // Same duration as the flight. It stands outside the check for the carrier, so the item still
    // goes on, and the lock still clears, when there is no carrier.
    scheduleOnce(kFinishers[indexOf(c)], kFlightSeconds);
}

void DressUp_View::SetDressOnChar(float /*dt*/) {
    finishItem(Category::Dress);
}

void DressUp_View::SetCapOnChar(float /*dt*/) {
    finishItem(Category::Cap);
}

void DressUp_View::SetgoglOnChar(float /*dt*/) {
    finishItem(Category::Goggles);
}

// The landing: the worn sprite takes over from the carrier, which shrinks to 0 and is ready for
// the next flight. Sprite, carrier and particles are each checked on their own, so a missing one
// does not keep the lock from being released.
void DressUp_View::finishItem(Category c) {
    engine::Sprite* worn = wornSprite(c);
    if (worn != nullptr) {
        worn->setVisible(true);
    }
    if (engine::Sprite* carrier = getCarrier(c)) {
        carrier->setScale(0);
    }
    if (worn != nullptr) {
        // Uses the recorded number, so the picture matches what SetClothman will store.
        worn->setTexture(DressUpPet::itemPicture(Selected_Char, c, wornOf(c)));
    }
    if (particles != nullptr) {
        particles->ResetParticle1(false, getTarget(c), 0);
    }
    play(kLooks[indexOf(c)].sparkle);
    lockFor(kItemLock);
    // Odd in half of all cases, so about every second item gets a spoken compliment.
    if (engine::random32() % 100 % 2 == 1) {
        (this->*kPraises[indexOf(c)])();
    }
}

void DressUp_View::appriciationDress() {
    praise(kDressPraise, std::size(kDressPraise));
}

void DressUp_View::appriciationCap() {
    praise(kCapPraise, std::size(kCapPraise));
}

void DressUp_View::appriciationGogle() {
    praise(kGogglesPraise, std::size(kGogglesPraise));
}

void DressUp_View::praise(const char* const* lines, std::size_t count) {
    // count must not be 0. A draw of 15 over the seven dress lines gives 15 % 7 = 1, \"AWESOME
    // DRESS .mp3\".
    play(lines[engine::random32() % count]);
}

// --- completion and the end ---

void DressUp_View::PhaseComplate(float /*dt*/) {
    // All three categories must have been tried, whatever the pet is wearing now.
    if (!tried_dress || !tried_cap || !tried_goggles) {
        return;
    }
    if (panel != nullptr) {
        panel->OpenSettingPanel();
    }
    const float mean = designScaleMean();
    SceneNodes::run(done_button, ButtonMotion::heartbeat(0, 0.9F * mean, mean, 1));
    // Without this the panel would be opened and a new heartbeat started on every frame.
    unschedule(&DressUp_View::PhaseComplate);
}

void DressUp_View::FullScreenParticle() {
    // The lowest random bit chooses between the two lines; each has its own length, 3.5 or 2.5 s.
    const bool rock = (engine::random32() & 1) == 1;
    SoundAction* line = rock ? SoundAction::create("YOU TOTTALY READY FOR THE PARTY LET'S ROCK .mp3", 3.5F)
                             : SoundAction::create("WOW YOU LOOK SO PRETTY NOW .mp3", 2.5F);
    if (line != nullptr) {
        // Starts 0.4 s late, so the voice does not fall on the click of the done button.
        runAction(engine::Sequence::create({engine::DelayTime::create(0.4F), line}));
    }
    if (particles != nullptr) {
        // (512, 768) is the middle of the top edge in the landscape design of 1024 x 768.
        particles->ResetParticle(true, SceneNodes::designPoint(512, 768), 0.5F);
    }
}

// --- sharing and the outfit ---

void DressUp_View::SharScren(float /*dt*/) {
    play(kClick);
    const std::array<engine::Node*, 4> buttons = {done_button, home_button, share_button, back_button};
    // Hidden for the picture only and shown again right after the call. Visibility is separate
    // from position, so a parked button stays parked when it becomes visible again.
    for (engine::Node* button : buttons) {
        if (button != nullptr) {
            button->setVisible(false);
        }
    }
    SceneScreenshot::saveAndShare(this, "DressUp_View");
    for (engine::Node* button : buttons) {
        if (button != nullptr) {
            button->setVisible(true);
        }
    }
    setVisible(true);
}

void DressUp_View::onExitTransitionDidStart() {
    // The screenshot drops the cached textures, which by now include the incoming scene's: they would
    // live on outside the cache, and the share sheet would open after the child has left.
    unschedule(&DressUp_View::SharScren);
    // The base class must still get the call, since this override replaces its method.
    GameScene<DressUp_View>::onExitTransitionDidStart();
}

// The one place where this scene writes the outfit globals; pressBack and pressHome call it. With
// no valid pet chosen, storeOutfit changes nothing.
void DressUp_View::SetClothman() {
    DressUpPet::storeOutfit(Selected_Char, getWorn());
}

void DressUp_View::hideall() {
    setAllVisible(false);
}

void DressUp_View::showall() {
    setAllVisible(true);
}

// Switches the buttons, tabs, item panel and thumbnails, and leaves the pet, the carriers, the
// particles and the settings panel alone. Position and scale are untouched, so showing again does
// not open a closed thumbnail or bring back a parked button.
void DressUp_View::setAllVisible(bool visible) {
    for (engine::Node* node : {done_button, home_button, share_button, back_button, dress_tab, cap_tab, goggles_tab,
                               item_panel}) {
        if (node != nullptr) {
            node->setVisible(visible);
        }
    }
    for (const auto& row : thumbnails) {
        for (engine::Sprite* thumbnail : row) {
            if (thumbnail != nullptr) {
                thumbnail->setVisible(visible);
            }
        }
    }
}
