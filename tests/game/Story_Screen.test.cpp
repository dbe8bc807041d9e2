/*
 * Plays the story screen on stepped game time and checks what it shows and does at given moments:
 * its layout, the voice and pop-up, the next button that leads to the card, the phone layout, the
 * girl's expressions and the card wordings rendered in advance. Each test launches a game, opens
 * the screen and advances the time by hand, so a moment is the sum of the advances before it. The
 * hint layer is reached through the global storyHInt, and the phone test sets the screen globals
 * before the screen is opened.
 */
#include "Classes/CardWording.h"
#include "Classes/Globals.h"
#include "Classes/HintAnimation.h"
#include "Classes/Navigation.h"
#include "Classes/Story_Screen.h"
#include "engine/scene/Label.h"
#include "engine/scene/LabelPicturesAhead.h"
#include "engine/scene/Sprite.h"
#include "skeleton/SkeletonAnimation.h"
#include "tests/game/GameDriver.h"
#include "tests/game/ScreenTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The form of a sound line in the trace: the call, a space, then the file name.
constexpr const char* kVoice = "playEffect I WISH TO INVITE ALL THE GLIMMERKINS FOR NIGHTFROLIC.mp3";

// One row per child, in the order of the screen's child list. An anchorY of 0 means the anchor is
// not compared, as for the girl.
struct Placed {
    const char* name;
    float x, y, scaleX, scaleY, anchorY;
};

TEST(Story_Screen, ThreeSecondsInEveryNodeStandsInDrawingOrderWhereTheLayoutPutsIt) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    Story_Screen* story = openScreen<Story_Screen>(game, SceneId::Story_Screen);
    ASSERT_NE(story, nullptr);
    // Both nodes exist from the start but are hidden; by 3 s the label has to be visible.
    EXPECT_FALSE(story->getPopup()->isVisible());
    EXPECT_FALSE(story->getStoryLabel()->isVisible());
    game.advance(3.0);
    // The hint layer (z 100) and the girl (z 2) are drawn last.
    const Placed expected[] = {
        {"PillowBg_ipad_background.png", 512, 384, 1, 1, 0.5f},
        {"PillowBg_windows.png", 381, 607, 1, 1, 0.5f},
        {"PillowBg_curtain_left.png", 288, 770, 1, 1, 1},
        {"PillowBg_curtain_right.png", 472, 770, 1, 1, 1},
        {"PillowBg_frem.png", 768, 622, 1, 1, 1},
        {"PillowBg_light_shadow.png", 108, 313, 1, 1, 0.5f},
        {"PillowBg_light.png", 86, 317, 1, 1, 0.5f},
        {"PillowBg_table.png", 908, 294, 1, 1, 0.5f},
        {"Pillow_ball.png", 92, 96, 1, 1, 0.5f},
        {"Main_popup.png", 705, 556, 1, 1, 0.5f},
        {"Storyy", 698, 597, 1, 1, 0.5f},
        {"Main_next_bitton.png", 928, 139, 1, 1, 0.5f},
        {"Girl.json", 451, 24, 0.7f, 0.7f, 0},
    };
    const auto& children = story->getChildren();
    // The extra child is the hint layer, checked on its own below. Stopping here on a wrong count
    // keeps the loop from reading past the end of the children.
    ASSERT_EQ(children.size(), std::size(expected) + 1);
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].name);
        const engine::Node* node = children[i];
        EXPECT_EQ(node->getName(), expected[i].name);
        EXPECT_EQ(node->getPosition(), (engine::Vec2{expected[i].x, expected[i].y}));
        // The next button beats from 2 s.
        if (node != story->getNextButton()) {
            EXPECT_FLOAT_EQ(node->getScaleX(), expected[i].scaleX);
            EXPECT_FLOAT_EQ(node->getScaleY(), expected[i].scaleY);
        }
        if (expected[i].anchorY != 0) {
            EXPECT_FLOAT_EQ(node->getAnchorPoint().y, expected[i].anchorY);
        }
    }
    EXPECT_EQ(children.back(), storyHInt);
    EXPECT_EQ(children.back()->getLocalZOrder(), 100);
    const engine::Label* label = story->getStoryLabel();
    EXPECT_FALSE(label->getString().empty());
    EXPECT_EQ(label->getFontName(), "Cars");
    EXPECT_FLOAT_EQ(label->getFontSize(), 25);
    EXPECT_FLOAT_EQ(label->getDimensions().width, 200);
    EXPECT_EQ(label->getColor(), (engine::Color3B{235, 67, 145}));
    EXPECT_TRUE(label->isVisible());
    // The curtains sway and the frame swings by at most a degree.
    EXPECT_NE(children[2]->getRotation(), 0.0f);
    EXPECT_LE(std::abs(children[2]->getRotation()), 1.0f);
}

TEST(Story_Screen, TheVoiceThePopupAndTheArmedNextButtonFollowTheirTimes) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    Story_Screen* story = openScreen<Story_Screen>(game, SceneId::Story_Screen);
    ASSERT_NE(story, nullptr);
    game.clearTrace();
    // The two advances enclose the start of the voice: silent at 0.65 s, played once by 0.75 s.
    game.advance(0.65);
    EXPECT_EQ(game.count(TraceKind::Sound, kVoice), 0u);
    game.advance(0.1);
    EXPECT_EQ(game.count(TraceKind::Sound, kVoice), 1u);
    game.advance(0.3); // 1.05 s: growing
    EXPECT_TRUE(story->getPopup()->isVisible());
    EXPECT_GT(story->getPopup()->getScaleX(), 0.0f);

    game.advance(0.8); // 1.85 s: the next button is not armed yet
    // A tap before the button is armed must do nothing: no sound now, and no arming that comes
    // early because of it.
    tapOn(game, story->getNextButton());
    game.frames(1);
    EXPECT_FALSE(story->isNextButtonArmed());
    EXPECT_EQ(game.count(TraceKind::Sound, "playEffect play button.mp3"), 0u);

    game.advance(0.2); // 2.05 s: armed, the hand blinks beside the button
    ASSERT_TRUE(story->isNextButtonArmed());
    ASSERT_NE(storyHInt, nullptr);
    EXPECT_EQ(storyHInt->getHand()->getPosition(), (engine::Vec2{963, 66}));
    game.clearTrace();
    tapOn(game, story->getNextButton());
    // The second tap must be ignored because the first one disarms the button; otherwise the three
    // sound lines below would appear twice.
    tapOn(game, story->getNextButton());
    EXPECT_EQ(game.lines(TraceKind::Sound),
              (std::vector<std::string>{"stopAllEffects", "playEffect Other button.mp3", "playEffect play button.mp3"}));
    EXPECT_FALSE(story->isNextButtonArmed());
    EXPECT_EQ(storyHInt->getHand()->getOpacity(), 0);
    // The scene changes with a delay: still the story after 0.15 s, the card after 0.25 s.
    game.advance(0.15);
    EXPECT_EQ(game.runningSceneName(), "Story_Screen");
    game.advance(0.1);
    EXPECT_EQ(game.runningSceneName(), "Card_View");
    game.advance(1.5);
    // The trace was cleared just before the taps, so a count of one shows that the double tap
    // opened the card only once, even after waiting longer.
    EXPECT_EQ(game.count(TraceKind::Scene, "Card_View"), 1u);
}

TEST(Story_Screen, OnAPhoneTheNextButtonAndTheHandShiftRightAsTheLayerDoes) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    // These globals have to be set before openScreen, so that the screen is laid out for a phone.
    My_ScreenSize = engine::Size{480, 320};
    isIphone5 = true;
    I5_Width = 44;
    Story_Screen* story = openScreen<Story_Screen>(game, SceneId::Story_Screen);
    ASSERT_NE(story, nullptr);
    game.advance(2.1);
    // The two axes shrink by different factors, 0.46875 across and about 0.4167 down.
    const float sx = 480.0f / 1024;
    const float sy = 320.0f / 768;
    EXPECT_FLOAT_EQ(story->getPositionX(), 44);
    const engine::Node* background = story->getChildren().front();
    EXPECT_EQ(background->getName(), "PillowBg_iphone_background.png");
    EXPECT_EQ(background->getPosition(), (engine::Vec2{240, 160}));
    EXPECT_FLOAT_EQ(background->getScaleX(), 1);
    // Comes to x = 435 + 44 = 479 and y of about 37.1 + 50 = 87.1. The 44 is added within the
    // layer, although the layer itself is moved by 44 as well.
    EXPECT_EQ(story->getNextButton()->getPosition(), (engine::Vec2{928 * sx + 44, 89 * sy + 50}));
    ASSERT_NE(storyHInt, nullptr);
    // The hand gets the same 44 across but not the button's extra 50 upwards: about (495.4, 27.5).
    EXPECT_EQ(storyHInt->getHand()->getPosition(), (engine::Vec2{963 * sx + 44, 66 * sy}));
    EXPECT_FLOAT_EQ(story->getPopup()->getScaleX(), sx);
    EXPECT_FLOAT_EQ(story->getPopup()->getScaleY(), sy);
}

TEST(Story_Screen, TheGirlPlaysExpressionsBackToBackWithAtMostOneWaiting) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    Story_Screen* story = openScreen<Story_Screen>(game, SceneId::Story_Screen);
    ASSERT_NE(story, nullptr);
    int changes = 0;
    const skeleton::TrackEntry* playing = nullptr;
    // 1800 frames, which is 30 s at 60 frames a second.
    for (int frame = 0; frame < 60 * 30; ++frame) {
        game.frames(1);
        const skeleton::SkeletonAnimation* girl = story->getGirl();
        // Checked on every frame, so a queue that grows for only a moment fails too; the null
        // check below does the same for a gap between two expressions.
        ASSERT_LE(girl->getWaitingCount(0), 1u);
        const skeleton::TrackEntry* current = girl->getCurrent(0);
        ASSERT_NE(current, nullptr);
        // The first frame counts as a change because `playing` starts as null. Twelve changes in
        // 30 s allow an expression 2.5 s on average. The old pointer is only compared, never
        // followed, as its entry may be gone.
        changes += current != playing ? 1 : 0;
        playing = current;
    }
    EXPECT_GE(changes, 12);
}


// The card the story leads to finds its wordings rendered: one a frame once the pop-up has grown, all
// of them taken by the card's labels.
TEST(Story_Screen, TheCardsWordingsAreRenderedAheadAndTheCardTakesThemAll) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    engine::LabelPicturesAhead& ahead = engine::LabelPicturesAhead::getInstance();
    Story_Screen* story = openScreen<Story_Screen>(game, SceneId::Story_Screen);
    ASSERT_NE(story, nullptr);
    // Empties the shared store after the screen is opened, so the sizes below count only what is
    // rendered from here on.
    ahead.clear();
    game.advance(1.1);
    EXPECT_EQ(ahead.size(), 0u) << "not while the pop-up grows";
    game.advance(0.15);
    EXPECT_GT(ahead.size(), 0u);
    // At 1.25 s some wordings are ready but not all, which shows that the work is spread over
    // frames and not done in one go.
    EXPECT_LT(ahead.size(), static_cast<std::size_t>(CardWording::kLabels));
    game.advance(0.5);
    EXPECT_EQ(ahead.size(), static_cast<std::size_t>(CardWording::kLabels));
    // Brings the time to 2.25 s, when the next button is armed and the tap counts.
    game.advance(0.5);
    tapOn(game, story->getNextButton());
    game.advance(0.25);
    ASSERT_EQ(game.runningSceneName(), "Card_View");
    // An empty store means the card took every wording; one whose text or style did not match
    // would still be here.
    EXPECT_EQ(ahead.size(), 0u);
}

} // namespace
