/*
 * Opens the level hub through the game driver and checks its layout, sounds, host calls and taps
 * against game time. The pictures grow in one after another, and a tap counts once its picture has
 * a size. An accepted phase tap stores Selected_Level, locks further input and opens the matching
 * screen a fifth of a second later. The home button leaves in the next frame. The driver's trace
 * records sounds, host calls and scene changes, so the tests clear it just before the part they
 * count.
 */
#include "Classes/Globals.h"
#include "Classes/Level_Selection.h"
#include "Classes/Navigation.h"
#include "engine/scene/Sprite.h"
#include "tests/game/GameDriver.h"
#include "tests/game/ScreenTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Expected name, position and vertical scale of one child, in drawing order.
struct Placed {
    const char* name;
    float x, y, scale;
};

TEST(Level_Selection, ThePhasePicturesPopInOneAfterTheOtherWithTheirSoundAndTheHostCalls) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    Level_Selection* hub = openScreen<Level_Selection>(game, SceneId::Level_Selection);
    ASSERT_NE(hub, nullptr);
    // Sound times in the trace are absolute, so the opening time is kept to turn them into times
    // since the screen opened.
    const double start = game.time();
    game.clearTrace();
    // Just short of 1 s, when the first picture starts to grow.
    game.advance(0.95);
    for (int i = 0; i < Level_Selection::kPhases; ++i) {
        EXPECT_EQ(hub->getPhaseSprite(i)->getScaleX(), 0.0f);
    }
    game.advance(1.3); // the last picture starts at 1.6 s and grows for 0.5 s
    const Placed expected[] = {
        {"LvlScreen_Bgipad.png", 512, 384, 1}, {"LvlScreen_1.png", 319, 500, 1}, {"LvlScreen_2.png", 736, 550, 1},
        {"LvlScreen_3.png", 319, 178, 1},      {"LvlScreen_4.png", 784, 216, 1}, {"stting_Home.png", 66, 708, 1},
    };
    const auto& children = hub->getChildren();
    ASSERT_EQ(children.size(), std::size(expected));
    for (std::size_t i = 0; i < children.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(children[i]->getName(), expected[i].name);
        EXPECT_EQ(children[i]->getPosition(), (engine::Vec2{expected[i].x, expected[i].y}));
        EXPECT_FLOAT_EQ(children[i]->getScaleY(), expected[i].scale);
    }
    // 1440 degrees are four full turns. The rotation is left at that sum and not brought back to
    // zero.
    EXPECT_FLOAT_EQ(hub->getPhaseSprite(3)->getRotation(), 1440);

    std::vector<double> pops;
    std::vector<std::string> hosts;
    for (const TraceEntry& entry : game.trace()) {
        if (entry.kind == TraceKind::Sound && entry.text == "playEffect window pop up.mp3") {
            pops.push_back(entry.time - start);
        } else if (entry.kind == TraceKind::Host) {
            hosts.push_back(entry.text);
        }
    }
    ASSERT_EQ(pops.size(), 4u);
    for (std::size_t i = 0; i < pops.size(); ++i) {
        // Expected at 1.0, 1.2, 1.4 and 1.6 s; the tolerance of 0.02 s is a little more than one
        // frame.
        EXPECT_NEAR(pops[i], 1.0 + 0.2 * static_cast<double>(i), 0.02);
    }
    // The last sound starts at 1.6 s and is cut at 2.2 s, just inside the 2.25 s played so far.
    EXPECT_EQ(game.count(TraceKind::Sound, "stopEffect"), 4u); // each cut after 0.6 s
    EXPECT_EQ(hosts, (std::vector<std::string>{"showMore", "showInterstitialAd"}));
}

// The zero-based index of a picture and the name of the scene it leads to.
struct PhaseCase {
    int index;
    const char* opens;
};

TEST(Level_Selection, APhaseTapRecordsThePhaseAndOpensItOnceAfterAFifthOfASecond) {
    const PhaseCase cases[] = {
        {0, "Story_Screen"}, {1, "Pillow_View"}, {2, "View3_Eating_View"}, {3, "Charecter_Selection"}};
    for (const PhaseCase& c : cases) {
        SCOPED_TRACE(c.opens);
        GameDriver game;
        ASSERT_TRUE(game.launch());
        Level_Selection* hub = openScreen<Level_Selection>(game, SceneId::Level_Selection);
        ASSERT_NE(hub, nullptr);
        // The last picture finishes growing at 2.1 s, so each has its full tap area by now.
        game.advance(2.2);
        game.clearTrace();
        const engine::Vec2 point = centre(hub->getPhaseSprite(c.index));
        // The next picture along, wrapping from 3 to 0. Tapping it straight after the first shows
        // that the first tap has locked the screen, since Selected_Level must keep the first
        // choice.
        const engine::Vec2 other = centre(hub->getPhaseSprite((c.index + 1) % 4));
        game.tap(point.x, point.y);
        game.tap(other.x, other.y);
        EXPECT_EQ(Selected_Level, c.index + 1);
        EXPECT_FALSE(hub->isKeypadEnabled());
        EXPECT_EQ(game.count(TraceKind::Sound, "playEffect particle 1.mp3"), 1u);
        // The opening is bracketed: the hub still runs at 0.15 s, and the new scene is there at
        // 0.25 s.
        game.advance(0.15);
        EXPECT_EQ(game.runningSceneName(), "Level_Selection");
        EXPECT_EQ(game.count(TraceKind::Host, "hideMore"), 0u);
        game.advance(0.1);
        EXPECT_EQ(game.runningSceneName(), c.opens);
        EXPECT_FLOAT_EQ(runningFade(), 1.0f);
        EXPECT_EQ(game.count(TraceKind::Host, "hideMore"), 1u);
        // A further second gives a second opening, had one been scheduled, the time to show up in
        // the trace.
        game.advance(1.0);
        EXPECT_EQ(game.count(TraceKind::Scene, c.opens), 1u);
    }
}

TEST(Level_Selection, TapsInTheFirstSecondFindNoPhase) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    Level_Selection* hub = openScreen<Level_Selection>(game, SceneId::Level_Selection);
    ASSERT_NE(hub, nullptr);
    game.advance(0.9);
    for (int i = 0; i < Level_Selection::kPhases; ++i) {
        // The position is used and not the centre of the visible area, because the pictures still
        // have scale 0 and cover nothing.
        const engine::Vec2 point = hub->getPhaseSprite(i)->getPosition();
        game.tap(point.x, point.y);
    }
    // Longer than the wait between a phase tap and its opening, so a tap wrongly accepted would
    // have changed the scene by now.
    game.advance(0.5);
    EXPECT_EQ(Selected_Level, 0);
    EXPECT_TRUE(hub->isTouchEnabled());
    EXPECT_EQ(game.runningSceneName(), "Level_Selection");
}

TEST(Level_Selection, TheHomeButtonTakesItsTapAloneEvenOverAPhasePicture) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    Level_Selection* hub = openScreen<Level_Selection>(game, SceneId::Level_Selection);
    ASSERT_NE(hub, nullptr);
    game.advance(2.2);
    // Put a phase picture under the home button, as a tall picture or a phone layout could.
    hub->getPhaseSprite(0)->setPosition(hub->getHomeButton()->getPosition());
    game.clearTrace();
    const engine::Vec2 home = hub->getHomeButton()->getPosition();
    game.tap(home.x, home.y);
    EXPECT_FALSE(hub->isTouchEnabled());
    EXPECT_FALSE(hub->isKeypadEnabled());
    EXPECT_EQ(Selected_Level, 0);
    // The whole list is compared, so a phase sound played as well as the button's would fail here.
    EXPECT_EQ(game.lines(TraceKind::Sound), std::vector<std::string>{"playEffect Other button.mp3"});
    game.frames(1);
    EXPECT_EQ(game.runningSceneName(), "Main_Screen");
    EXPECT_FLOAT_EQ(runningFade(), 1.0f);
    // Time for the phase underneath to open too, if it had also taken the tap.
    game.advance(1.5);
    EXPECT_EQ(game.count(TraceKind::Scene, "Main_Screen"), 1u);
    EXPECT_EQ(game.count(TraceKind::Scene, "Story_Screen"), 0u);
}

TEST(Level_Selection, OnAPhoneTheLeftColumnKeepsItsMarginAndTheLayerMovesRight) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    // These globals are set after launch and before the screen is opened, because the screen reads
    // them while it builds its layout.
    My_ScreenSize = engine::Size{480, 320};
    isIphone5 = true;
    isIphone6 = true;
    I5_Width = 44;
    Level_Selection* hub = openScreen<Level_Selection>(game, SceneId::Level_Selection);
    ASSERT_NE(hub, nullptr);
    game.advance(2.5);
    const float sx = 480.0f / 1024;
    const float sy = 320.0f / 768;
    EXPECT_FLOAT_EQ(hub->getPositionX(), 44);
    const engine::Node* background = hub->getChildren().front();
    EXPECT_EQ(background->getName(), "LvlScreen_I5b.png");
    EXPECT_EQ(background->getPosition(), (engine::Vec2{240, 160}));
    EXPECT_FLOAT_EQ(background->getScaleX(), 1);
    // The layer moves right by 44, so the left column subtracts 44 to stay put: 319 × 0.46875 − 44
    // is about 105.5 in the layer and 149.5 on screen. The right column subtracts nothing and
    // moves along, 736 × 0.46875 = 345 becoming 389.
    const engine::Vec2 expected[] = {{319 * sx - 44, 500 * sy}, {736 * sx, 550 * sy}, {319 * sx - 44, 178 * sy},
                                     {784 * sx, 216 * sy}};
    for (int i = 0; i < Level_Selection::kPhases; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(hub->getPhaseSprite(i)->getPosition(), expected[i]);
        EXPECT_FLOAT_EQ(hub->getPhaseSprite(i)->getScaleX(), sx);
        EXPECT_FLOAT_EQ(hub->getPhaseSprite(i)->getScaleY(), sy);
    }
    EXPECT_EQ(hub->getHomeButton()->getPosition(), (engine::Vec2{66 * sx - 44, 708 * sy}));
}

TEST(Level_Selection, ALevelOutsideOneToThreeOpensTheLastPhase) {
    for (const int level : {0, 4, 7, -1}) {
        SCOPED_TRACE(level);
        GameDriver game;
        ASSERT_TRUE(game.launch());
        Level_Selection* hub = openScreen<Level_Selection>(game, SceneId::Level_Selection);
        ASSERT_NE(hub, nullptr);
        Selected_Level = level;
        // Called directly, so no wait applies. The argument does not choose the phase;
        // Selected_Level does, and a value other than 1, 2 or 3 falls through to the last one.
        hub->OpenPhase(0);
        game.frames(1);
        EXPECT_EQ(game.runningSceneName(), "Charecter_Selection");
    }
}

} // namespace
