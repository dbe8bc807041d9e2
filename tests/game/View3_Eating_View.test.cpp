// The refreshments phase driven through the game: layout, timers, picks, drags, feedings and the end.
// With SNUGGLE_REVIEW_SHOTS naming a folder, pictures of the key moments at 1024x768 and 1136x640 are kept there.
#include "Classes/View3_Eating_View.h"
#include "Classes/Globals.h"
#include "Classes/ParticleSetup.h"
#include "Classes/SettingPanel.h"
#include "engine/render/Texture.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "skeleton/SkeletonAnimation.h"
#include "tests/game/GameDriver.h"
#include "tests/game/ScreenTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <string>

namespace {

using View = View3_Eating_View;
// Each of these is a whole trace line, the call name and then the file name, because the tests
// count lines that are equal to it, not lines that contain it.
constexpr const char* kTap = "playEffect Tap button.mp3";
constexpr const char* kUnlike = "playEffect unlike.mp3";
constexpr const char* kThinking = "playEffect thinking bubble.mp3";
constexpr const char* kEnd = "playEffect HOPE YOU LOVE ALL THE REFRESHMENTS.mp3";
// The test can't know which clip of the group is played, so the group is matched as one pattern.
// The clip names have a space before ".mp3", and the pattern needs it too.
const std::regex kComplaint("playEffect (OOPS SORRY|NOT THIS 1|NO MY DEAR|AWW I AM SO SORRY) \\.mp3");
const std::regex kPraise("playEffect (YUMMY|YOU LOVE THIS 1|TASTY|SO GOD|HAVE IT|THAT'S FOR YOU|ENJOY IT|DELICIOUS|"
                         "AW THAT'S YOUR FAVORITE) \\.mp3");
// This starts with a capital "Popup", which sets the line logged for an opened bubble apart from
// the " popup..." lines logged for draws.
const std::regex kOpened("Popup[1-5]_Regenerated");

View* openEating(GameDriver& game) {
    return openScreen<View>(game, SceneId::View3_Eating_View);
}

// regex_match has to cover the whole line, so a pattern must spell out everything around the part
// that varies.
std::size_t countMatching(const std::vector<std::string>& lines, const std::regex& pattern) {
    return static_cast<std::size_t>(std::count_if(
        lines.begin(), lines.end(), [&](const std::string& line) { return std::regex_match(line, pattern); }));
}

// The guest whose bubble asks for something, 0 when none.
int wishingGuest(const View& view) {
    // The lowest guest number wins. Until the first bubble opens every guest holds a hidden wish,
    // so the answer is then 1 and says nothing about an open bubble.
    for (int guest = 1; guest <= View::kGuests; ++guest) {
        if (view.getWishes().wish(guest) != 0) {
            return guest;
        }
    }
    return 0;
}

// A piece of the kind still on the table (not eaten) whose centre picks up that kind alone.
int pieceToPick(const View& view, int kind) {
    for (int piece = 1; piece <= View::kPieces; ++piece) {
        const engine::Sprite* sprite = view.getPiece(kind, piece);
        // An eaten piece is left at scale 0, and a piece with a running action is still moving or
        // shrinking, so neither gives a steady point to press.
        if (sprite->getScaleX() <= 0 || sprite->getNumberOfRunningActions() != 0) {
            continue;
        }
        bool alone = true;
        for (int other = 1; other <= View::kKinds; ++other) {
            // The `other != kind` test sits in the loop condition, so the wished kind's own pieces
            // are skipped. Two pieces of that kind may still overlap, and the press can take a
            // different number from the one returned here. Tests that need the held piece
            // therefore read getSelection(kind) after the press.
            for (int n = 1; n <= View::kPieces && other != kind; ++n) {
                alone = alone && !view.getPiece(other, n)->getBoundingBox().containsPoint(centre(sprite));
            }
        }
        if (alone) {
            return piece;
        }
    }
    return 0;
}

// The finger point that puts a held piece of the kind on the point.
engine::Vec2 fingerFor(int kind, engine::Vec2 target) {
    // A held piece hangs above the finger, 100 points for a candy and 80 for other kinds. To bring
    // a cake to y 430 the finger goes to 350, and for a candy to 330.
    return {target.x, target.y - (kind == View::Candy ? 100.0F : 80.0F)};
}

// Presses on the piece and moves the finger in `steps` to `to`, without lifting it.
void dragPiece(GameDriver& game, const engine::Sprite* piece, engine::Vec2 to, int steps = 12) {
    // The start is copied before the press, and the piece isn't read again, so the path stays a
    // straight line even when the piece moves or is eaten on the way.
    const engine::Vec2 from = centre(piece);
    game.press(from.x, from.y);
    game.frames(1);
    for (int i = 1; i <= steps; ++i) {
        // t runs from 1/steps to exactly 1, so the last move lands on `to` and the caller can lift
        // the finger at that same point.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        game.move(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
        game.frames(1);
    }
}

engine::Vec2 mouthCentre(int guest) {
    const engine::Rect box = View::mouthBox(guest);
    return {box.getMidX(), box.getMidY()};
}

// Feeds the open wish by touch: a piece of the wished kind dragged to the guest's mouth, then lifted.
bool feedOpenWish(GameDriver& game, View& view) {
    // Zero is passed down the chain: no guest gives kind 0, kind 0 gives piece 0, and the function
    // returns false before it has touched the screen.
    const int guest = wishingGuest(view);
    const int kind = guest != 0 ? view.getWishes().wish(guest) : 0;
    const int piece = kind != 0 ? pieceToPick(view, kind) : 0;
    if (piece == 0) {
        return false;
    }
    // Comparing with the count before the drag makes both a missed feeding and a double one fail.
    // The feeding itself comes during the moves, when the piece reaches the mouth, so the release
    // is made with an empty hand.
    const int before = view.getWishes().fedCount();
    const engine::Vec2 finger = fingerFor(kind, mouthCentre(guest));
    dragPiece(game, view.getPiece(kind, piece), finger);
    game.release(finger.x, finger.y);
    game.frames(1);
    return view.getWishes().fedCount() == before + 1;
}

TEST(View3_Eating_View, TheTableIsLaidInDrawingOrderWithTheCandiesBetweenTheBigGlassLayers) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    View* view = openEating(game);
    ASSERT_NE(view, nullptr);
    // The layer's own children in drawing order, after the background, chairs and guests.
    const PlacedNode table[] = {
        {"view_3_ ipad_background.png", 512, 384, 1, 1, 0},
        {"view_3_ chair.png", 195, 240, 1, 1, 0},
        {"view_3_ chair.png", 110, 125, 1, 1, 0},
        {"view_3_ chair.png", 810, 240, 1, 1, 0},
        {"view_3_ chair.png", 925, 125, 1, 1, 0},
        {"view_3_ chair_1.png", 525, 228, 1, 1, 0},
        {"Character_2.json", 204, 192, -0.53f, 0.53f, 0},
        {"Character_1.json", 82, 88, 0.55f, 0.55f, 0},
        {"character_3.json", 790, 195, -0.33f, 0.33f, 0},
        {"character_4_1.json", 945, 75, 0.45f, 0.45f, 0},
        {"Girl.json", 510, 15, 0.65f, 0.65f, 0},
        {"view_3_ table.png", 500, 145, 1, 1, 0},
        {"view_3_ cake_plate.png", 608, 270, 1, 1, 0},
        {"view_3_ chocolet_plate.png", 407, 270, 1, 1, 0},
        {"view_3_ plate_1.png", 263, 166, 1, 1, 0},
        {"view_3_ plate_1.png", 754, 166, 1, 1, 0},
        {"view_3_ plate_1_small.png", 296, 244, 1, 1, 0},
        {"view_3_ plate_1_small.png", 713, 244, 1, 1, 0},
        {"view_3_ cup.png", 415, 214, 1, 1, 0},
        {"view_3_ cup.png", 608, 214, -1, 1, 0},
        {"view_3_ glass_1_small.png", 326, 233, 1, 1, 0},
        {"view_3_ glass_1.png", 308, 150, 1, 1, 0},
        {"view_3_ glass_1_small.png", 686, 233, 1, 1, 0},
        {"view_3_ glass_1.png", 699, 150, 1, 1, 0},
        {"view_3_ cake_plate.png", 595, 144, 1, 1, 0},
        {"view_3_ chocolet_plate.png", 407, 144, 1, 1, 0},
    };
    const auto& children = view->getChildren();
    // This is a fatal check because children[2] to children[4] are read by index below, and a
    // shorter list must end the test first.
    ASSERT_GT(children.size(), std::size(table));
    expectPlacedInOrder(view, table);
    // The two chairs on the right are mirrored by the flip flag while their scale stays 1, so the
    // table above can't show it. The second cup is mirrored the other way, by a scale of -1.
    EXPECT_FALSE(static_cast<const engine::Sprite*>(children[2])->isFlippedX());
    EXPECT_TRUE(static_cast<const engine::Sprite*>(children[3])->isFlippedX());
    EXPECT_TRUE(static_cast<const engine::Sprite*>(children[4])->isFlippedX());
    // Then the food at z 0 (chocolates, sandwiches, cupcakes, cakes), the shadow, and the glass around
    // the candies.
    std::size_t next = std::size(table);
    // `next` starts at 26, the length of the table, and steps through the children piece by piece.
    // The order of kinds in this list is the drawing order. Candies are left out because their
    // z-order of 6 puts them further on.
    for (const int kind : {View::Chocolate, View::Sandwich, View::Cupcake, View::Cake}) {
        for (int piece = 1; piece <= View::kPieces; ++piece) {
            EXPECT_EQ(children[next++], view->getPiece(kind, piece)) << kind << " " << piece;
        }
    }
    EXPECT_EQ(children[next]->getName(), "view_3_ shadow.png");
    EXPECT_EQ(children[next]->getPosition(), (engine::Vec2{512, 195}));
    EXPECT_EQ(view->getBigGlassBack()->getLocalZOrder(), 5);
    EXPECT_EQ(view->getBigGlassFront()->getLocalZOrder(), 7);
    // The two glass layers share one position and differ only in z-order, 5 and 7, so the candies
    // at 6 look as if they stand inside one glass.
    EXPECT_EQ(view->getBigGlassBack()->getPosition(), view->getBigGlassFront()->getPosition());
    for (int piece = 1; piece <= View::kPieces; ++piece) {
        EXPECT_EQ(view->getPiece(View::Candy, piece)->getLocalZOrder(), 6);
    }
    // 350 and -10 degrees look the same on screen, but the rotation is stored as it was given, so
    // each candy is compared with its own number.
    EXPECT_FLOAT_EQ(view->getPiece(View::Candy, 1)->getRotation(), 350);
    EXPECT_FLOAT_EQ(view->getPiece(View::Candy, 4)->getRotation(), -10);
    EXPECT_EQ(view->getPiece(View::Cake, 3)->getPosition(), (engine::Vec2{598, 171}));
    EXPECT_EQ(view->getPiece(View::Sandwich, 5)->getPosition(), (engine::Vec2{621, 260}));
    // Bubbles closed, each with its picture a little above its middle; the hand hidden; the panel and
    // the burst layer at their z-orders.
    for (int guest = 1; guest <= View::kGuests; ++guest) {
        const engine::Sprite* bubble = view->getBubble(guest);
        EXPECT_EQ(bubble->getLocalZOrder(), 1);
        EXPECT_FLOAT_EQ(bubble->getScaleX(), 0);
        const engine::Size size = bubble->getContentSize();
        // The y is 20 points above the middle whatever the picture's size: a bubble 100 points
        // high would put it at 70.
        EXPECT_EQ(view->getBubblePicture(guest)->getPosition(), (engine::Vec2{size.width / 2, 20 + size.height / 2}));
        EXPECT_NE(view->getWishes().wish(guest), 0) << "hidden wish of " << guest;
    }
    EXPECT_EQ(view->getBubble(3)->getPosition(), (engine::Vec2{855, 545}));
    EXPECT_FLOAT_EQ(view->getHintHand()->getScaleX(), 0);
    EXPECT_EQ(view->getHintHand()->getLocalZOrder(), 100);
    ASSERT_NE(Settingeating, nullptr);
    // At 1000 the panel is drawn over the burst layer at 500, the hand at 100 and the bubbles at
    // 1.
    EXPECT_EQ(Settingeating->getLocalZOrder(), 1000);
    ASSERT_NE(View3_Particle, nullptr);
    EXPECT_EQ(View3_Particle->getLocalZOrder(), 500);
}

TEST(View3_Eating_View, OnAPhoneTheLayerShiftsAndTheBackgroundIsThePhonePictureUnscaled) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    // These globals must be set before the screen is opened, since its children are placed and
    // scaled from them while it is being built.
    My_ScreenSize = engine::Size{480, 320};
    isIphone5 = true;
    I5_Width = 44;
    View* view = openEating(game);
    ASSERT_NE(view, nullptr);
    const float sx = 480.0f / 1024;
    const float sy = 320.0f / 768;
    // With these sizes sx is 0.46875, sy about 0.4167 and sm, their mean, about 0.4427. Positions
    // use sx and sy, while scales use one of the factors on its own.
    const float sm = (sx + sy) / 2;
    EXPECT_FLOAT_EQ(view->getPositionX(), 44);
    const engine::Node* background = view->getChildren().front();
    EXPECT_EQ(background->getName(), "view_3_ iphone_background.png");
    EXPECT_EQ(background->getPosition(), (engine::Vec2{240, 160}));
    EXPECT_FLOAT_EQ(background->getScaleX(), 1);
    // Guest 4 is scaled by the mean and guest 2 by sx, so the guests don't share one factor: about
    // 0.199 here against -0.248 on the next line.
    EXPECT_FLOAT_EQ(view->getGuest(4)->getScaleX(), 0.45f * sm);
    EXPECT_FLOAT_EQ(view->getGuest(2)->getScaleX(), -0.53f * sx);
    EXPECT_EQ(view->getPiece(View::Cake, 1)->getPosition(), (engine::Vec2{642 * sx, 157 * sy}));
    EXPECT_FLOAT_EQ(view->getPiece(View::Cake, 1)->getScaleX(), sm);
    // Only the corner of a mouth box follows the screen size, here to about (246, 179). The box
    // stays 15 by 15 points, so it covers relatively more of a small screen.
    EXPECT_EQ(View::mouthBox(5), (engine::Rect{525 * sx, 430 * sy, 15, 15}));
}

TEST(View3_Eating_View, VoiceBackKeyFirstBubbleWithTheHintHandAndIdleSetsFollowTheirTimes) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    View* view = openEating(game);
    ASSERT_NE(view, nullptr);
    game.clearTrace();
    game.advance(0.95);
    EXPECT_EQ(game.count(TraceKind::Sound, "playEffect TIME TO HAVE SOME REFRESHMENTS.mp3"), 0u);
    game.advance(0.1);
    EXPECT_EQ(game.count(TraceKind::Sound, "playEffect TIME TO HAVE SOME REFRESHMENTS.mp3"), 1u);
    // At about 1 s the back key is still ignored. The same key pressed near the end of this test,
    // after the first bubble, does leave the screen.
    game.backKey();
    game.frames(2);
    EXPECT_EQ(game.runningSceneName(), "View3_Eating_View");

    // The entry is kept as a pointer, because a newly started animation gets an entry of its own
    // even if it has the same name.
    const skeleton::TrackEntry* idle = view->getGuest(1)->getCurrent(0);
    game.advance(2.8); // 3.9 s
    for (int guest = 1; guest <= View::kGuests; ++guest) {
        EXPECT_NE(view->getWishes().wish(guest), 0) << "hidden wishes until the first bubble";
    }
    EXPECT_EQ(view->getCurrentWishKind(), 0);
    game.advance(0.15); // 4.05 s: one bubble, the hand from its food to the guest, a new idle set
    const int guest = wishingGuest(*view);
    ASSERT_NE(guest, 0);
    // wishingGuest returns the lowest number, so the guests below it are known to have no wish.
    // Checking those above it proves that exactly one wish is open.
    for (int other = guest + 1; other <= View::kGuests; ++other) {
        EXPECT_EQ(view->getWishes().wish(other), 0);
    }
    const int kind = view->getWishes().wish(guest);
    EXPECT_EQ(view->getCurrentWishKind(), kind);
    EXPECT_GT(view->getBubble(guest)->getScaleX(), 0);
    // The count can be above one, since a draw that has to be repeated starts the sound again.
    EXPECT_GE(game.count(TraceKind::Sound, kThinking), 1u);
    EXPECT_NE(view->getGuest(1)->getCurrent(0), idle);
    // Just after 4 s the bubble is still growing, so its scale was only checked to be above 0.
    // Half a second later it must have reached full size.
    game.advance(0.5);
    EXPECT_FLOAT_EQ(view->getBubble(guest)->getScaleX(), 1);
    // Only the last 16 characters are compared, 11 for "view3_popup", one digit and 4 for ".png",
    // so the folder in front of them doesn't matter.
    EXPECT_EQ(view->getBubblePicture(guest)->getTexture()->getPath().substr(
                  view->getBubblePicture(guest)->getTexture()->getPath().size() - 16),
              "view3_popup" + std::to_string(kind) + ".png");
    EXPECT_FLOAT_EQ(view->getHintHand()->getScaleX(), 0.6f);
    // An unused hand is parked at (10000, 10000), so being inside the screen's width shows that it
    // was really placed.
    EXPECT_GT(view->getHintHand()->getPositionX(), 0);
    EXPECT_LT(view->getHintHand()->getPositionX(), 1024);
    keepReviewPicture(game, "refreshments-first-bubble-1024x768");

    game.backKey();
    game.advance(1.1);
    EXPECT_EQ(game.runningSceneName(), "Level_Selection");
    EXPECT_GE(game.count(TraceKind::Sound, "stopAllEffects"), 1u);
}

TEST(View3_Eating_View, ATouchOnNoPieceDoesNothing) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    View* view = openEating(game);
    ASSERT_NE(view, nullptr);
    // By 4.6 s the first bubble and the hand are both out, so the trace cleared next holds only
    // what the touches cause.
    game.advance(4.6);
    game.clearTrace();
    for (const engine::Vec2 empty : {engine::Vec2{512, 600}, engine::Vec2{60, 400}, engine::Vec2{800, 40}}) {
        game.press(empty.x, empty.y);
        game.move(empty.x + 30, empty.y + 30);
        game.release(empty.x + 30, empty.y + 30);
    }
    game.advance(1.0);
    EXPECT_EQ(game.lines(TraceKind::Sound), std::vector<std::string>{});
    // A pick would hide the panel's menu and take the hint away, so both still being there shows
    // that no piece was taken.
    EXPECT_TRUE(Settingeating->getPanelMenu()->isVisible());
    EXPECT_TRUE(view->isHintShowing());
    for (int kind = 1; kind <= View::kKinds; ++kind) {
        EXPECT_EQ(view->getSelection(kind), 0);
    }
}

TEST(View3_Eating_View, RightAndWrongPicksWithOneComplaintPerLockAndEveryPickBeforeTheFirstBubbleWrong) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    View* view = openEating(game);
    ASSERT_NE(view, nullptr);
    game.advance(1.5);
    // Before the first bubble the current wish is 0, so even a hidden wish's food is a wrong pick.
    const int hidden = view->getWishes().wish(1);
    game.clearTrace();
    tapOn(game, view->getPiece(hidden, pieceToPick(*view, hidden)));
    EXPECT_FALSE(view->isHintShowing());
    EXPECT_EQ(game.count(TraceKind::Sound, kUnlike), 1u);
    // The complaint follows the "unlike" sound after a delay, so it is counted only once this time
    // has passed.
    game.advance(0.75);
    EXPECT_EQ(countMatching(game.lines(TraceKind::Sound), kComplaint), 1u);

    game.advance(2.0); // 4.25 s: the first bubble opens, with no hand since a piece was picked up
    const int guest = wishingGuest(*view);
    ASSERT_NE(guest, 0);
    const int wished = view->getWishes().wish(guest);
    EXPECT_FLOAT_EQ(view->getHintHand()->getScaleX(), 0);
    EXPECT_EQ(view->getHintHand()->getPosition(), (engine::Vec2{10000, 10000}));

    game.clearTrace();
    const engine::Sprite* right = view->getPiece(wished, pieceToPick(*view, wished));
    game.press(centre(right).x, centre(right).y);
    EXPECT_FALSE(Settingeating->getPanelMenu()->isVisible());
    // The piece's number is left open, because a neighbour of the same kind may lie under the
    // finger and be taken instead.
    EXPECT_NE(view->getSelection(wished), 0);
    game.release(centre(right).x, centre(right).y);
    EXPECT_TRUE(Settingeating->getPanelMenu()->isVisible());
    game.advance(1.0);
    // One tap sound per piece of the kind under the finger; no complaint.
    const auto sounds = game.lines(TraceKind::Sound);
    EXPECT_FALSE(sounds.empty());
    // Every sound has to be the tap, so an "unlike" or a late complaint within the second just
    // waited would make the two numbers differ.
    EXPECT_EQ(static_cast<std::size_t>(std::count(sounds.begin(), sounds.end(), kTap)), sounds.size());
    EXPECT_EQ(view->getGuest(4)->getCurrent(0)->animation->name(), "Idle_Eb");

    // Two wrong picks within the lock: each says "unlike", one complaint in all.
    const int wrong = wished % View::kKinds + 1;
    game.clearTrace();
    // The wrong kind is the next one after the wished kind, wrapping from the last to 1, so it
    // can't equal the wish. The piece is looked up anew for each tap because the one tapped before
    // may still be on its way home.
    tapOn(game, view->getPiece(wrong, pieceToPick(*view, wrong)));
    game.advance(0.8);
    EXPECT_TRUE(view->isWrongVoiceLocked());
    tapOn(game, view->getPiece(wrong, pieceToPick(*view, wrong)));
    game.advance(0.8);
    EXPECT_EQ(game.count(TraceKind::Sound, kUnlike), 2u);
    EXPECT_EQ(game.count(TraceKind::Sound, kTap), 2u) << "a wrong pick tests no further piece of its kind";
    EXPECT_EQ(countMatching(game.lines(TraceKind::Sound), kComplaint), 1u);
    EXPECT_EQ(view->getGuest(5)->getCurrent(0)->animation->name(), "Ignore_Food");
    // This is 2.4 s after the first wrong pick and 1.6 s after the second.
    game.advance(0.8); // the lock has gone: the next wrong pick complains again
    EXPECT_FALSE(view->isWrongVoiceLocked());
    tapOn(game, view->getPiece(wrong, pieceToPick(*view, wrong)));
    game.advance(0.8);
    // The trace hasn't been cleared since the first of the three wrong picks, so 2 means the
    // earlier complaint plus one new one.
    EXPECT_EQ(countMatching(game.lines(TraceKind::Sound), kComplaint), 2u);
}

TEST(View3_Eating_View, AWishedPiecePassesOtherGuestsAndIsEatenTheMomentItTouchesTheWishingMouth) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    View* view = openEating(game);
    ASSERT_NE(view, nullptr);
    game.advance(4.1);
    const int guest = wishingGuest(*view);
    ASSERT_NE(guest, 0);
    const int kind = view->getWishes().wish(guest);
    // Over every other guest's mouth first: nothing is eaten.
    const engine::Vec2 start = centre(view->getPiece(kind, pieceToPick(*view, kind)));
    game.press(start.x, start.y);
    // The number is read after the press, since overlapping pieces of a kind can make it differ
    // from the one aimed at.
    const int number = view->getSelection(kind);
    engine::Sprite* piece = view->getPiece(kind, number);
    for (int other = 1; other <= View::kGuests; ++other) {
        if (other == guest) {
            continue;
        }
        const engine::Vec2 finger = fingerFor(kind, mouthCentre(other));
        game.move(finger.x, finger.y);
        game.frames(1);
        EXPECT_EQ(view->getSelection(kind), number) << "over guest " << other;
        // Beside the selection, the z-order shows that the piece is still held: one that had been
        // let go would have left kHeldZOrder.
        EXPECT_EQ(piece->getLocalZOrder(), View::kHeldZOrder);
    }
    EXPECT_EQ(view->getWishes().fedCount(), 0);

    game.clearTrace();
    const engine::Vec2 finger = fingerFor(kind, mouthCentre(guest));
    // No frame is run between this move and the checks, so the feeding has to happen inside the
    // handling of the move itself.
    game.move(finger.x, finger.y);
    EXPECT_EQ(view->getWishes().fedCount(), 1) << "eaten while the finger is still down";
    EXPECT_EQ(view->getSelection(kind), 0);
    EXPECT_TRUE(view->getWishes().hasEaten(guest, kind));
    EXPECT_EQ(view->getEatingParticle(), nullptr) << "the burst is not kept past its feeding";
    EXPECT_EQ(game.lines(TraceKind::Log), (std::vector<std::string>{"done.....", "done.....1"}));
    game.frames(1);
    // A cake given to guest 3 is the one feeding that adds no burst. The wish is drawn at random,
    // so the expected result is worked out from the kind and the guest.
    const bool burst = !(kind == View::Cake && guest == 3);
    const auto& children = view->getChildren();
    // Asking for z-order 0 singles out a particle system placed directly among the view's
    // children, apart from the burst layer at 500.
    const bool burstAdded = std::any_of(children.begin(), children.end(), [](const engine::Node* node) {
        return dynamic_cast<const engine::ParticleSystem*>(node) != nullptr && node->getLocalZOrder() == 0;
    });
    EXPECT_EQ(burstAdded, burst);
    keepReviewPicture(game, "refreshments-eating-1024x768");
    // The finger goes on moving after its piece was eaten. With the selection back at 0, neither
    // this move nor the lift may bring the piece back.
    game.move(finger.x + 40, finger.y);
    game.release(finger.x + 40, finger.y);
    game.advance(1.0);
    EXPECT_FLOAT_EQ(piece->getScaleX(), 0);
    EXPECT_FLOAT_EQ(view->getBubble(guest)->getScaleX(), 0);
    EXPECT_GE(game.count(TraceKind::Sound, "playEffect eating.mp3"), 2u);

    // For the next 3 s the last wish's kind still counts as a right pick, and dropping it feeds nobody.
    game.clearTrace();
    // This is another piece of the kind, as the eaten one now has scale 0 and is passed over by
    // pieceToPick.
    const engine::Sprite* again = view->getPiece(kind, pieceToPick(*view, kind));
    dragPiece(game, again, fingerFor(kind, mouthCentre(guest)));
    game.release(fingerFor(kind, mouthCentre(guest)).x, fingerFor(kind, mouthCentre(guest)).y);
    // This wait ends before the 3 s are over, so no wish may be open yet. The longer wait below
    // goes past that moment.
    game.advance(0.9);
    EXPECT_EQ(game.count(TraceKind::Sound, kUnlike), 0u);
    EXPECT_EQ(view->getWishes().fedCount(), 1);
    EXPECT_EQ(wishingGuest(*view), 0);
    game.advance(1.2); // 3.0 s after the feeding: the next bubble
    EXPECT_NE(wishingGuest(*view), 0);
    EXPECT_EQ(countMatching(game.lines(TraceKind::Log), kOpened), 1u);
    EXPECT_EQ(countMatching(game.lines(TraceKind::Sound), kPraise), 1u);
}

// Cancelled touches end like lifted fingers.
TEST(View3_Eating_View, ACakeAndACandyHeldTogetherBothFlyHomeWhenTheFingerLifts) {
    // Each round launches a game of its own, so the second starts with all pieces at home.
    for (const bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "lifted");
        GameDriver game;
        ASSERT_TRUE(game.launch());
        View* view = openEating(game);
        ASSERT_NE(view, nullptr);
        game.advance(0.5);
        // A point on cake 2 and the candies, on no cupcake or sandwich.
        const engine::Rect cake = view->getPiece(View::Cake, 2)->getBoundingBox();
        const engine::Rect candy = view->getPiece(View::Candy, 5)->getBoundingBox();
        // The point is the middle of the area shared by the two boxes. For x ranges 540 to 580 and
        // 560 to 600 it is (560 + 580) / 2 = 570. If the boxes didn't overlap, the point would
        // fall outside them, and the check below would end the test.
        const engine::Vec2 both{
            (std::max(cake.getMinX(), candy.getMinX()) + std::min(cake.getMaxX(), candy.getMaxX())) / 2,
            (std::max(cake.getMinY(), candy.getMinY()) + std::min(cake.getMaxY(), candy.getMaxY())) / 2};
        ASSERT_TRUE(cake.containsPoint(both) && candy.containsPoint(both));
        game.press(both.x, both.y);
        ASSERT_NE(view->getSelection(View::Cake), 0);
        ASSERT_NE(view->getSelection(View::Candy), 0);
        ASSERT_EQ(view->getSelection(View::Cupcake) + view->getSelection(View::Sandwich), 0);
        const int cakePiece = view->getSelection(View::Cake);
        const int candyPiece = view->getSelection(View::Candy);
        for (float y = both.y; y <= 768; y += 40) {
            game.move(both.x, y);
            game.frames(1);
        }
        // Steps of 40 can stop short of the edge: from y 200 the last one is at 760. This move
        // ends exactly at 768, so the candy, held 100 points higher, is at 868, above the screen.
        game.move(both.x, 768);
        EXPECT_FLOAT_EQ(view->getPiece(View::Candy, candyPiece)->getPositionY(), 868);
        if (cancelled) {
            game.cancel(both.x, 768);
        } else {
            game.release(both.x, 768);
        }
        game.advance(0.3);
        const engine::Sprite* heldCake = view->getPiece(View::Cake, cakePiece);
        const engine::Sprite* heldCandy = view->getPiece(View::Candy, candyPiece);
        // This is the home of cake 2, and no other cake shares it, so the check also requires that
        // the press took cake 2.
        EXPECT_EQ(heldCake->getPosition(), (engine::Vec2{554, 160}));
        EXPECT_EQ(heldCake->getLocalZOrder(), 2);
        EXPECT_EQ(heldCandy->getLocalZOrder(), 6);
        // Candies 2 and 4 share one home and the others lie close by, so the candy under the
        // finger isn't fixed and its home is looked up by number.
        const engine::Vec2 candyHomes[] = {{505, 257}, {525, 261}, {513, 253}, {525, 261}, {502, 263}};
        EXPECT_EQ(heldCandy->getPosition(), candyHomes[candyPiece - 1]);
        EXPECT_EQ(view->getSelection(View::Cake) + view->getSelection(View::Candy), 0);
        EXPECT_TRUE(Settingeating->getPanelMenu()->isVisible());
    }
}

// Two fingers on the table: the cake the first one carried to the top edge is not left out of reach
// when the second takes another cake.
TEST(View3_Eating_View, ACarriedPieceFliesHomeWhenASecondFingerTakesAnotherOfItsKind) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    View* view = openEating(game);
    ASSERT_NE(view, nullptr);
    game.advance(0.5);
    const engine::Vec2 first = centre(view->getPiece(View::Cake, 1));
    // The last argument is the finger's number. Both fingers stay down together, and their moves
    // and lifts are told apart by it.
    game.press(first.x, first.y, 1);
    const int carried = view->getSelection(View::Cake);
    ASSERT_NE(carried, 0);
    // With the finger at 760 the cake hangs at 840, above the top edge, where no finger could
    // press it again if it were left there.
    game.move(first.x, 760, 1);
    game.frames(1);
    ASSERT_GT(view->getPiece(View::Cake, carried)->getPositionY(), 768);
    // Cake 4 is the second target unless the first finger already took it. The cake really taken
    // is read from the selection, since cakes overlap.
    const int other = carried == 4 ? 5 : 4;
    const engine::Vec2 second = centre(view->getPiece(View::Cake, other));
    game.press(second.x, second.y, 2);
    const int taken = view->getSelection(View::Cake);
    ASSERT_NE(taken, carried);
    game.release(second.x, second.y, 2);
    game.release(first.x, 760, 1);
    game.advance(0.3);
    const engine::Vec2 homes[] = {{642, 157}, {554, 160}, {598, 171}, {618, 140}, {579, 140}};
    // A cake comes home to a z-order of its own, from 1 to 3, and not to the 0 it was laid at.
    const int returnZ[] = {1, 2, 1, 2, 3};
    for (const int piece : {carried, taken}) {
        SCOPED_TRACE(piece);
        EXPECT_EQ(view->getPiece(View::Cake, piece)->getPosition(), homes[piece - 1]);
        EXPECT_EQ(view->getPiece(View::Cake, piece)->getLocalZOrder(), returnZ[piece - 1]);
    }
}

TEST(View3_Eating_View, AFeedingOfAHiddenWishBeforeTheFirstBubbleOpensOnlyOneBubble) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    View* view = openEating(game);
    ASSERT_NE(view, nullptr);
    game.advance(0.5);
    const int kind = view->getWishes().wish(1);
    const engine::Vec2 finger = fingerFor(kind, mouthCentre(1));
    dragPiece(game, view->getPiece(kind, pieceToPick(*view, kind)), finger);
    game.release(finger.x, finger.y);
    ASSERT_EQ(view->getWishes().fedCount(), 1);
    ASSERT_TRUE(view->getWishes().hasEaten(1, kind));
    game.clearTrace();
    // Two openings could fall in this time: one 3 s after the feeding, at about 3.7 s, and the
    // first bubble due at 4 s. The wait covers both, and exactly one may take place.
    game.advance(6.0);
    EXPECT_EQ(countMatching(game.lines(TraceKind::Log), kOpened), 1u);
    EXPECT_NE(wishingGuest(*view), 0);
}

// Plays the whole phase by touch, as a child would, and checks its end.
void playWholePhase(GameDriver& game, const std::string& size) {
    // The fatal checks return from this helper alone, not from the test that called it, and they
    // need it to return void.
    View* view = openEating(game);
    ASSERT_NE(view, nullptr);
    game.advance(4.6);
    keepReviewPicture(game, "refreshments-first-bubble-" + size);
    // Each of the 5 guests eats each of the 5 kinds once, which makes 25 feedings and uses up the
    // 25 pieces on the table.
    for (int feeding = 1; feeding <= 25; ++feeding) {
        SCOPED_TRACE(feeding);
        ASSERT_TRUE(feedOpenWish(game, *view));
        // The next bubble comes 3 s after a feeding, so 3.6 s leaves it time to open. The wait is
        // left out after the last feeding because the end of the phase is timed from there.
        if (feeding < 25) {
            game.advance(3.6);
        }
    }
    // Every draw of a wish, redraws included, started the thinking sound.
    const auto logs = game.lines(TraceKind::Log);
    const std::size_t draws = countMatching(logs, std::regex(" popup[1-5]_random_generated => [1-5]"));
    const auto sounds = game.lines(TraceKind::Sound);
    EXPECT_EQ(static_cast<std::size_t>(std::count(sounds.begin(), sounds.end(), kThinking)), draws);
    EXPECT_GT(draws, 25u) << "guests drew food they had eaten and drew again";
    // Each opening logs its draws, then the opened bubble's name, then each complete guest drawn before
    // it, the latest first.
    const std::regex drawLine(" popup([1-5])_random_generated => [1-5]");
    const std::regex openLine("Popup([1-5])_Regenerated");
    std::string lastDrawn;
    std::size_t skipped = 0;
    std::smatch match;
    // Starting at 1 gives every line looked at a line before it.
    for (std::size_t i = 1; i < logs.size(); ++i) {
        // The guest's number is copied into a string because `match` is overwritten by the next
        // regex_match.
        if (std::regex_match(logs[i - 1], match, drawLine)) {
            lastDrawn = match[1];
        }
        if (!std::regex_match(logs[i], match, openLine)) {
            continue;
        }
        // This call takes no match argument, so match[1] still holds the number from the opened
        // line found just above.
        if (std::regex_match(logs[i - 1], drawLine)) {
            EXPECT_EQ(match[1], lastDrawn) << "the opened bubble's line follows its draws";
        } else {
            // An opened line that follows another one belongs to a complete guest who was drawn
            // and passed over. No other kind of line may stand before it.
            ASSERT_TRUE(std::regex_match(logs[i - 1], openLine)) << logs[i - 1];
            ++skipped;
        }
    }
    EXPECT_GT(skipped, 0u) << "complete guests were drawn and skipped";
    // The skeletons log a line when asked for an animation they don't have, so none of these means
    // that every name used in the phase exists.
    EXPECT_EQ(countMatching(logs, std::regex("SkeletonAnimation .*: no animation .*")), 0u);

    const double fedAt = game.time();
    game.clearTrace();
    // The waits add up from the last feeding: no praise at 1.9 s, praise by 2.1 s, no closing
    // voice at 2.9 s, and the voice by 3.1 s.
    game.advance(1.9);
    EXPECT_EQ(countMatching(game.lines(TraceKind::Sound), kPraise), 0u);
    game.advance(0.2);
    EXPECT_EQ(countMatching(game.lines(TraceKind::Sound), kPraise), 1u);
    game.advance(0.8);
    EXPECT_EQ(game.count(TraceKind::Sound, kEnd), 0u);
    game.advance(0.2);
    EXPECT_EQ(game.count(TraceKind::Sound, kEnd), 1u);
    EXPECT_NEAR(game.time() - fedAt, 3.1, 0.05);
    EXPECT_GT(Settingeating->getNextButton()->getNumberOfRunningActions(), 0u);
    game.advance(1.0);
    keepReviewPicture(game, "refreshments-end-" + size);
    game.advance(4.0);
    EXPECT_EQ(wishingGuest(*view), 0);
    // The trace was cleared after the last feeding, so this covers the whole time since then, well
    // past the 3 s after which another bubble would otherwise open.
    EXPECT_EQ(countMatching(game.lines(TraceKind::Log), kOpened), 0u);
    EXPECT_EQ(view->getWishes().fedCount(), 25);
    for (int guest = 1; guest <= View::kGuests; ++guest) {
        EXPECT_TRUE(view->getWishes().isComplete(guest));
    }
}

TEST(View3_Eating_View, TwentyFiveFeedingsByTouchEndThePhaseWithPraiseCelebrationAndThePulsingArrow) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    playWholePhase(game, "1024x768");
}

TEST(View3_Eating_View, OnAPhoneScreenThePhaseIsPlayedToTheEndToo) {
    // Only the window's size changes. The helper uses the same touch points and times as on the
    // larger screen.
    DriverOptions phone;
    phone.width = 1136;
    phone.height = 640;
    GameDriver game(phone);
    ASSERT_TRUE(game.launch());
    playWholePhase(game, "1136x640");
}

} // namespace
