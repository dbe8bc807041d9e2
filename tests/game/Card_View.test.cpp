// The invitation card through the game driver: the node table, the three steps and their locks, the
// wording on each design, the sticker shelf and the drag, the completion, and a whole play-through by
// touch. With SNUGGLE_REVIEW_SHOTS=<folder> set, frames of every design with every wording, the open
// shelf and a finished card are written there for review (at 1024x768 and 1136x640, in "en" and "de").
#include "Classes/Card_View.h"
#include "Classes/DesignScale.h"
#include "Classes/Globals.h"
#include "Classes/HintAnimation.h"
#include "Classes/ParticleSetup.h"
#include "Classes/SettingPanel.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "tests/game/GameDriver.h"
#include "tests/game/ScreenTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Plays the invitation card screen with simulated touches and checks the nodes, sounds and step
// flags that result. The CardTest fixture launches a driver, opens the screen and supplies helpers
// that tap, wait or drag, and its tests are scripts built from them. The card step has to come
// first, since text and stickers do not react before it. Touch points are worked out from live
// nodes and converted to screen points, because the card layer can be shifted. The remaining tests
// create their own drivers to cover other languages, screen sizes and the phone layout.
constexpr const char* kTap = "playEffect Tap button.mp3";
constexpr const char* kPut = "playEffect put sound.mp3";

// A node's centre in design points of the screen, wherever its parents stand.
engine::Vec2 onScreen(const engine::Node* node) {
    // The centre is in the parent's coordinates, so the parent does the conversion, and the node
    // must have one.
    return node->getParent()->convertToWorldSpace(centre(node));
}

std::string pictureOf(const engine::Sprite* sprite) {
    // The texture's file tells which design is showing. The node's name does not: the card picture
    // is still called "card_1.png" after the design has changed.
    return std::filesystem::path(sprite->getTexture()->getPath()).filename().string();
}

DriverOptions device(const char* language, int width = 1024, int height = 768) {
    DriverOptions options;
    options.language = language;
    options.width = width;
    options.height = height;
    return options;
}

// A point of the card layer in design points of the screen.
engine::Vec2 screenPoint(const Card_View* card, engine::Vec2 layerPoint) {
    // On the phone layout the layer stands 44 points to the right, so a layer point cannot be used
    // as a touch point directly.
    return card->convertToWorldSpace(layerPoint);
}

// Opening the screen is left to each test instead of SetUp, so a test can choose driver options or
// clear the trace between launch and creation.
class CardTest : public ::testing::Test {
protected:
    void open(DriverOptions options = {}) {
        game = std::make_unique<GameDriver>(options);
        ASSERT_TRUE(game->launch());
        card = openScreen<Card_View>(*game, SceneId::Card_View);
        ASSERT_NE(card, nullptr);
        game->frames(1);
    }
    void tap(const engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Vec2 p = onScreen(node);
        game->tap(p.x, p.y);
    }
    // A card tap, then the 0.3 s lock runs out.
    void nextCard() {
        tap(card->getCardButton());
        // Waiting twice the length of the lock keeps the next tap in a test from being ignored.
        game->advance(0.6);
    }
    void nextText() {
        tap(card->getTextButton());
        game->advance(0.6);
    }
    // Waits until the shelf has slid in and insists that it is open, because the drags that follow
    // press on its thumbnails.
    void openShelf() {
        tap(card->getStickerButton());
        game->advance(1.1);
        ASSERT_TRUE(card->isShelfOpen());
    }
    void closeShelf() {
        tap(card->getCloseButton());
        game->advance(1.1);
    }
    // Presses on thumbnail `index`, drags the sticker so that it is held at `held` (layer points) and lifts.
    void dragFromShelf(int index, engine::Vec2 held, bool lift = true) {
        const engine::Vec2 from = onScreen(card->getThumbnail(index));
        // The sticker rides dragOffset() above the finger, so the finger has to stop that much
        // lower. With an offset of 100, holding a sticker at (500, 450) needs the finger at (500,
        // 350). The offset is asked for because it scales with the screen.
        const engine::Vec2 to = screenPoint(card, {held.x, held.y - Card_View::dragOffset()});
        game->press(from.x, from.y);
        game->move(to.x, to.y);
        if (lift) {
            game->release(to.x, to.y);
        }
    }
    // Takes a sticker standing on the card and drags it to be held at `held` (layer points).
    void dragPlaced(int tag, engine::Vec2 held) {
        // The press goes to the sticker's own centre, without the offset; only the end point is
        // corrected for it. A sticker parked off the card cannot be picked up this way.
        const engine::Vec2 from = onScreen(card->getStickers().sticker(tag));
        const engine::Vec2 to = screenPoint(card, {held.x, held.y - Card_View::dragOffset()});
        game->press(from.x, from.y);
        game->move(to.x, to.y);
        game->release(to.x, to.y);
    }
    // The count runs on until clearTrace(), so a test that wants only the sounds of one action
    // clears the trace just before it.
    [[nodiscard]] std::size_t sounds(const char* text) const { return game->count(TraceKind::Sound, text); }

    std::unique_ptr<GameDriver> game;
    // A plain pointer that the fixture does not delete; it is of use only while the card screen is
    // the one running.
    Card_View* card = nullptr;
};

// One row of an expected layout. The button table in the first test reuses z for the opacity.
struct Placed {
    const char* name;
    int z;
    float x, y;
};

TEST_F(CardTest, EveryNodeStandsInDrawingOrderWhereTheLayoutPutsIt) {
    open();
    // The row number is the child index, and the checks after the loop address children 9 to 11 by
    // it. A node added to the screen needs a row at its place, and those indices have to move
    // along. Position (10000, 10000) is where the screen parks what it does not show, and x = 1124
    // puts the closed shelf 100 points beyond the right edge.
    const Placed expected[] = {
        {"card_ipad-background.png", 0, 512, 384},
        {"card_1.png", 0, 510, 455},
        {"wording_1", 2, 10000, 10000},
        {"wording_2", 2, 10000, 10000},
        {"wording_3", 2, 10000, 10000},
        {"wording_4", 2, 10000, 10000},
        {"wording_5", 2, 10000, 10000},
        {"button_bar", 10, 0, 0},
        {"sticker_shelf", 10, 1124, 0},
        {"", 1000, 0, 0}, // the settings panel, then the particle and hint layers
        {"", 1000, 0, 0},
        {"", 1000, 0, 0},
    };
    const auto& children = card->getChildren();
    // The sizes must agree before the loop indexes both lists; a fatal check stops the test here
    // instead of reading past the end.
    ASSERT_EQ(children.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(children[i]->getName(), expected[i].name);
        EXPECT_EQ(children[i]->getLocalZOrder(), expected[i].z);
        EXPECT_EQ(children[i]->getPosition(), (engine::Vec2{expected[i].x, expected[i].y}));
    }
    EXPECT_EQ(children[9], card->getSettingPanel());
    EXPECT_EQ(children[9], Settingcard);
    EXPECT_EQ(children[10], card->getParticles());
    EXPECT_EQ(children[11], card->getHint());
    EXPECT_EQ(card->getSettingPanel()->getPrevButton()->getPosition(), (engine::Vec2{10000, 10000}));
    EXPECT_TRUE(card->getSettingPanel()->hasNext());
    // The picture node exists from the start, hidden and at scale 0, until the first card tap
    // brings it up.
    EXPECT_FALSE(card->getCardPicture()->isVisible());
    EXPECT_FLOAT_EQ(card->getCardPicture()->getScaleX(), 0);

    // The second number is the opacity here: 255 for the card button, which works at once, and 150
    // for the two that are still locked.
    const Placed buttons[] = {{"Card_card_button.png", 255, 359, 74},
                              {"Card_text_button.png", 150, 511, 74},
                              {"Card_sticker_button.png", 150, 663, 74}};
    ASSERT_EQ(card->getButtonBar()->getChildrenCount(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const engine::Node* button = card->getButtonBar()->getChildren()[i];
        EXPECT_EQ(button->getName(), buttons[i].name);
        EXPECT_EQ(button->getOpacity(), buttons[i].z);
        EXPECT_EQ(button->getPosition(), (engine::Vec2{buttons[i].x, buttons[i].y}));
    }
    // The shelf: page 0 shown, the other pages at scale 0 on the same five slots; the arrows 835 apart.
    EXPECT_EQ(card->getThumbnail(0)->getPosition(), (engine::Vec2{175, 76}));
    // Thumbnail indices count from 0 and file names from 1, so index 29 shows picture 30. With
    // five slots to a page it is in slot 29 % 5 = 4, the last one on page 5.
    EXPECT_EQ(card->getThumbnail(29)->getPosition(), (engine::Vec2{826, 83}));
    EXPECT_EQ(card->getThumbnail(29)->getName(), "card_thum_sticker_30.png");
    EXPECT_FLOAT_EQ(card->getThumbnail(4)->getScaleX(), 1);
    EXPECT_FLOAT_EQ(card->getThumbnail(5)->getScaleX(), 0);
    const engine::MenuItemImage* previous = card->getPagePrevious();
    const engine::MenuItemImage* next = card->getPageNext();
    EXPECT_EQ(previous->getOpacity(), 150);
    EXPECT_EQ(previous->getParent()->getPosition(), (engine::Vec2{511, 74}));
    // The positions differ by 835 plus one arrow's width, so for arrows of equal width 835 is the
    // free space between them, not the distance between their positions.
    EXPECT_FLOAT_EQ(next->getPosition().x - previous->getPosition().x,
                    835 + previous->getBoundingBox().size.width);
    EXPECT_EQ(card->getCloseButton()->getPosition(), (engine::Vec2{931, 140}));
    EXPECT_EQ(card->getCloseButton()->getParent()->getLocalZOrder(), 210);
}

TEST_F(CardTest, CreationQuietsTheSoundReportsTheScreenAndSpeaksAfterASecond) {
    game = std::make_unique<GameDriver>();
    ASSERT_TRUE(game->launch());
    // Clearing after the launch and before the screen is created makes the first two recorded
    // sound lines the screen's own. This is why the test does not use open().
    game->clearTrace();
    card = openScreen<Card_View>(*game, SceneId::Card_View);
    ASSERT_NE(card, nullptr);
    const auto quiet = game->lines(TraceKind::Sound);
    ASSERT_GE(quiet.size(), 2u);
    EXPECT_EQ(quiet[0], "stopAllEffects");
    EXPECT_EQ(quiet[1], "stopAllEffects");
    EXPECT_EQ(game->count(TraceKind::Host, "sendScreen snugglepawsgala_Card_View"), 1u);
    // The two waits bracket the one-second delay: nothing has been spoken after 0.9 s, and the
    // line has played once after 1.1 s.
    game->advance(0.9);
    EXPECT_EQ(sounds("playEffect CAN YOU HELP ME DESIGN THIS INVITATION .mp3"), 0u);
    game->advance(0.2);
    EXPECT_EQ(sounds("playEffect CAN YOU HELP ME DESIGN THIS INVITATION .mp3"), 1u);
    game->advance(2.0);
    game->backKey();
    game->advance(1.1);
    EXPECT_EQ(game->runningSceneName(), "Level_Selection");
}

TEST_F(CardTest, TextAndStickerButtonsAreDeadUntilTheFirstCard) {
    open();
    game->clearTrace();
    tap(card->getTextButton());
    tap(card->getStickerButton());
    // A full second passes before the checks, so a reaction that came late would show as well.
    game->advance(1.0);
    EXPECT_EQ(sounds(kTap), 0u);
    EXPECT_FALSE(card->isTextDone());
    EXPECT_FALSE(card->isShelfOpen());
    EXPECT_EQ(card->getWording().getLayer(1)->getPosition(), (engine::Vec2{10000, 10000}));

    nextCard();
    EXPECT_EQ(card->getCardDesign(), 1);
    EXPECT_TRUE(card->getCardPicture()->isVisible());
    EXPECT_FLOAT_EQ(card->getCardPicture()->getScaleX(), 1);
    // Full opacity is the visible sign that both buttons were unlocked by the first card.
    EXPECT_EQ(card->getTextButton()->getOpacity(), 255);
    EXPECT_EQ(card->getStickerButton()->getOpacity(), 255);
    EXPECT_EQ(sounds("playEffect card selection.mp3"), 1u);
}

TEST_F(CardTest, CardDesignsCycleFiveToOneHidingTheWordingAndRemovingTheStickers) {
    open();
    nextCard();
    nextText();
    openShelf();
    dragFromShelf(0, {500, 450});
    // Wording and a sticker are put on design 1 first, so that the card changes below have
    // something to clear away.
    ASSERT_EQ(card->getStickers().count(), 1);
    closeShelf();
    for (int design = 2; design <= 5; ++design) {
        nextCard();
        EXPECT_EQ(card->getCardDesign(), design);
        EXPECT_EQ(pictureOf(card->getCardPicture()), "card_" + std::to_string(design) + ".png");
    }
    // The card changes set the wording back to the first layout, so two taps are needed to reach
    // layout 2. On design 5 it stands at x = 300.
    nextText();
    nextText();
    ASSERT_EQ(card->getWording().getLayer(2)->getPositionX(), 300);
    nextCard();
    EXPECT_EQ(card->getCardDesign(), 1);
    // getTextLayout() names the layout that the next text tap will show, not the one on view. The
    // card change puts it back to 1.
    EXPECT_EQ(card->getTextLayout(), 1);
    for (int layout = 1; layout <= 5; ++layout) {
        EXPECT_EQ(card->getWording().getLayer(layout)->getPosition(), (engine::Vec2{10000, 10000}));
    }
    EXPECT_EQ(card->getStickers().count(), 0);
    // The first sticker carries tag 0. Looking it up among the children proves that the node
    // itself is gone, not just the count.
    EXPECT_EQ(card->getChildByTag(0), nullptr);
    // A step once done stays done, even though the wording and the stickers it produced have been
    // removed.
    EXPECT_TRUE(card->isCardDone());
    EXPECT_TRUE(card->isTextDone());
    EXPECT_TRUE(card->isStickerDone());
    // The first text tap on the new card shows layout 1 again.
    nextText();
    EXPECT_EQ(card->getWording().getLayer(1)->getPosition(), (engine::Vec2{0, 0}));
}

TEST_F(CardTest, StepTapsWithinTheLockAreIgnoredWhileDraggingStillWorks) {
    open();
    nextCard();
    openShelf();
    dragFromShelf(0, {500, 450});
    closeShelf();
    game->clearTrace();
    tap(card->getCardButton());
    game->advance(0.1);
    EXPECT_TRUE(card->isBusy());
    // The wobble and the lock: neither button reacts, and the sticker drags all the same.
    tap(card->getCardButton());
    tap(card->getTextButton());
    // Only the first of the two card taps counted: one step from design 1 to 2. The second came
    // 0.1 s later, within the lock.
    EXPECT_EQ(card->getCardDesign(), 2);
    EXPECT_FALSE(card->isTextDone());
    EXPECT_EQ(card->getStickers().count(), 0);
    // A new sticker would need the shelf; drag one placed before the lock instead.
    game->advance(0.6);
    openShelf();
    dragFromShelf(1, {400, 400});
    closeShelf();
    tap(card->getTextButton());
    game->advance(0.1);
    ASSERT_TRUE(card->isBusy());
    // Tags follow the order of placing, not the thumbnail: the sticker from thumbnail 1 is the
    // first on this new card and so has tag 0.
    dragPlaced(0, {600, 500});
    EXPECT_EQ(card->getStickers().sticker(0)->getPosition(), (engine::Vec2{600, 500}));
    // One sound for the drop from the shelf and one for this drag; the trace was last cleared
    // before either.
    EXPECT_EQ(sounds(kPut), 2u);
    tap(card->getTextButton());
    game->advance(0.5);
    EXPECT_EQ(card->getTextLayout(), 2); // one wording only
}

TEST_F(CardTest, PageArrowsStopAtTheEnds) {
    open();
    nextCard();
    openShelf();
    game->clearTrace();
    tap(card->getPagePrevious());
    game->advance(0.6);
    EXPECT_EQ(card->getStickerPage(), 0);
    EXPECT_EQ(game->count(TraceKind::Sound, "playEffect Other button.mp3"), 0u);
    // Seven taps are two more than the five steps from page 0 to page 5. The surplus taps must
    // change nothing and make no sound, which is why five sounds are expected.
    for (int page = 1; page <= 7; ++page) {
        tap(card->getPageNext());
        game->advance(0.6);
    }
    EXPECT_EQ(card->getStickerPage(), 5);
    EXPECT_EQ(card->getPageFirst(), 25);
    EXPECT_EQ(game->count(TraceKind::Sound, "playEffect Other button.mp3"), 5u);
    EXPECT_EQ(card->getPageNext()->getOpacity(), 150);
    EXPECT_EQ(card->getPagePrevious()->getOpacity(), 255);
    // Thumbnail 24 is the last one of page 4 and 25 the first of page 5, so this pair checks both
    // sides of the page border.
    EXPECT_FLOAT_EQ(card->getThumbnail(24)->getScaleX(), 0);
    EXPECT_FLOAT_EQ(card->getThumbnail(25)->getScaleX(), 1);
    // The last page's first thumbnail gives sticker 26.
    dragFromShelf(25, {500, 450});
    EXPECT_EQ(card->getStickers().sticker(0)->getName(), "card_sticker_26.png");
    tap(card->getPagePrevious());
    game->advance(0.6);
    EXPECT_EQ(card->getStickerPage(), 4);
    EXPECT_EQ(card->getPageNext()->getOpacity(), 255);
}

TEST_F(CardTest, DropsCountOnlyStrictlyInsideTheCardAndOnlyAcceptedDropsCompleteTheStep) {
    struct Drop {
        float x, y;
        bool accepted;
    };
    // The limits are x from 140 to 890 and y from 200 to 700, and they do not count as inside. The
    // first four rows lie exactly on one limit each, the last four one point within it. The
    // refused rows come first so that the sticker step can be seen still open after them.
    const Drop drops[] = {{140, 450, false}, {890, 450, false}, {500, 200, false}, {500, 700, false},
                          {141, 450, true},  {889, 450, true},  {500, 201, true},  {500, 699, true}};
    open();
    nextCard();
    openShelf();
    game->advance(20); // the sticker step completes whenever the first drop lands
    int placed = 0;
    for (const Drop& drop : drops) {
        SCOPED_TRACE(testing::Message() << drop.x << ", " << drop.y);
        game->clearTrace();
        dragFromShelf(2, {drop.x, drop.y});
        placed += drop.accepted ? 1 : 0;
        EXPECT_EQ(card->getStickers().count(), placed);
        EXPECT_EQ(sounds(kPut), drop.accepted ? 1u : 0u);
        EXPECT_EQ(card->isStickerDone(), placed > 0);
        // The panel menu is hidden during a drag and has to come back after a refused drop as well
        // as an accepted one.
        EXPECT_TRUE(card->getSettingPanel()->getPanelMenu()->isVisible());
    }
    const engine::Sprite* last = card->getStickers().sticker(placed - 1);
    // Four drops were accepted, so the last has tag 3 and stands where the final row put it.
    EXPECT_EQ(last->getPosition(), (engine::Vec2{500, 699}));
    EXPECT_EQ(last->getLocalZOrder(), 2);
    EXPECT_EQ(last->getName(), "card_sticker_3.png");
}

TEST_F(CardTest, PlacedStickersDraggedOffTheCardStayParkedAndCounted) {
    open();
    nextCard();
    openShelf();
    dragFromShelf(0, {300, 300});
    dragFromShelf(1, {600, 300});
    // x = 100 is beyond the left limit of 140. A new sticker dropped there would be refused, but
    // one already placed keeps its tag and its place in the count and is only moved out of sight.
    dragPlaced(0, {100, 300});
    EXPECT_EQ(card->getStickers().count(), 2);
    EXPECT_EQ(card->getStickers().sticker(0)->getPosition(), (engine::Vec2{10000, 10000}));
    EXPECT_EQ(card->getStickers().sticker(1)->getPosition(), (engine::Vec2{600, 300}));
    // A new sticker takes the next tag.
    dragFromShelf(2, {400, 400});
    EXPECT_EQ(card->getStickers().sticker(2)->getName(), "card_sticker_3.png");
}

TEST_F(CardTest, OverlappingStickersBothClickAndTheLaterOneIsDragged) {
    open();
    nextCard();
    openShelf();
    dragFromShelf(0, {500, 450});
    dragFromShelf(1, {520, 460});
    closeShelf();
    game->clearTrace();
    // The point lies midway between the centres (500, 450) and (520, 460), so both stickers are
    // under the finger.
    const engine::Vec2 finger = screenPoint(card, {510, 455});
    game->press(finger.x, finger.y);
    EXPECT_EQ(sounds(kTap), 2u);
    EXPECT_TRUE(card->getStickers().isDraggingPlaced());
    EXPECT_EQ(card->getStickers().getDraggedIndex(), 1);
    // Both touched stickers are raised to 16, although only the later one follows the finger. The
    // dragged one goes back to 2 when it is dropped.
    EXPECT_EQ(card->getStickers().sticker(0)->getLocalZOrder(), 16);
    EXPECT_EQ(card->getStickers().sticker(1)->getLocalZOrder(), 16);
    EXPECT_FALSE(card->getSettingPanel()->getPanelMenu()->isVisible());
    game->move(700, 400);
    game->release(700, 400);
    // The sticker ends dragOffset() above the point of release. The finger coordinates serve as
    // layer points here because the layer is not shifted on this screen.
    EXPECT_EQ(card->getStickers().sticker(1)->getPosition(), (engine::Vec2{700, 400 + Card_View::dragOffset()}));
    EXPECT_EQ(card->getStickers().sticker(0)->getPosition(), (engine::Vec2{500, 450}));
    EXPECT_EQ(card->getStickers().sticker(1)->getLocalZOrder(), 2);
    EXPECT_TRUE(card->getSettingPanel()->getPanelMenu()->isVisible());
}

TEST_F(CardTest, ThousandsOfPickAndRefuseCyclesLeaveTheCardAsItWas) {
    open();
    nextCard();
    openShelf();
    dragFromShelf(0, {500, 450});
    // Taken after one sticker is on the card, so a node left behind by any refused pick would
    // raise the number.
    const std::size_t children = card->getChildrenCount();
    const engine::Vec2 thumb = onScreen(card->getThumbnail(3));
    for (int cycle = 0; cycle < 10000; ++cycle) {
        game->press(thumb.x, thumb.y);
        game->move(thumb.x, thumb.y + 5);
        game->release(thumb.x, thumb.y + 5);
    }
    EXPECT_EQ(card->getStickers().count(), 1);
    EXPECT_EQ(card->getChildrenCount(), children);
    // Refused picks use up no tag: after ten thousand of them the next accepted sticker still gets
    // tag 1.
    dragFromShelf(3, {600, 450});
    EXPECT_EQ(card->getStickers().sticker(1)->getName(), "card_sticker_4.png");
}

TEST_F(CardTest, TheCardHoldsAtMostTwoHundredStickers) {
    open();
    nextCard();
    openShelf();
    const engine::Vec2 thumb = onScreen(card->getThumbnail(0));
    const engine::Vec2 onCard = screenPoint(card, {500, 450 - Card_View::dragOffset()});
    // 205 attempts against a limit of 200 leave five refusals, each with its own log line. The
    // tags in use run from 0 to 199, hence the two lookups below.
    for (int i = 0; i < 205; ++i) {
        game->press(thumb.x, thumb.y);
        game->move(onCard.x, onCard.y);
        game->release(onCard.x, onCard.y);
    }
    EXPECT_EQ(card->getStickers().count(), 200);
    EXPECT_EQ(game->count(TraceKind::Log, "Card_View: 200 stickers on the card already; no more are made"), 5u);
    EXPECT_NE(card->getChildByTag(199), nullptr);
    EXPECT_EQ(card->getChildByTag(200), nullptr);
}

TEST_F(CardTest, ACardTapFromASecondFingerLetsGoOfTheHeldSticker) {
    open();
    nextCard();
    openShelf();
    dragFromShelf(0, {500, 450});
    closeShelf();
    const engine::Vec2 held = screenPoint(card, {500, 450});
    // The last argument tells the fingers apart: finger 1 keeps hold of the sticker while finger 2
    // taps the card button.
    game->press(held.x, held.y, 1);
    ASSERT_TRUE(card->getStickers().isDraggingPlaced());
    ASSERT_FALSE(card->getSettingPanel()->getPanelMenu()->isVisible());
    const engine::Vec2 button = onScreen(card->getCardButton());
    game->press(button.x, button.y, 2);
    game->release(button.x, button.y, 2);
    // Changing the card removes the stickers, the held one included. The drag must end with it, or
    // the screen would go on holding a sticker that is gone and the panel menu would stay hidden.
    EXPECT_EQ(card->getStickers().count(), 0);
    EXPECT_FALSE(card->getStickers().isDraggingPlaced());
    EXPECT_TRUE(card->getSettingPanel()->getPanelMenu()->isVisible());
    // Finger 1 is still down and now moves and lifts with nothing in its hold; this must neither
    // bring a sticker back nor hide the menu.
    game->move(held.x + 50, held.y, 1);
    game->release(held.x + 50, held.y, 1);
    game->advance(0.5);
    EXPECT_EQ(card->getStickers().count(), 0);
    EXPECT_TRUE(card->getSettingPanel()->getPanelMenu()->isVisible());
}

TEST_F(CardTest, ACancelledTouchEndsADragLikeALift) {
    open();
    nextCard();
    openShelf();
    const engine::Vec2 from = onScreen(card->getThumbnail(0));
    const engine::Vec2 to = screenPoint(card, {500, 450 - Card_View::dragOffset()});
    game->press(from.x, from.y);
    game->move(to.x, to.y);
    // The cancel takes the place of the release. The sticker stays where it was held, counts as
    // placed and completes the step, and the panel menu returns.
    game->cancel(to.x, to.y);
    EXPECT_FALSE(card->getStickers().isDraggingPlaced());
    EXPECT_EQ(card->getStickers().sticker(0)->getPosition(), (engine::Vec2{500, 450}));
    EXPECT_TRUE(card->isStickerDone());
    EXPECT_TRUE(card->getSettingPanel()->getPanelMenu()->isVisible());
}

TEST_F(CardTest, TheDragHintRunsTheFirstTimeTheShelfOpensOnly) {
    open();
    nextCard();
    openShelf();
    const engine::Sprite* hand = card->getHint()->getHand();
    EXPECT_EQ(hand->getOpacity(), 255);
    EXPECT_GE(hand->getPositionX(), 220);
    closeShelf();
    EXPECT_EQ(hand->getOpacity(), 0);
    openShelf();
    // The extra wait gives a hint that started late the time to appear before it is ruled out.
    game->advance(1.5);
    EXPECT_EQ(hand->getOpacity(), 0);
    // The bar and the shelf trade places: the bar leaves to the left by the screen width of 1024
    // while the shelf comes in from 1124 to 0. Closing reverses both.
    EXPECT_EQ(card->getButtonBar()->getPosition(), (engine::Vec2{-1024, 0}));
    EXPECT_EQ(card->getShelf()->getPosition(), (engine::Vec2{0, 0}));
    closeShelf();
    EXPECT_EQ(card->getButtonBar()->getPosition(), (engine::Vec2{0, 0}));
    EXPECT_EQ(card->getShelf()->getPosition(), (engine::Vec2{1124, 0}));
}

TEST_F(CardTest, EachWordingStandsWhereItsCardDesignPutsIt) {
    struct Case {
        int design, layout;
        float x, y, scale;
    };
    // The rows follow the order in which taps reach them, so the loops below need not go round
    // again. For design 4 with layout 2, the card tap sets the next layout to 1, one text tap
    // moves it to 2, and the tap after the loop shows it.
    const Case cases[] = {{1, 2, -20, 0, 1}, {2, 1, 330, -10, 1}, {3, 1, -40, -20, 1},
                          {4, 2, 310, -5, 1}, {5, 1, 285, -10, 0.85f}, {5, 2, 300, -5, 0.9f},
                          {5, 3, 285, 0, 0.85f}};
    open();
    int design = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "design " << c.design << " layout " << c.layout);
        while (design != c.design) {
            nextCard();
            design = card->getCardDesign();
        }
        while (card->getTextLayout() != c.layout) {
            nextText();
        }
        nextText();
        const engine::Layer* shown = card->getWording().getLayer(c.layout);
        EXPECT_EQ(shown->getPosition(), (engine::Vec2{c.x, c.y}));
        EXPECT_FLOAT_EQ(shown->getScaleX(), c.scale);
        // One wording is shown at a time, so the other four layers must be parked.
        for (int other = 1; other <= 5; ++other) {
            if (other != c.layout) {
                EXPECT_EQ(card->getWording().getLayer(other)->getPosition(), (engine::Vec2{10000, 10000}));
            }
        }
    }
}

TEST(CardWordingLabels, LayoutFiveBodyIsSmallerOnlyForAfrikaansAndBelarusian) {
    for (const char* language : {"af", "be", "de", "en"}) {
        SCOPED_TRACE(language);
        // The language is an option of the driver, so each one needs a driver and a launch of its
        // own.
        GameDriver game(device(language));
        ASSERT_TRUE(game.launch());
        auto* card = openScreen<Card_View>(game, SceneId::Card_View);
        ASSERT_NE(card, nullptr);
        const bool narrow = std::string(language) == "af" || std::string(language) == "be";
        // The labels of a layer are in the order title, body, closing line, so index 1 is the
        // body.
        const auto* body = dynamic_cast<const engine::Label*>(card->getWording().getLayer(5)->getChildren()[1]);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->getName(), "fifth text");
        EXPECT_FLOAT_EQ(body->getFontSize(), narrow ? 22 : 28);
        // The body is the same English sentence in all four languages, so the smaller size goes
        // with the language and not with a longer text.
        EXPECT_EQ(body->getString(), "Wear your comfiest pyjamas and come and play!");
    }
}

TEST(CardWordingLabels, EveryLabelHasItsFontSizeColourAndWrappingWidth) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    auto* card = openScreen<Card_View>(game, SceneId::Card_View);
    ASSERT_NE(card, nullptr);
    struct Spec {
        const char* key;
        const char* font;
        float size, width, x, y;
        engine::Color3B colour;
    };
    // One row per layout, and within it one entry per label in child order. The key is compared
    // with the label's node name, so the order of creation matters as well as the values.
    const Spec specs[5][3] = {
        {{"FirstTitle", "Brushwick", 42, 450, 370, 625, {246, 86, 156}},
         {"FirstText", "Brushwick", 35, 400, 380, 468, {182, 106, 238}},
         {"Love", "Brushwick", 26, 400, 440, 300, {223, 50, 45}}},
        {{"second Title", "Brushwick", 50, 450, 370, 625, {64, 182, 184}},
         {"Second text", "Always In My Heart", 50, 400, 360, 468, {183, 2, 0}},
         {"Love", "Always In My Heart", 24, 400, 420, 300, {29, 78, 79}}},
        {{"third Title", "CF Haunted House", 50, 450, 370, 625, {42, 162, 229}},
         {"third text", "GROBOLD", 26, 400, 362, 468, {232, 108, 152}},
         {"Love", "CF Haunted House", 25, 400, 452, 300, {186, 0, 14}}},
        {{"forth title", "HVD Comic Serif Pro", 50, 450, 370, 625, {142, 14, 208}},
         {"forth text", "HVD Comic Serif Pro", 32, 400, 362, 468, {215, 35, 35}},
         {"Love", "Always In My Heart", 26, 400, 440, 300, {186, 0, 14}}},
        {{"fifth title", "ArtTimes", 50, 450, 370, 625, {204, 22, 56}},
         {"fifth text", "Atilla", 28, 400, 370, 468, {213, 8, 105}},
         {"Love", "Atilla", 26, 400, 440, 300, {191, 17, 47}}},
    };
    for (int layout = 1; layout <= 5; ++layout) {
        const auto& labels = card->getWording().getLayer(layout)->getChildren();
        ASSERT_EQ(labels.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            const Spec& spec = specs[layout - 1][i];
            SCOPED_TRACE(spec.key);
            const auto* label = dynamic_cast<const engine::Label*>(labels[i]);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->getName(), spec.key);
            EXPECT_EQ(label->getFontName(), spec.font);
            EXPECT_FLOAT_EQ(label->getFontSize(), spec.size);
            EXPECT_FLOAT_EQ(label->getDimensions().width, spec.width);
            EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::Center);
            EXPECT_EQ(label->getPosition(), (engine::Vec2{spec.x, spec.y}));
            EXPECT_EQ(label->getColor(), spec.colour);
            // The text itself is not compared here; it only has to be there.
            EXPECT_FALSE(label->getString().empty());
        }
    }
}

TEST_F(CardTest, CompletionComesOnceOnTheFirstFrameAfterAllThreeSteps) {
    open();
    nextCard();
    nextText();
    openShelf();
    // With the card and text steps done and the sticker step open, even a long wait must not start
    // the completion.
    game->advance(5);
    EXPECT_FALSE(card->getSettingPanel()->getNextButton()->getNumberOfRunningActions() > 0);
    const engine::Vec2 from = onScreen(card->getThumbnail(0));
    const engine::Vec2 to = screenPoint(card, {500, 450 - Card_View::dragOffset()});
    game->press(from.x, from.y);
    game->move(to.x, to.y);
    // Cleared with the sticker still held, so that what is counted below begins with the release,
    // the act that completes the last step.
    game->clearTrace();
    game->release(to.x, to.y);
    game->frames(1);
    // The next button is already animating one frame after the drop, while the burst and its sound
    // follow within about half a second.
    EXPECT_GT(card->getSettingPanel()->getNextButton()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(sounds("playEffect particle 2.mp3"), 0u);
    game->advance(0.55);
    EXPECT_EQ(sounds("playEffect particle 2.mp3"), 1u);
    EXPECT_TRUE(card->getParticles()->isPhaseBurst());
    // Later steps bring no second burst.
    dragFromShelf(1, {600, 450});
    closeShelf();
    nextCard();
    nextText();
    // Much longer than the first burst took to arrive, so a second one would have been heard by
    // now.
    game->advance(3);
    EXPECT_EQ(sounds("playEffect particle 2.mp3"), 1u);
}

TEST(CardPhoneLayout, ThePhoneBackgroundTheShiftedLayerAndTheLongerDragOffset) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    // These globals are set after the launch and before the screen is opened, because the screen
    // takes its layout from them while it is being built.
    My_ScreenSize = engine::Size{480, 320};
    isIphone5 = true;
    I5_Width = 44;
    auto* card = openScreen<Card_View>(game, SceneId::Card_View);
    ASSERT_NE(card, nullptr);
    // The factors bring 1024 x 768 layout numbers to a 480 x 320 screen: the card button's 359
    // becomes about 168.3 across and its 74 about 30.8 up.
    const float sx = 480.0f / 1024;
    const float sy = 320.0f / 768;
    EXPECT_FLOAT_EQ(card->getPositionX(), 44);
    const engine::Node* background = card->getChildren().front();
    EXPECT_EQ(background->getName(), "card_iphone_background.png");
    EXPECT_EQ(background->getPosition(), (engine::Vec2{240, 160}));
    EXPECT_FLOAT_EQ(background->getScaleX(), 1);
    EXPECT_FLOAT_EQ(Card_View::dragOffset(), 100 * sy);
    EXPECT_EQ(card->getShelf()->getPosition(), (engine::Vec2{1124 * sx, 0}));
    EXPECT_EQ(card->getCardButton()->getPosition(), (engine::Vec2{359 * sx, 74 * sy}));
    game.frames(1);
    // Taps land on the shifted buttons: the card, then the shelf and a sticker held above the finger.
    const engine::Vec2 button = onScreen(card->getCardButton());
    game.tap(button.x, button.y);
    game.advance(0.7);
    EXPECT_EQ(card->getCardDesign(), 1);
    const engine::Vec2 stickers = onScreen(card->getStickerButton());
    game.tap(stickers.x, stickers.y);
    game.advance(1.1);
    ASSERT_TRUE(card->isShelfOpen());
    const engine::Vec2 thumb = onScreen(card->getThumbnail(0));
    game.press(thumb.x, thumb.y);
    // Adding the layer's shift of 44 puts the finger at x = 250 within the layer. The sticker is
    // held 100 * 320 / 768, about 41.7, above it and so lands near (250, 191.7).
    game.move(44 + 250, 150);
    game.release(44 + 250, 150);
    ASSERT_EQ(card->getStickers().count(), 1);
    const engine::Vec2 placed = card->getStickers().sticker(0)->getPosition();
    EXPECT_NEAR(placed.x, 250, 0.01);
    EXPECT_NEAR(placed.y, 150 + 100 * sy, 0.01);
}

// The first node of the running tree with this name, as a scripted player finds it.
const engine::Node* findNamed(const engine::Node* root, const std::string& name) {
    // A node is tested before its children, and each child's branch is searched to its end before
    // the next, so of several nodes with one name the first in that order is returned. A name that
    // does not occur gives null.
    if (root->getName() == name) {
        return root;
    }
    for (const engine::Node* child : root->getChildren()) {
        if (const engine::Node* found = findNamed(child, name)) {
            return found;
        }
    }
    return nullptr;
}

TEST(CardPlayThrough, TouchesAloneDesignTheCardCompleteThePhaseAndWalkOn) {
    for (const DriverOptions& options : {device("en"), device("de", 1136, 640)}) {
        SCOPED_TRACE(options.width);
        GameDriver game(options);
        ASSERT_TRUE(game.launch());
        Selected_Level = 1; // as the hub leaves it
        ASSERT_NE(openScreen<Card_View>(game, SceneId::Card_View), nullptr);
        const engine::Node* root = game.runningLayer();
        const auto tapNamed = [&](const std::string& name) {
            // Looked up anew for each touch, since some targets, such as a placed sticker, come
            // into being only during the play.
            const engine::Node* node = findNamed(root, name);
            ASSERT_NE(node, nullptr) << name;
            const engine::Vec2 p = onScreen(node);
            game.tap(p.x, p.y);
            // The one wait for every button is long enough for both the step lock and the slide of
            // the shelf.
            game.advance(1.2);
        };
        const auto drag = [&](const std::string& from, engine::Vec2 to) {
            const engine::Node* node = findNamed(root, from);
            ASSERT_NE(node, nullptr) << from;
            const engine::Vec2 p = onScreen(node);
            game.press(p.x, p.y);
            // A stop halfway makes the path more than a single jump, as with a moving finger.
            game.move((p.x + to.x) / 2, (p.y + to.y) / 2);
            game.move(to.x, to.y);
            game.release(to.x, to.y);
            game.advance(0.3);
        };
        game.advance(0.5);
        for (int design = 1; design <= 5; ++design) {
            tapNamed("Card_card_button.png");
        }
        tapNamed("Card_text_button.png");
        tapNamed("Card_sticker_button.png");
        // The shelf opens on thumbnails 1 to 5. One page on are 6 to 10, from which the four drags
        // below take theirs.
        tapNamed("card_next.png");
        // On the card, in screen points: its middle and two spots beside it.
        const engine::Node* picture = findNamed(root, "card_1.png");
        ASSERT_NE(picture, nullptr);
        const engine::Vec2 middle = onScreen(picture);
        const float across = picture->getBoundingBox().size.width / 4;
        // These are finger points, so each sticker lands dragOffset() higher, which is still on
        // the card.
        drag("card_thum_sticker_6.png", {middle.x - across, middle.y});
        drag("card_thum_sticker_7.png", {middle.x, middle.y});
        drag("card_thum_sticker_8.png", {middle.x + across, middle.y});
        drag("card_thum_sticker_9.png", {middle.x, 5}); // off the card: refused
        tapNamed("card_close.png");
        // Moves a sticker that is already placed, so the count is still three afterwards.
        drag("card_sticker_7.png", {middle.x, middle.y - across / 2});
        // The screen object is fetched only now, for the checks; the touches before it found their
        // nodes by name alone.
        auto* card = dynamic_cast<Card_View*>(game.runningLayer());
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->getCardDesign(), 5);
        EXPECT_EQ(card->getStickers().count(), 3);
        EXPECT_TRUE(card->isStickerDone());
        EXPECT_GT(card->getSettingPanel()->getNextButton()->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(game.count(TraceKind::Sound, "playEffect particle 2.mp3"), 1u);
        const engine::Vec2 next = onScreen(card->getSettingPanel()->getNextButton());
        game.tap(next.x, next.y);
        game.advance(2.0);
        EXPECT_EQ(game.runningSceneName(), "Pillow_View");
    }
}

// Frames for review; skipped unless SNUGGLE_REVIEW_SHOTS names a folder.
TEST(CardShots, EveryDesignWithEveryWordingTheShelfAndAFinishedCard) {
    const std::string folder = reviewFolder();
    if (folder.empty()) {
        GTEST_SKIP() << "SNUGGLE_REVIEW_SHOTS is not set";
    }
    for (const DriverOptions& options : {device("en"), device("en", 1136, 640), device("de"),
                                         device("de", 1136, 640)}) {
        GameDriver game(options);
        ASSERT_TRUE(game.launch());
        auto* card = openScreen<Card_View>(game, SceneId::Card_View);
        ASSERT_NE(card, nullptr);
        // Screen width and language go into the name so that the four runs do not overwrite each
        // other, as in "card-1136_de_d3_l2" for design 3 with layout 2.
        const std::string prefix = "card-" + std::to_string(options.width) + "_" + options.language;
        const auto tapNode = [&](const engine::Node* node, double wait) {
            const engine::Vec2 p = onScreen(node);
            game.tap(p.x, p.y);
            game.advance(wait);
        };
        game.advance(0.5);
        keepReviewPicture(game, prefix + "_start");
        for (int design = 1; design <= 5; ++design) {
            tapNode(card->getCardButton(), 0.7);
            for (int layout = 1; layout <= 5; ++layout) {
                tapNode(card->getTextButton(), 1.5); // the sparkle over the card has faded
                keepReviewPicture(game, prefix + "_d" + std::to_string(design) + "_l" + std::to_string(layout));
            }
        }
        // The sixth card tap goes round to design 1 and clears the wording, so the finished card
        // starts fresh with a single text.
        tapNode(card->getCardButton(), 0.7);
        tapNode(card->getTextButton(), 0.6);
        tapNode(card->getStickerButton(), 1.8);
        keepReviewPicture(game, prefix + "_shelf");
        const engine::Vec2 middle = onScreen(card->getCardPicture());
        for (int i = 0; i < 3; ++i) {
            const engine::Vec2 from = onScreen(card->getThumbnail(i));
            // i - 1 runs through -1, 0 and 1, which sets the three stickers 150 scaled points
            // apart around the middle. Stopping the finger 120 below the middle makes up for the
            // height at which a sticker is held.
            const engine::Vec2 to{middle.x + static_cast<float>(i - 1) * 150 * designScaleX(),
                                  middle.y - 120 * designScaleY()};
            game.press(from.x, from.y);
            game.move(to.x, to.y);
            game.release(to.x, to.y);
        }
        tapNode(card->getCloseButton(), 2.0);
        keepReviewPicture(game, prefix + "_done");
    }
}

} // namespace
