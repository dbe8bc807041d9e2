/*
 * Drives the hint hand through its blink, its glide and its hidden state, and reads the sprite
 * back after measured steps of game time. The tests share one pattern: open a test scene, add a
 * hint, start an animation, advance the driver and compare position, opacity and visibility.
 * Several start one animation on top of another, since the sprite is shared and leftovers of the
 * first would spoil the second.
 */
#include "Classes/HintAnimation.h"
#include "Classes/DesignScale.h"
#include "Classes/Globals.h"
#include "engine/scene/Sprite.h"
#include "tests/game/WidgetTestScene.h"

#include <gtest/gtest.h>

namespace {

// Returns null when creation fails, so callers assert on the result before using it. The scene
// takes the hint as a child, and the returned pointer does not own it.
HintAnimation* addHint(SceneLayer& scene) {
    HintAnimation* hint = HintAnimation::create();
    if (hint != nullptr) {
        scene.addChild(hint, 100);
    }
    return hint;
}

TEST(HintAnimation, StartsTransparentFarOffScreenAtHalfTheDesignScale) {
    GameDriver game;
    WidgetTestScene* scene = openTestScene<WidgetTestScene>(game);
    ASSERT_NE(scene, nullptr);
    // The size changes before the hint is created, so the scale it takes then and the scale
    // computed for the comparison rest on the same screen.
    My_ScreenSize = {480, 320};
    HintAnimation* hint = addHint(*scene);
    ASSERT_NE(hint, nullptr);
    const engine::Sprite* hand = hint->getHand();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->getPosition(), (engine::Vec2{1000000, 1000000}));
    EXPECT_EQ(hand->getOpacity(), 0);
    EXPECT_FLOAT_EQ(hand->getScaleX(), 0.5F * designScaleMean());
    EXPECT_FLOAT_EQ(hand->getScaleY(), 0.5F * designScaleMean());
    EXPECT_TRUE(hint->isTouchEnabled());
}

TEST(HintAnimation, BlinksInACycleOfOneAndAHalfSeconds) {
    GameDriver game;
    WidgetTestScene* scene = openTestScene<WidgetTestScene>(game);
    ASSERT_NE(scene, nullptr);
    HintAnimation* hint = addHint(*scene);
    ASSERT_NE(hint, nullptr);
    engine::Sprite* hand = hint->getHand();
    // A tilt left on the hand beforehand, so that the zero rotation below proves BlinkHint resets
    // it.
    hand->setRotation(30);
    hint->BlinkHint({400, 300});
    EXPECT_EQ(hand->getPosition(), (engine::Vec2{400, 300}));
    EXPECT_FLOAT_EQ(hand->getRotation(), 0);
    EXPECT_TRUE(hand->isVisible());
    // The seconds are steps, not moments: the checks fall at 0.25, 0.75, 1.15, 1.4 and 1.75 s. The
    // last is 0.25 s into the second 1.5 s cycle and so expects the first value, 127, again.
    const std::pair<double, int> checkpoints[] = {{0.25, 127}, {0.5, 255}, {0.4, 127}, {0.25, 0}, {0.35, 127}};
    for (const auto& [seconds, opacity] : checkpoints) {
        game.advance(seconds);
        EXPECT_NEAR(hand->getOpacity(), opacity, 2) << game.time();
    }
}

TEST(HintAnimation, AGlideReplacesTheBlinkAndRepeatsFromItsShiftedStart) {
    GameDriver game;
    WidgetTestScene* scene = openTestScene<WidgetTestScene>(game);
    ASSERT_NE(scene, nullptr);
    HintAnimation* hint = addHint(*scene);
    ASSERT_NE(hint, nullptr);
    engine::Sprite* hand = hint->getHand();
    hint->BlinkHint({400, 300});
    game.advance(0.2);
    hint->OneWayHintAnimation(0.5F, 100, 100, 300, 400, 10000, 1);
    const engine::Vec2 start{150, 100}; // shifted right by 50 × sx
    EXPECT_EQ(hand->getPosition(), start);
    // The blink is caught part way through its fade. During the 0.5 s delay of the glide this
    // value has to stand still, and once the delay is over the hand turns fully opaque.
    const uint8_t midFade = hand->getOpacity();
    game.advance(0.45);
    EXPECT_EQ(hand->getOpacity(), midFade) << "the blink stopped";
    EXPECT_EQ(hand->getPosition(), start);
    game.advance(0.1);
    EXPECT_EQ(hand->getOpacity(), 255);
    EXPECT_TRUE(hand->isVisible());
    EXPECT_GT(hand->getPositionX(), start.x);
    game.advance(1.0); // arrived at 1.5 s, hidden and put back at the start
    EXPECT_FALSE(hand->isVisible());
    EXPECT_EQ(hand->getPosition(), start);
    game.advance(0.2);
    EXPECT_TRUE(hand->isVisible());
    // Now 2.75 s after the start. Waiting 0.5 s before the second glide too would put its arrival
    // at 3.0 s, so a hidden hand here shows that the delay is not repeated.
    game.advance(1.0); // the second glide arrives
    EXPECT_FALSE(hand->isVisible());
    EXPECT_EQ(hand->getPosition(), start);
    // A single running action means the replaced blink is not still ticking beside the glide.
    EXPECT_EQ(hand->getNumberOfRunningActions(), 1u);
}

TEST(HintAnimation, HideStopsAGlideAtOnceAndTheNextBlinkFadesInFromTransparent) {
    GameDriver game;
    WidgetTestScene* scene = openTestScene<WidgetTestScene>(game);
    ASSERT_NE(scene, nullptr);
    HintAnimation* hint = addHint(*scene);
    ASSERT_NE(hint, nullptr);
    engine::Sprite* hand = hint->getHand();
    hint->OneWayHintAnimation(0, 100, 100, 300, 400, 10000, 1);
    game.advance(0.5);
    hint->HideHint();
    EXPECT_EQ(hand->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(hand->getPosition(), (engine::Vec2{10000, 100000}));
    EXPECT_EQ(hand->getOpacity(), 0);
    // A glide that had survived HideHint would pull the hand back from its parking place during
    // this half second.
    game.advance(0.5);
    EXPECT_EQ(hand->getPosition(), (engine::Vec2{10000, 100000}));

    hint->BlinkHint({200, 200});
    game.advance(0.25);
    EXPECT_NEAR(hand->getOpacity(), 127, 2);
}

TEST(HintAnimation, NoRepeatsShowsTheHandAtTheStartAfterTheDelayAndNeverMovesIt) {
    GameDriver game;
    WidgetTestScene* scene = openTestScene<WidgetTestScene>(game);
    ASSERT_NE(scene, nullptr);
    HintAnimation* hint = addHint(*scene);
    ASSERT_NE(hint, nullptr);
    engine::Sprite* hand = hint->getHand();
    // Hiding first leaves the hand transparent and far away, so the opacity and position checked
    // below must come from the call under test.
    hint->HideHint();
    hint->OneWayHintAnimation(1.0F, 100, 100, 300, 400, 0, 1);
    game.advance(1.05);
    EXPECT_EQ(hand->getOpacity(), 255);
    EXPECT_TRUE(hand->isVisible());
    // Long enough for a one-second glide to finish. With zero repeats the hand still stands at 100
    // + 50 = 150.
    game.advance(3.0);
    EXPECT_EQ(hand->getPosition(), (engine::Vec2{150, 100}));
}

TEST(HintAnimation, ItsGlobalIsClearedWithItsScene) {
    GameDriver game;
    WidgetTestScene* scene = openTestScene<WidgetTestScene>(game);
    ASSERT_NE(scene, nullptr);
    storyHInt = addHint(*scene);
    ASSERT_NE(storyHInt, nullptr);
    // The global is a plain pointer that owns nothing. If it were not cleared when the hint dies
    // with the old scene, it would dangle.
    engine::Director::getInstance().replaceScene(engine::Scene::create());
    game.frames(2);
    EXPECT_EQ(storyHInt, nullptr);
}

} // namespace
