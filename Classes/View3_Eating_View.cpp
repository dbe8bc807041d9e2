/*
 * Runs a feeding game at a table: a bubble shows what one guest wishes, and the child drags a
 * piece of that food to the guest's mouth. Randomly_Popup_Generated picks the guest and openBubble
 * the food, which goes to the board and to currentWishKind. touchBegan takes a piece, touchMoved
 * drags it and feeds it on contact with the mouth, and touchEnded sends home what is still held.
 * Each feeding schedules the next bubble, the praise and the completion check, so the game drives
 * itself until the board has counted enough feedings. Guests, kinds and pieces count from 1, their
 * arrays from 0.
 */
#include "Classes/View3_Eating_View.h"

#include "Classes/DesignScale.h"
#include "Classes/Globals.h"
#include "Classes/ParticleSetup.h"
#include "Classes/SceneNodes.h"
#include "Classes/SettingPanel.h"
#include "Classes/SoundAction.h"
#include "Classes/ZorderChange.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Ease.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Place.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Animate.h"
#include "engine/scene/Animation.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "skeleton/SkeletonAnimation.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

using Kind = View3_Eating_View::Kind;
constexpr int kPieces = View3_Eating_View::kPieces;
// The girl is the guest after the four pets, so her array slot is kGirl - 1 = 4.
constexpr int kGirl = 5;
constexpr const char* kThinkingSound = "thinking bubble.mp3";
constexpr const char* kWrongSound = "unlike.mp3";
constexpr const char* kEatingSound = "eating.mp3";
// The layer's z orders rise from the bubbles through the hint hand and the particles to the panel,
// which is drawn over all of these.
constexpr int kBubbleZOrder = 1;
constexpr int kBubblePictureZOrder = 5;
constexpr int kHintZOrder = 100;
constexpr int kParticleZOrder = 500;
constexpr int kPanelZOrder = 1000;
constexpr int kCandyZOrder = 6;
// Side of the square mouth box. It is used as it stands, while the box's corner is scaled to the
// screen.
constexpr float kMouthSide = 15;
constexpr float kHeldOffset = 80;
constexpr float kHeldCandyOffset = 100;

// Picking up tests the kinds in this order; letting go sends them home in the same order.
constexpr std::array<int, 5> kPickOrder = {Kind::Cake, Kind::Chocolate, Kind::Sandwich, Kind::Cupcake, Kind::Candy};

// A place in design coordinates; at() turns it into a screen position.
struct Point {
    float x, y;
};

// One kind of food. The hint hand sets out from hintStart; homes says where the pieces lie at
// first and where they fly back to; returnZ is the z order a piece takes after such a flight,
// which for all kinds but the candy differs from the one it was built with.
struct FoodKind {
    const char* piece;
    const char* wishPicture;
    Point hintStart;
    std::array<Point, kPieces> homes;
    std::array<int, kPieces> returnZ;
};

// Index kind - 1.
constexpr std::array<FoodKind, 5> kFood = {{
    {"view_3_ cake.png", "view3_popup1.png", {636, 124},
     {{{642, 157}, {554, 160}, {598, 171}, {618, 140}, {579, 140}}}, {1, 2, 1, 2, 3}},
    {"view_3_ chocolet.png", "view3_popup2.png", {467, 113},
     {{{430, 167}, {391, 164}, {369, 143}, {444, 141}, {409, 134}}}, {1, 2, 2, 2, 3}},
    {"view_3_cup-cake.png", "view3_popup3.png", {464, 251},
     {{{366, 298}, {413, 306}, {386, 276}, {457, 297}, {431, 276}}}, {1, 2, 3, 1, 3}},
    {"view_3_ sanwich.png", "view3_popup4.png", {663, 251},
     {{{581, 289}, {647, 279}, {616, 282}, {574, 271}, {621, 260}}}, {1, 1, 2, 3, 4}},
    {"view_3_ candy.png", "view3_popup5.png", {559, 250},
     {{{505, 257}, {525, 261}, {513, 253}, {525, 261}, {502, 263}}}, {6, 6, 6, 6, 6}},
}};
// Degrees, one per candy; the other kinds get no rotation. 350 and -10 give the same tilt.
constexpr std::array<float, kPieces> kCandyRotations = {350, 0, 0, -10, 0};

// One guest's looks and places. A negative scaleX mirrors the figure. The bubble appears at
// `bubble`, the hint hand ends at hintTarget, a piece counts as eaten when it meets the box at
// mouthCorner, and it then jumps to feedPoint to shrink away.
struct Guest {
    const char* json;
    const char* atlas;
    Point position;
    float scaleX, scaleY; // times sx and sy, or times sm where `uniform`
    bool uniform;
    Point bubble;
    Point hintTarget;
    Point mouthCorner;
    Point feedPoint;
};

// Index guest - 1: pets 1 to 4, then the girl.
constexpr std::array<Guest, 5> kGuestTable = {{
    {"Character_1.json", "Character_1.atlas", {82, 88}, 0.55F, 0.55F, false, {145, 390}, {154, 169}, {90, 190},
     {95, 200}},
    {"Character_2.json", "Character_2.atlas", {204, 192}, -0.53F, 0.53F, false, {320, 540}, {297, 245}, {235, 265},
     {245, 275}},
    {"character_3.json", "character_3.atlas", {790, 195}, -0.33F, 0.33F, false, {855, 545}, {835, 336}, {770, 365},
     {783, 365}},
    {"character_4_1.json", "character_4_1.atlas", {945, 75}, 0.45F, 0.45F, true, {940, 400}, {890, 213}, {830, 253},
     {840, 248}},
    {"Girl.json", "Girl.atlas", {510, 15}, 0.65F, 0.65F, true, {515, 655}, {557, 390}, {525, 430}, {512, 420}},
}};
// The guests share one z order, so the order of adding decides who is in front: guest 1 is drawn
// over guest 2.
constexpr std::array<int, 5> kGuestAddOrder = {2, 1, 3, 4, 5};

struct Decoration {
    const char* picture;
    Point position;
    bool mirrored;
};

// Drawn over the guests and under the food, in this order, scaled (sx, sy).
constexpr std::array<Decoration, 15> kTableDecor = {{
    {"view_3_ table.png", {500, 145}, false},
    {"view_3_ cake_plate.png", {608, 270}, false},
    {"view_3_ chocolet_plate.png", {407, 270}, false},
    {"view_3_ plate_1.png", {263, 166}, false},
    {"view_3_ plate_1.png", {754, 166}, false},
    {"view_3_ plate_1_small.png", {296, 244}, false},
    {"view_3_ plate_1_small.png", {713, 244}, false},
    {"view_3_ cup.png", {415, 214}, false},
    {"view_3_ cup.png", {608, 214}, true},
    {"view_3_ glass_1_small.png", {326, 233}, false},
    {"view_3_ glass_1.png", {308, 150}, false},
    {"view_3_ glass_1_small.png", {686, 233}, false},
    {"view_3_ glass_1.png", {699, 150}, false},
    {"view_3_ cake_plate.png", {595, 144}, false},
    {"view_3_ chocolet_plate.png", {407, 144}, false},
}};

// The idle sets, one row per draw (AND 7), one cell per guest: the first plays once, the rest queue
// behind it and the last loops.
using Chain = std::array<const char*, 3>;
// A cell with fewer than three names is filled up with nulls, and playChain takes the first null
// as the end of the chain.
constexpr std::array<std::array<Chain, 5>, 8> kIdleSets = {{
    {{{"Happy", "Idle"}, {"Idle_Eb", "Idle"}, {"Left", "Happy_EB", "Idle"}, {"Down", "Happy_EB", "Idle"},
      {"Up", "Sad_Eb", "idle"}}},
    {{{"Idle_Eb", "Idle"}, {"Happy_EB", "Happy", "Idle"}, {"Left", "Happy_EB", "Idle"}, {"Left", "Happy", "Idle"},
      {"Down", "idle_Eb"}}},
    {{{"Right", "Happy", "Idle"}, {"Left", "Happy_EB", "Idle"}, {"Down", "Happy_EB", "Idle"},
      {"Right", "Sad_Idle_Eb", "Sad_Idle"}, {"idle", "idle_Eb"}}},
    {{{"Left", "Happy", "Idle"}, {"Right", "Happy_EB", "Idle"}, {"Right", "Happy", "Idle"},
      {"Right", "Happy_EB", "Idle"}, {"idle_Eb", "idle"}}},
    {{{"Down", "Happy", "Idle"}, {"Left", "Happy_EB", "Idle"}, {"Left", "Happy_EB", "Idle"},
      {"Right", "Happy_EB", "Idle"}, {"Left", "idle_Eb", "idle"}}},
    {{{"Down", "Happy", "Idle"}, {"Up", "Happy_EB", "Idle"}, {"Up", "Happy_EB", "Idle"}, {"Down", "Happy_EB", "Idle"},
      {"Right", "idle"}}},
    {{{"Idle", "Sad_Idle_Eb", "Sad_Idle"}, {"Left", "Happy_EB", "Idle"}, {"Right", "Happy", "Idle"},
      {"Up", "Happy_EB", "Idle"}, {"Left", "idle_Eb", "idle"}}},
    {{{"Up", "Happy", "Idle"}, {"Down", "Happy_EB", "Idle"}, {"Up", "Happy_EB", "Idle"}, {"Left", "Happy_EB", "Idle"},
      {"Up", "Sad_Eb", "Sad"}}},
}};

// What a feeding sets off, in order.
enum class Reaction { None, Burst, Eats, GirlCheers };
using Reactions = std::array<Reaction, 3>;
// Short names keep the table below readable as a grid. Places a cell leaves out become
// Reaction::None, because it is the enum's first value.
constexpr Reaction B = Reaction::Burst;
constexpr Reaction E = Reaction::Eats;
constexpr Reaction G = Reaction::GirlCheers;
// [kind - 1][guest - 1]
constexpr std::array<std::array<Reactions, 5>, 5> kReactions = {{
    {{{B, E, G}, {B, E}, {E}, {B, E, G}, {B, E}}},
    {{{B, E}, {B, E, G}, {B, E, G}, {B, E}, {B, E}}},
    {{{B, E, G}, {B, E}, {B, E, G}, {B, E}, {B, E}}},
    {{{B, E}, {B, E, G}, {B, E}, {B, E, G}, {E, B}}},
    {{{E, B, G}, {E, B, G}, {E, B, E}, {B, E}, {E, B}}},
}};

constexpr std::array<const char*, 9> kPraise = {
    "YUMMY .mp3",        "YOU LOVE THIS 1 .mp3", "TASTY .mp3",          "SO GOD .mp3",
    "HAVE IT .mp3",      "THAT'S FOR YOU .mp3",  "ENJOY IT .mp3",       "DELICIOUS .mp3",
    "AW THAT'S YOUR FAVORITE .mp3"};
// wrong_appriciation picks a line with the mask 3, so this table has to keep exactly four entries
// unless the mask changes with it.
constexpr std::array<const char*, 4> kComplaints = {"OOPS SORRY .mp3", "NOT THIS 1 .mp3", "NO MY DEAR .mp3",
                                                    "AWW I AM SO SORRY .mp3"};

engine::Vec2 at(Point p) {
    return SceneNodes::designPoint(p.x, p.y);
}

// Returns the id of the sound; showDrawnWish keeps it so that a thinking sound can be stopped
// again.
unsigned play(const char* sound) {
    return engine::AudioEngine::getInstance().playEffect(sound);
}

// A plain function, so that it can be handed to the board as its source of random numbers.
uint32_t randomDraw() {
    return engine::random32();
}

// From the setup pose with cleared tracks: the first animation now, the others queued behind it, the
// last one looping when `loopLast`.
void playChain(skeleton::SkeletonAnimation* character, const char* const* first, const char* const* end,
               bool loopLast) {
    // An empty chain leaves the character as it is, instead of clearing its tracks with nothing to
    // follow.
    if (character == nullptr || first == end) {
        return;
    }
    character->setToSetupPose();
    character->clearTracks();
    for (const char* const* name = first; name != end; ++name) {
        // With {"Eat", "Happy"} and loopLast, "Eat" plays once and "Happy" repeats; a chain of one
        // name repeats from the start.
        const bool loop = loopLast && name + 1 == end;
        if (name == first) {
            character->setAnimation(0, *name, loop);
        } else {
            character->addAnimation(0, *name, loop);
        }
    }
}

void playChain(skeleton::SkeletonAnimation* character, std::initializer_list<const char*> names, bool loopLast) {
    playChain(character, names.begin(), names.end(), loopLast);
}

// An idle cell: the last one loops.
void playChain(skeleton::SkeletonAnimation* character, const Chain& chain) {
    // The cell {"Idle_Eb", "Idle"} ends at its null after two names. A full cell has no null, so
    // the search returns the array's end and all three play.
    playChain(character, chain.begin(), std::find(chain.begin(), chain.end(), nullptr), true);
}

// A sound action of `seconds` played `times` over, after `wait`.
engine::Action* repeatedSound(const char* sound, float seconds, unsigned times, float wait = 0) {
    SoundAction* once = SoundAction::create(sound, seconds);
    if (once == nullptr) {
        return nullptr;
    }
    // Each round starts the sound action anew, so a sound longer than `seconds` is cut at the end
    // of the round and begins again.
    engine::FiniteTimeAction* repeated = engine::Repeat::create(once, times);
    if (wait <= 0) {
        return repeated;
    }
    return engine::Sequence::create({engine::DelayTime::create(wait), repeated});
}

} // namespace

bool View3_Eating_View::buildContent() {
    Settingeating = SettingPanel::create();
    if (Settingeating != nullptr) {
        addChild(Settingeating, kPanelZOrder);
        Settingeating->setSettingPanel(true, true, 1);
    }
    View3_Particle = ParticleSetup::create();
    if (View3_Particle != nullptr) {
        addChild(View3_Particle, kParticleZOrder);
    }
    setTouchEnabled(true);
    // No kind has the number 0, so until the first bubble opens any piece picked up is treated as
    // a wrong choice.
    currentWishKind = 0;
    wrongVoiceLock = false;
    hintFlag = true;

    // Scale 0 keeps the hand out of sight until startHint gives it a size.
    hintHand = SceneNodes::addSprite(this, "Tovimbo Hand.png", {My_ScreenSize.width / 2, My_ScreenSize.height / 2},
                                     {0, 0}, kHintZOrder);
    buildTable(isIphone5);
    buildBubbles();

    scheduleOnce(&View3_Eating_View::Randomly_Popup_Generated, kFirstBubbleDelay);
    // The repeating timer first fires after a whole interval, so the first idle set is started by
    // hand.
    Animation_Play(0);
    schedule(&View3_Eating_View::Animation_Play, kIdleInterval);
    scheduleOnce(&View3_Eating_View::first_vocal, kFirstVoiceDelay);
    return true;
}

void View3_Eating_View::buildTable(bool phone) {
    const engine::Vec2 scaled = SceneNodes::designScale();
    const float mean = designScaleMean();
    if (phone) {
        // Moves the whole layer, so the positions below need no shift of their own for the phone.
        setPositionX(getPositionX() + static_cast<float>(I5_Width));
    }
    // The phone has a background of its own that is shown unscaled; the other picture is scaled to
    // the screen.
    SceneNodes::addSprite(this, phone ? "view_3_ iphone_background.png" : "view_3_ ipad_background.png",
                          {My_ScreenSize.width / 2, My_ScreenSize.height / 2}, phone ? engine::Vec2{1, 1} : scaled);
    const std::array<Point, 4> chairs = {{{195, 240}, {110, 125}, {810, 240}, {925, 125}}};
    for (std::size_t i = 0; i < chairs.size(); ++i) {
        engine::Sprite* chair = SceneNodes::addSprite(this, "view_3_ chair.png", at(chairs[i]), {mean, mean});
        // The last two chairs stand on the right and use the same picture mirrored.
        if (chair != nullptr && i >= 2) {
            chair->setFlippedX(true);
        }
    }
    SceneNodes::addSprite(this, "view_3_ chair_1.png", at({525, 228}), {mean, mean});
    // These nodes share a z order and are drawn in the order they are added. The guests therefore
    // come after the chairs and before the table, which hides their lower parts.
    buildGuests();
    for (const Decoration& decor : kTableDecor) {
        // A negative x scale mirrors the picture about its own position.
        SceneNodes::addSprite(this, decor.picture, at(decor.position),
                              {decor.mirrored ? -scaled.x : scaled.x, scaled.y});
    }
    buildFood();
}

void View3_Eating_View::buildGuests() {
    const engine::Vec2 scaled = SceneNodes::designScale();
    const float mean = designScaleMean();
    for (const int number : kGuestAddOrder) {
        const Guest& guest = kGuestTable[static_cast<std::size_t>(number - 1)];
        const engine::Vec2 scale = guest.uniform ? engine::Vec2{guest.scaleX * mean, guest.scaleY * mean}
                                                 : engine::Vec2{guest.scaleX * scaled.x, guest.scaleY * scaled.y};
        const bool girl = number == kGirl;
        skeleton::SkeletonAnimation* character =
            SceneNodes::addSkeleton(this, guest.json, guest.atlas, at(guest.position), scale, 0, "idle");
        if (character != nullptr) {
            character->addAnimation(0, girl ? "idle_Eb" : "Idle_Eb", false);
            character->addAnimation(0, girl ? "Happy" : "idle", !girl);
        }
        // A character that could not be loaded leaves a null in its slot. The other guests keep
        // their numbers, and playChain passes over the gap.
        guests[static_cast<std::size_t>(number - 1)] = character;
    }
}

void View3_Eating_View::buildFood() {
    const float mean = designScaleMean();
    const engine::Vec2 scaled = SceneNodes::designScale();
    // Adds the five pieces of one kind at their homes. The slot in `pieces` matches the slot in
    // `homes`, which is how sendHome later finds the place a piece belongs to.
    const auto addKind = [&](int kind, int zOrder) {
        const FoodKind& food = kFood[static_cast<std::size_t>(kind - 1)];
        for (std::size_t i = 0; i < kPieces; ++i) {
            engine::Sprite* piece = SceneNodes::addSprite(this, food.piece, at(food.homes[i]), {mean, mean}, zOrder);
            if (piece != nullptr && kind == Kind::Candy) {
                piece->setRotation(kCandyRotations[i]);
            }
            pieces[static_cast<std::size_t>(kind - 1)][i] = piece;
        }
    };
    // With equal z orders the kind added last lies on top, here the cakes.
    for (const int kind : {Kind::Chocolate, Kind::Sandwich, Kind::Cupcake, Kind::Cake}) {
        addKind(kind, 0);
    }
    SceneNodes::addSprite(this, "view_3_ shadow.png", at({512, 195}), scaled);
    // Back of the glass, candies and front take the z orders 5, 6 and 7, so the candies appear to
    // be inside it. A candy sent home returns to 6 for the same reason.
    bigGlassBack = SceneNodes::addSprite(this, "view_3_big_ glass_1.png", at({512, 230}), scaled, kCandyZOrder - 1);
    addKind(Kind::Candy, kCandyZOrder);
    bigGlassFront = SceneNodes::addSprite(this, "view_3_ big_glass_2.png", at({512, 230}), scaled, kCandyZOrder + 1);
}

void View3_Eating_View::buildBubbles() {
    const float sy = designScaleY();
    for (std::size_t i = 0; i < bubbles.size(); ++i) {
        // Built at scale 0 and so invisible; showDrawnWish grows it and feed shrinks it again.
        engine::Sprite* bubble =
            SceneNodes::addSprite(this, "view_3_ popup.png", at(kGuestTable[i].bubble), {0, 0}, kBubbleZOrder);
        bubbles[i] = bubble;
        if (bubble != nullptr) {
            const engine::Size size = bubble->getContentSize();
            // The picture is a child of the bubble and grows and shrinks with it. The one given
            // here only fills the place until openBubble puts in the wished food.
            bubblePictures[i] = SceneNodes::addSprite(bubble, "view3_popup3.png",
                                                      {size.width / 2, 20 * sy + size.height / 2}, {1, 1},
                                                      kBubblePictureZOrder);
        }
    }
    // drag asks the board and not the bubbles, so these wishes can already be met by a piece
    // before the first bubble opens.
    board.drawHiddenWishes(randomDraw);
}

skeleton::SkeletonAnimation* View3_Eating_View::getGuest(int guest) const {
    return guest >= 1 && guest <= kGuests ? guests[static_cast<std::size_t>(guest - 1)] : nullptr;
}

// Piece 0 stands for nothing held and gives null here like any number out of range; drag relies on
// that.
engine::Sprite* View3_Eating_View::getPiece(int kind, int piece) const {
    return kind >= 1 && kind <= kKinds && piece >= 1 && piece <= kPieces
               ? pieces[static_cast<std::size_t>(kind - 1)][static_cast<std::size_t>(piece - 1)]
               : nullptr;
}

engine::Sprite* View3_Eating_View::getBubble(int guest) const {
    return guest >= 1 && guest <= kGuests ? bubbles[static_cast<std::size_t>(guest - 1)] : nullptr;
}

engine::Sprite* View3_Eating_View::getBubblePicture(int guest) const {
    return guest >= 1 && guest <= kGuests ? bubblePictures[static_cast<std::size_t>(guest - 1)] : nullptr;
}

// 0 means that no piece of this kind is held.
int View3_Eating_View::getSelection(int kind) const {
    return kind >= 1 && kind <= kKinds ? selections[static_cast<std::size_t>(kind - 1)] : 0;
}

// Gives write access and checks nothing, unlike getSelection: the caller has to pass a kind from 1
// to kKinds.
int& View3_Eating_View::selection(int kind) {
    return selections[static_cast<std::size_t>(kind - 1)];
}

// The area a piece has to touch to be eaten. For guest 1 it starts at the design point (90, 190);
// a number that is no guest gives an empty box.
engine::Rect View3_Eating_View::mouthBox(int guest) {
    if (guest < 1 || guest > kGuests) {
        return {};
    }
    return {at(kGuestTable[static_cast<std::size_t>(guest - 1)].mouthCorner), {kMouthSide, kMouthSide}};
}

void View3_Eating_View::first_vocal(float /*dt*/) {
    play("TIME TO HAVE SOME REFRESHMENTS.mp3");
}

void View3_Eating_View::Animation_Play(float /*dt*/) {
    // The lowest three bits choose one of the eight rows: a draw of 13 gives row 5. All guests
    // take their cell from the same row, and whatever they were playing is cut off, which is why
    // the girl's longer reactions restart this timer.
    const auto& set = kIdleSets[randomDraw() & 7U];
    for (std::size_t i = 0; i < guests.size(); ++i) {
        playChain(guests[i], set[i]);
    }
}

// ---- Wish bubbles

void View3_Eating_View::Randomly_Popup_Generated(float /*dt*/) {
    // feed schedules another bubble after the last feeding as well; that call ends here.
    if (board.isPhaseOver()) {
        return;
    }
    const WishBoard::Draws draws = board.drawGuest(randomDraw);
    if (draws.values.empty()) {
        engine::log("Randomly_Popup_Generated: every guest has eaten everything");
        return;
    }
    // The last draw is the one that counts, and those before it were passed over. After the draws
    // 3, 5, 1 bubble 1 opens and the lines logged below name 1, 5 and 3.
    const int guest = draws.values.back();
    if (draws.fellBack) {
        engine::log("Randomly_Popup_Generated: no hungry guest in %d draws, guest %d is taken", WishBoard::kDrawLimit,
                    guest);
    }
    // Each bubble's own operation, by guest.
    static constexpr std::array<void (View3_Eating_View::*)(), kGuests> kOpen = {
        &View3_Eating_View::Popup1_Regenerated, &View3_Eating_View::Popup2_Regenerated,
        &View3_Eating_View::Popup3_Regenerated, &View3_Eating_View::Popup4_Regenerated,
        &View3_Eating_View::Popup5_Regenerated};
    (this->*kOpen[static_cast<std::size_t>(guest - 1)])();
    // The opened bubble first, then each guest drawn and skipped, the latest first.
    for (auto drawn = draws.values.rbegin(); drawn != draws.values.rend(); ++drawn) {
        engine::log("Popup%d_Regenerated", *drawn);
    }
}

// Five methods without arguments, so that their addresses fit the kOpen table; the work is shared
// in openBubble.
void View3_Eating_View::Popup1_Regenerated() { openBubble(1); }
void View3_Eating_View::Popup2_Regenerated() { openBubble(2); }
void View3_Eating_View::Popup3_Regenerated() { openBubble(3); }
void View3_Eating_View::Popup4_Regenerated() { openBubble(4); }
void View3_Eating_View::Popup5_Regenerated() { openBubble(5); }

void View3_Eating_View::openBubble(int guest) {
    // Checked again because the five methods above can also be called without going through
    // Randomly_Popup_Generated.
    if (board.isPhaseOver() || guest < 1 || guest > kGuests) {
        return;
    }
    const WishBoard::Draws draws = board.drawKind(guest, randomDraw);
    if (draws.values.empty()) {
        engine::log("Popup%d_Regenerated: the guest has eaten everything", guest);
        return;
    }
    // Each rejected draw is run through as well: it is logged, and its thinking sound is started
    // and stopped at once. The final draw is shown after the loop, so its wish is the one that
    // stays on the board and its sound the one that is heard.
    for (std::size_t i = 0; i + 1 < draws.values.size(); ++i) {
        showDrawnWish(guest, draws.values[i]);
        engine::AudioEngine::getInstance().stopEffect(thinkingSound);
    }
    const int kind = draws.values.back();
    if (draws.fellBack) {
        engine::log("Popup%d_Regenerated: no new food in %d draws, kind %d is taken", guest, WishBoard::kDrawLimit,
                    kind);
    }
    showDrawnWish(guest, kind);
    // The wish is now known in two places: pickUp judges a piece by this number, while drag asks
    // the board which guest to feed.
    currentWishKind = kind;
    // The flag falls with the first piece picked up, so the hand helps only with bubbles opened
    // before that.
    if (hintFlag) {
        startHint(guest, kind);
    }
    const FoodKind& food = kFood[static_cast<std::size_t>(kind - 1)];
    // The animation serves to change the picture: it passes through its two frames in about 0.002
    // s and comes to rest on the wished food.
    engine::Animation* frames = engine::Animation::create();
    if (frames != nullptr) {
        frames->addSpriteFrameWithFile("view3_popup1.png");
        frames->addSpriteFrameWithFile(food.wishPicture);
        frames->setDelayPerUnit(0.001F);
        SceneNodes::run(getBubblePicture(guest), engine::Animate::create(frames));
    }
}

void View3_Eating_View::showDrawnWish(int guest, int kind) {
    // Clearing first leaves a single wish on the board, so a kind leads to one guest only.
    board.clearWishes();
    board.setWish(guest, kind);
    engine::log(" popup%d_random_generated => %d", guest, kind);
    // The ease swells the bubble a little past its full size before it settles.
    SceneNodes::run(getBubble(guest), engine::EaseBackOut::create(engine::ScaleTo::create(0.5F, designScaleMean())));
    thinkingSound = play(kThinkingSound);
}

void View3_Eating_View::startHint(int guest, int kind) {
    if (hintHand == nullptr) {
        return;
    }
    const engine::Vec2 start = at(kFood[static_cast<std::size_t>(kind - 1)].hintStart);
    const engine::Vec2 target = at(kGuestTable[static_cast<std::size_t>(guest - 1)].hintTarget);
    // Ends the loop started for an earlier bubble; otherwise two loops would pull the hand to
    // different guests.
    hintHand->stopAllActions();
    hintHand->setPosition(start);
    // One round lasts about 1.012 s: the hand appears beside the food, glides to the guest in a
    // second, vanishes, and returns to the start while it has no size, so the way back is not
    // seen.
    hintHand->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::ScaleTo::create(0.01F, 0.6F * designScaleX(), 0.6F * designScaleY()),
        engine::MoveTo::create(1.0F, target),
        engine::ScaleTo::create(0.001F, 0),
        engine::MoveTo::create(0.001F, start),
    })));
}

void View3_Eating_View::stopHint() {
    // Set even when there is no hand; from here on openBubble starts no more hints.
    hintFlag = false;
    if (hintHand != nullptr) {
        hintHand->stopAllActions();
        hintHand->setScale(0);
        hintHand->setPosition({10000, 10000});
    }
}

// ---- Picking up, dragging, letting go

void View3_Eating_View::touchBegan(engine::Vec2 point) {
    // Copied first, because pickUp overwrites the selections and the second loop needs to know
    // what was held before this touch.
    const std::array<int, kKinds> heldBefore = selections;
    for (const int kind : kPickOrder) {
        // The candies lie between the cupcakes and the sandwiches, so one touch can hit both. The
        // other two win: they come earlier in the pick order, and a piece of theirs held since an
        // earlier touch blocks the candy too.
        if (kind == Kind::Candy && (selection(Kind::Cupcake) != 0 || selection(Kind::Sandwich) != 0)) {
            continue;
        }
        // The search goes on after a hit, so a touch where kinds overlap can take a piece of more
        // than one kind.
        pickUp(kind, point);
    }
    // A second finger that takes a piece of a kind the first finger carries would leave the carried
    // piece wherever it was, perhaps off screen and out of reach for good: it flies home instead.
    for (const int kind : kPickOrder) {
        // If piece 2 was held and this touch took piece 4 of the same kind, piece 2 flies home and
        // piece 4 stays selected.
        const int carried = heldBefore[static_cast<std::size_t>(kind - 1)];
        if (carried != 0 && carried != getSelection(kind)) {
            sendHome(kind, carried);
        }
    }
}

void View3_Eating_View::pickUp(int kind, engine::Vec2 point) {
    for (int piece = 1; piece <= kPieces; ++piece) {
        if (!SceneNodes::contains(getPiece(kind, piece), point)) {
            continue;
        }
        if (Settingeating != nullptr) {
            // Keeps the panel from taking taps during the drag; feed or touchEnded brings it back.
            Settingeating->HideSettingPanel();
        }
        play("Tap button.mp3");
        // With the wished kind the loop runs on, so where pieces overlap the one with the highest
        // number ends up held. With another kind the first hit ends the search.
        selection(kind) = piece;
        TouchBegan_Expression();
        if (hintFlag) {
            stopHint();
        }
        // A piece that does not match the shown wish is held and dragged all the same; the child
        // learns of the mistake from the faces, the sound and the spoken complaint that follows.
        if (currentWishKind != kind) {
            Ignore_Expression();
            scheduleOnce(&View3_Eating_View::wrong_appriciation, kComplaintDelay);
            return;
        }
    }
}

void View3_Eating_View::touchMoved(engine::Vec2 point) {
    for (int kind = 1; kind <= kKinds; ++kind) {
        drag(kind, point);
    }
}

void View3_Eating_View::drag(int kind, engine::Vec2 point) {
    // For a kind that is not held the selection is 0 and getPiece gives null, so touchMoved can
    // try all kinds.
    engine::Sprite* piece = getPiece(kind, getSelection(kind));
    if (piece == nullptr) {
        return;
    }
    // Lifts the piece clear of the finger. At a vertical scale of 1, a finger at y = 200 holds a
    // cake at 280 and a candy at 300.
    const float offset = (kind == Kind::Candy ? kHeldCandyOffset : kHeldOffset) * designScaleY();
    piece->setPosition({point.x, point.y + offset});
    reorderChild(piece, kHeldZOrder);
    const int guest = board.guestWishing(kind);
    // Contact with the mouth is enough, the finger need not be lifted. A guest number of 0 means
    // that nobody wishes this kind.
    if (guest != 0 && piece->getBoundingBox().intersectsRect(mouthBox(guest))) {
        feed(guest, kind, piece);
    }
}

void View3_Eating_View::feed(int guest, int kind, engine::Sprite* piece) {
    const Guest& eater = kGuestTable[static_cast<std::size_t>(guest - 1)];
    // The piece jumps to the mouth and shrinks to nothing; it remains a child of the layer.
    piece->runAction(engine::Sequence::create({engine::Place::create(at(eater.feedPoint)),
                                               engine::ScaleTo::create(0.8F, 0)}));
    SceneNodes::run(getBubble(guest), engine::EaseBackIn::create(engine::ScaleTo::create(0.5F, 0)));
    // Before the first bubble this leaves the pending first call in place: one bubble opens.
    scheduleOnce(&View3_Eating_View::Randomly_Popup_Generated, kNextBubbleDelay);
    // Cleared so that a pointer found after react belongs to this feeding. Guest 3 eating cake has
    // no burst, for example, and then an older burst must not be moved.
    eatingParticle = nullptr;
    react(guest, kind);
    if (eatingParticle != nullptr) {
        eatingParticle->setPosition(piece->getPosition());
        eatingParticle = nullptr;
    }
    // Has to come before the count is logged and before phase_complete compares it.
    board.serve(guest, kind);
    if (Settingeating != nullptr) {
        // Needed here because touchEnded brings the panel back only when a piece is still held,
        // and this one is about to be released.
        Settingeating->ShowSettingPanel();
    }
    scheduleOnce(&View3_Eating_View::appriciation, kPraiseDelay);
    engine::log("done.....");
    engine::log("done.....%d", board.fedCount());
    // Scheduled after each feeding; phase_complete itself decides whether this was the last.
    scheduleOnce(&View3_Eating_View::phase_complete, kPhaseCompleteDelay);
    // Later moves of the same finger now find nothing to drag, and touchEnded does not send the
    // eaten piece home.
    selection(kind) = 0;
}

void View3_Eating_View::react(int guest, int kind) {
    // Plays the cell from left to right: cake for guest 1 gives a burst, the guest eating and the
    // girl cheering. The girl's own cells contain no GirlCheers, which would replace her eating
    // animation at once.
    for (const Reaction reaction :
         kReactions[static_cast<std::size_t>(kind - 1)][static_cast<std::size_t>(guest - 1)]) {
        switch (reaction) {
        case Reaction::Burst:
            Eating_Particle();
            break;
        case Reaction::Eats:
            eat(guest);
            break;
        case Reaction::GirlCheers:
            GirlHappy();
            break;
        case Reaction::None:
            break;
        }
    }
}

void View3_Eating_View::eat(int guest) {
    switch (guest) {
    case 1:
        Char1_Eating();
        break;
    case 2:
        Char2_Eating();
        break;
    case 3:
        Char3_Eating();
        break;
    case 4:
        Char4_Eating();
        break;
    default:
        Girl_Eating();
        break;
    }
}

void View3_Eating_View::touchEnded(engine::Vec2 /*point*/) {
    // Taken before the selections are cleared. After a feeding that emptied the hand it is false,
    // and the panel has already been brought back.
    const bool held = std::any_of(selections.begin(), selections.end(), [](int piece) { return piece != 0; });
    if (held && Settingeating != nullptr) {
        Settingeating->ShowSettingPanel();
    }
    for (const int kind : kPickOrder) {
        const int piece = getSelection(kind);
        if (piece != 0) {
            sendHome(kind, piece);
        }
    }
    // Lifting any finger releases all kinds, whichever of them it was carrying.
    selections.fill(0);
}

void View3_Eating_View::sendHome(int kind, int piece) {
    const FoodKind& food = kFood[static_cast<std::size_t>(kind - 1)];
    const auto index = static_cast<std::size_t>(piece - 1);
    // The z order changes only after the flight, so a dragged piece stays on top of the others
    // until it lands. Cake 3, for example, flies to the design point (598, 171) and then takes z
    // order 1.
    SceneNodes::run(getPiece(kind, piece),
                    engine::Sequence::create({engine::MoveTo::create(kReturnSeconds, at(food.homes[index])),
                                              ZorderChange::create(static_cast<unsigned>(food.returnZ[index]))}));
}

// ---- Reactions

void View3_Eating_View::TouchBegan_Expression() {
    // Runs at each pick-up; after a wrong choice Ignore_Expression replaces these looks straight
    // away.
    playChain(guests[kGirl - 1], {"Down", "idle_Eb"}, true);
    playChain(guests[0], {"Right", "Happy"}, true);
    playChain(guests[1], {"Left", "Happy"}, true);
    playChain(guests[2], {"Right", "Happy"}, true);
    playChain(guests[3], {"Idle_Eb", "Happy"}, true);
}

void View3_Eating_View::Ignore_Expression() {
    play(kWrongSound);
    // The second name of each pair repeats until the idle timer or another reaction takes over.
    playChain(guests[kGirl - 1], {"Ignore_Food", "idle_Eb"}, true);
    playChain(guests[0], {"Sad_Idle_Eb", "Idle_Eb"}, true);
    playChain(guests[1], {"Sad_Idle_Eb", "Idle_Eb"}, true);
    playChain(guests[2], {"Idle", "Idle_Eb"}, true);
    playChain(guests[3], {"Idle", "Idle_Eb"}, true);
}

void View3_Eating_View::Char1_Eating() {
    playChain(guests[0], {"Eat", "Happy"}, true);
    // The sound runs on the layer and not on the guest, so it is heard even when the character
    // could not be loaded. Two rounds of one second follow each other.
    SceneNodes::run(this, repeatedSound(kEatingSound, 1.0F, 2));
}

void View3_Eating_View::Char2_Eating() {
    playChain(guests[1], {"Eat", "Happy_EB", "Happy"}, true);
    SceneNodes::run(this, repeatedSound(kEatingSound, 1.0F, 2));
}

void View3_Eating_View::Char3_Eating() {
    playChain(guests[2], {"Eat", "Happy_EB", "Happy"}, true);
    SceneNodes::run(this, repeatedSound(kEatingSound, 1.0F, 2));
}

void View3_Eating_View::Char4_Eating() {
    playChain(guests[3], {"Eat", "Happy_EB", "Happy"}, true);
    SceneNodes::run(this, repeatedSound(kEatingSound, 1.0F, 2));
}

void View3_Eating_View::Girl_Eating() {
    SceneNodes::run(this, repeatedSound(kEatingSound, 1.0F, 2));
    playChain(guests[kGirl - 1], {"Eating"}, false);
    // The clapping starts when the two one-second rounds of the eating sound are over.
    scheduleOnce(&View3_Eating_View::GirlClapping, 2.0F);
}

void View3_Eating_View::GirlClapping(float /*dt*/) {
    // Taking the idle timer off and setting it again below starts its interval anew, so the next
    // idle set cannot cut into the clapping before a whole interval has passed.
    unschedule(&View3_Eating_View::Animation_Play);
    // Silent for 0.5 s, then four rounds of 0.4 s, so the last clap ends at 2.1 s.
    SceneNodes::run(this, repeatedSound("clap.mp3", 0.4F, 4, 0.5F));
    playChain(guests[kGirl - 1], {"Clapping_Step_1", "Clapping_Step_2", "Clapping_Step_3"}, false);
    schedule(&View3_Eating_View::Animation_Play, kIdleInterval);
}

void View3_Eating_View::GirlHappy() {
    // Restarts the idle interval as GirlClapping does, to give the cheering its time; its sound
    // runs from 0.5 s to 0.5 + 4 * 0.8 = 3.7 s.
    unschedule(&View3_Eating_View::Animation_Play);
    playChain(guests[kGirl - 1], {"Happy"}, true);
    SceneNodes::run(this, repeatedSound("girl happy.mp3", 0.8F, 4, 0.5F));
    schedule(&View3_Eating_View::Animation_Play, kIdleInterval);
}

void View3_Eating_View::Eating_Particle() {
    // Left in the member for feed, which moves the burst to the piece once all reactions have run;
    // null when it could not be created.
    eatingParticle = engine::ParticleSystem::create("EatingParticle.plist");
    if (eatingParticle != nullptr) {
        eatingParticle->setScale(0.8F * designScaleMean());
        addChild(eatingParticle, 0);
    }
}

// ---- Voices and the end

void View3_Eating_View::appriciation(float /*dt*/) {
    // The remainder fits the table whatever its length: with nine lines a draw of 20 gives index
    // 2, "TASTY .mp3".
    play(kPraise[randomDraw() % kPraise.size()]);
}

void View3_Eating_View::wrong_appriciation(float /*dt*/) {
    // A complaint that falls within the lock time is dropped, not put off, so quick wrong choices
    // do not talk over each other.
    if (wrongVoiceLock) {
        return;
    }
    wrongVoiceLock = true;
    play(kComplaints[randomDraw() & 3U]);
    scheduleOnce(&View3_Eating_View::reset_sound, kComplaintLock);
}

void View3_Eating_View::reset_sound(float /*dt*/) {
    wrongVoiceLock = false;
}

void View3_Eating_View::phase_complete(float /*dt*/) {
    // Called some time after each feeding; until the board's count reaches the full number it does
    // nothing.
    if (board.fedCount() != WishBoard::kFeedings) {
        return;
    }
    if (Settingeating != nullptr) {
        Settingeating->OpenSettingPanel();
    }
    play("HOPE YOU LOVE ALL THE REFRESHMENTS.mp3");
    if (View3_Particle != nullptr) {
        View3_Particle->ResetParticle(true, SceneNodes::designPoint(512, 384), 0.01F);
    }
}
