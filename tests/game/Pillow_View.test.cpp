// The pillow fight, played through the game driver by touch. With SNUGGLE_REVIEW_SHOTS=<folder> set,
// the play-throughs keep pictures of their key moments there.
#include "Classes/Pillow_View.h"
#include "Classes/Globals.h"
#include "Classes/Level_Selection.h"
#include "Classes/SettingPanel.h"
#include "engine/base/Ref.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "skeleton/SkeletonAnimation.h"
#include "tests/game/GameDriver.h"
#include "tests/game/ScreenTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr const char* kHit = "playEffect PILLO HIT.mp3";
// The hit area is parked at this x while no head can be hit, far outside the screen, so no tap
// reaches it.
constexpr float kParkedX = 10000;
// Names are compared letter for letter with the trace, so the odd spaces and spellings here and in
// kMissVoices must stay as they are.
const std::vector<std::string> kPraise = {"WOW .mp3",      "GOING GREAT .mp3", "TOO GOOD .mp3", "WHAT AN AIM .mp3",
                                          "SO QUICK .mp3", "LOVELY .mp3",      "SO NICE .mp3"};
const std::vector<std::string> kMissVoices = {"BE ATTANTIVE .mp3", "LOOK PROPERLY .mp3",     "AW YOU JUST MISSED .mp3",
                                              "TRY  AGAIN .mp3",   "AWW YOU MISSED IT .mp3", "TAKE A PROPER AIM .mp3"};
// Open floor and wall, away from every prop, head and the settings panel.
const engine::Vec2 kEmptySpots[] = {{300, 640}, {560, 640}, {840, 640}};

// Counts the lines that play one of the given sounds. Handed a single line, it tells whether that
// sound belongs to the group, for the places where any voice of a group will do.
std::size_t countOf(const std::vector<std::string>& lines, const std::vector<std::string>& sounds) {
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return std::any_of(sounds.begin(), sounds.end(),
                           [&](const std::string& sound) { return line == "playEffect " + sound; });
    }));
}

// Counts the feather bursts now among the view's children. Finished ones leave the view, so tests
// compare the number just before and just after a tap instead of expecting a fixed total.
std::size_t feathersIn(const engine::Node* view) {
    const auto& children = view->getChildren();
    return static_cast<std::size_t>(std::count_if(children.begin(), children.end(), [](const engine::Node* child) {
        return child->getName() == "cover_play_feathers.plist";
    }));
}

// Touch points are in design points of the screen; the layer may stand shifted on a phone.
void tapLayerPoint(GameDriver& game, const Pillow_View* view, engine::Vec2 point) {
    // On a shifted layer the two spaces differ: with an x offset of 44, layer point 100 is touched
    // at 144.
    const engine::Vec2 world = view->convertToWorldSpace(point);
    game.tap(world.x, world.y);
}

// The hit area has arrived on a head.
bool targetUp(const Pillow_View* view) {
    const engine::Sprite* target = view->getHitTarget();
    // Leaving the parked place is not enough: while an action still moves the hit area, its
    // position is not yet the one to tap.
    return target->getPositionX() < kParkedX && target->getNumberOfRunningActions() == 0;
}

// Frame by frame until the hit area sits on a head; false after `limit` seconds.
bool waitForPetUp(GameDriver& game, const Pillow_View* view, double limit = 6) {
    for (double waited = 0; waited < limit; waited += 1.0 / 60) {
        if (targetUp(view)) {
            return true;
        }
        game.frames(1);
    }
    // Looks once more, because the last frame of the loop may have brought the head up.
    return targetUp(view);
}

// Frame by frame until the next pop-up has started: the pop-up now running, if any, ends first.
bool waitForPopupStart(GameDriver& game, const Pillow_View* view, double limit = 8) {
    // Animal_Out being scheduled is the sign that a pop-up is under way.
    const auto popupRunning = [&] { return view->isScheduled(&Pillow_View::Animal_Out); };
    // Both loops draw on the same time, so the limit covers the end of the old pop-up and the
    // start of the next together.
    double waited = 0;
    for (; popupRunning() && waited < limit; waited += 1.0 / 60) {
        game.frames(1);
    }
    for (; !popupRunning() && waited < limit; waited += 1.0 / 60) {
        game.frames(1);
    }
    // False as well when the head is already up, since callers want to act while the pet is still
    // rising.
    return popupRunning() && !targetUp(view);
}

// Ends the hint stage, without which no other pet comes and a miss has no effect; tests about
// pop-ups or misses call it first. A failed assertion here leaves this helper alone, and the
// calling test goes on.
void hintHit(GameDriver& game, const Pillow_View* view) {
    ASSERT_TRUE(waitForPetUp(game, view));
    touchNode(game, view->getHitTarget());
    ASSERT_FALSE(view->isHintStage());
}

Pillow_View* openPillow(GameDriver& game) {
    return openScreen<Pillow_View>(game, SceneId::Pillow_View);
}

TEST(Pillow_View, OnCreationEveryNodeStandsInDrawingOrderWhereTheLayoutPutsIt) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    Pillow_View* view = openPillow(game);
    ASSERT_NE(view, nullptr);
    // Rows follow the order of the view's children: name, position, x and y scale, z order. A
    // scale of 0 hides the pets, the stars and the two labels until they are needed. Other tests
    // pick children by their index here, such as 17 for the ball's shadow, so a new row in the
    // middle shifts those too.
    const PlacedNode expected[] = {
        {"PillowBg_ipad_background.png", 512, 384, 1, 1, 0},
        {"PillowBg_windows.png", 381, 607, 1, 1, 0},
        {"PillowBg_curtain_left.png", 288, 770, 1, 1, 0},
        {"PillowBg_curtain_right.png", 472, 770, 1, 1, 0},
        {"PillowBg_frem.png", 768, 622, 1, 1, 0},
        {"PillowBg_light_shadow.png", 108, 313, 1, 1, 0},
        {"PillowBg_light.png", 86, 317, 1, 1, 0},
        {"PillowBg_table.png", 908, 294, 1, 1, 0},
        {"Character_1.json", 280, 100, 0, 0, 0},
        {"Character_2.json", 337, 100, 0, 0, 0},
        {"character_3.json", 804, 100, 0, 0, 0},
        {"character_4_1.json", 825, 100, 0, 0, 0},
        {"HeadAni_1.png", 323, 536, 0, 0, 0},
        {"PopUp_Close.png", 10000, 10000, 1.7f, 1.7f, 0},
        {"Pillow_sofa_1.png", 337, 226, 1, 1, 0},
        {"Pillow_sofa_2.png", 752, 230, 1, 1, 0},
        {"Pillow_table.png", 553, 66, 1, 1, 0},
        {"Pillow_ball_shadow.png", 90, 54, 1, 1, 0},
        {"Pillow_ball.png", 92, 96, 1, 1, 0},
        {"Pillow_toy_1.png", 586, 104, 1, 1, 0},
        {"Pillow_toy_2.png", 963, 55, 1, 1, 0},
        {"pregress-bar.png", 519, 743, 1, 1, 0},
        {"pregress-bar1.png", 519, 743, 1, 1, 2},
        {"GREAT", 514, 500, 0, 0, 10},
        {"YOU MISSED", 514, 500, 0, 0, 10},
        {"Pillow_pillow.png", 758, 240, 1, 1, 20},
    };
    const auto& children = view->getChildren();
    // The two extra children are the particle layer and the settings panel, checked one by one
    // below because they have no row in the table.
    ASSERT_EQ(children.size(), std::size(expected) + 2);
    expectPlacedInOrder(view, expected);
    EXPECT_EQ(children[children.size() - 2]->getLocalZOrder(), 100); // the particle layer
    EXPECT_EQ(children.back(), Settingpillow);
    EXPECT_EQ(Settingpillow->getLocalZOrder(), 1000);
    EXPECT_EQ(Settingpillow->getPositionMode(), 1);
    EXPECT_NE(Settingpillow->getPrevButton(), nullptr);
    EXPECT_NE(Settingpillow->getNextButton(), nullptr);

    for (const engine::Label* label : {view->getGreatLabel(), view->getMissedLabel()}) {
        EXPECT_FALSE(label->getString().empty());
        EXPECT_EQ(label->getFontName(), "GROBOLD");
        EXPECT_FLOAT_EQ(label->getFontSize(), 100);
        EXPECT_EQ(label->getColor(), (engine::Color3B{0, 0, 255}));
    }
    const engine::ProgressTimer* bar = view->getProgressBar();
    // With this midpoint and change rate the bar grows from its left edge in width alone.
    EXPECT_EQ(bar->getMidpoint(), (engine::Vec2{0, 0}));
    EXPECT_EQ(bar->getBarChangeRate(), (engine::Vec2{1, 0}));
    EXPECT_FLOAT_EQ(bar->getPercentage(), 0);
    EXPECT_FALSE(view->getHitTarget()->isVisible());
    // The first pet's idle animation is spelt with a capital B. The comparison is exact, so the
    // names can't be made alike here alone.
    const char* idles[] = {"Happy_EB", "Happy_Eb", "Happy_Eb", "Happy_Eb"};
    for (int pet = 1; pet <= 4; ++pet) {
        EXPECT_FLOAT_EQ(view->getPet(pet)->getTimeScale(), 0.3f);
        EXPECT_EQ(animationOf(view->getPet(pet)), idles[pet - 1]);
        EXPECT_TRUE(view->getPet(pet)->getCurrent(0)->loop);
    }
    EXPECT_TRUE(view->isTouchEnabled());
    EXPECT_FALSE(view->isKeypadEnabled());

    // The curtains sway and the frame swings by at most a degree; the stars turn frame by frame.
    game.advance(3.6);
    // Indexes into the table above: the left curtain, the right curtain and the picture frame.
    for (const std::size_t swaying : {2u, 3u, 4u}) {
        EXPECT_NE(children[swaying]->getRotation(), 0.0f);
        EXPECT_LE(std::abs(children[swaying]->getRotation()), 1.0f);
    }
    EXPECT_EQ(view->getHeadStars()->getNumberOfRunningActions(), 1u);
}

TEST(Pillow_View, OnAPhoneTheLayerShiftsRightAndTheHintHitLandsWhereTheFingerIs) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    // Set after launch and before the view opens, so that the scene is laid out for the phone.
    My_ScreenSize = engine::Size{480, 320};
    isIphone5 = true;
    I5_Width = 44;
    Pillow_View* view = openPillow(game);
    ASSERT_NE(view, nullptr);
    // Written out by hand, so that the expected places don't depend on the game's own scale
    // functions. The pillow's 758 becomes about 355.3 and its 240 becomes 100.
    const float sx = 480.0f / 1024;
    const float sy = 320.0f / 768;
    EXPECT_FLOAT_EQ(view->getPositionX(), 44);
    const engine::Node* background = view->getChildren().front();
    EXPECT_EQ(background->getName(), "PillowBg_iphone_background.png");
    // The phone has a background picture of its own, centred on 480 x 320 and drawn at scale 1
    // where the other nodes shrink.
    EXPECT_EQ(background->getPosition(), (engine::Vec2{240, 160}));
    EXPECT_FLOAT_EQ(background->getScaleX(), 1);
    EXPECT_EQ(view->getPillow()->getPosition(), (engine::Vec2{758 * sx, 240 * sy}));

    ASSERT_TRUE(waitForPetUp(game, view));
    // Gives the pet time to settle after the hit area has arrived; its resting place and scale are
    // compared exactly.
    game.advance(0.2);
    EXPECT_EQ(view->getPet(1)->getPosition(), (engine::Vec2{280 * sx, 256 * sy}));
    EXPECT_FLOAT_EQ(view->getPet(1)->getScaleX(), 0.6f * sx);
    EXPECT_FLOAT_EQ(view->getPet(1)->getScaleY(), 0.6f * sy);
    EXPECT_EQ(view->getHintRing()->getPosition(), (engine::Vec2{302 * sx, 434 * sy}));
    // The finger lands on the screen; the layer stands 44 points to the right.
    const engine::Vec2 head = view->convertToWorldSpace(view->getHitTarget()->getPosition());
    // 323 * 0.46875 is about 151.4, and with the layer's shift the finger has to land at about
    // 195.4.
    EXPECT_FLOAT_EQ(head.x, 323 * sx + 44);
    hintHit(game, view);
    EXPECT_EQ(view->getHeadStars()->getPosition(), (engine::Vec2{323 * sx, 536 * sy}));
    EXPECT_FLOAT_EQ(view->getHeadStars()->getScaleX(), sx);

    // The toys and the ball hop their heights in points, not shrunk with the screen's height.
    game.advance(2.5);
    // The time is that from the tap to the highest point, and it differs for each prop.
    struct Hop {
        const engine::Sprite* prop;
        double toTop;
        float height;
    };
    // Scaled with the screen's height, a hop of 30 would reach just 12.5 points. The tolerance of
    // 1.5 leaves room for frames that don't fall exactly on the top.
    for (const Hop& hop : {Hop{view->getToy1(), 0.15, 30}, Hop{view->getToy2(), 0.16, 30},
                           Hop{view->getBall(), 0.2, 50}}) {
        const float restY = hop.prop->getPositionY();
        tapLayerPoint(game, view, hop.prop->getPosition());
        game.advance(hop.toTop);
        EXPECT_NEAR(hop.prop->getPositionY() - restY, hop.height, 1.5);
        // Lets the prop come to rest before the next one is tapped.
        game.advance(1);
    }
}

TEST(Pillow_View, TheOpeningVoicesAndTheBackKeyComeOnTimeWhateverTheChildDoes) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    Pillow_View* view = openPillow(game);
    ASSERT_NE(view, nullptr);
    // Either of the two may open the game, so the test counts how many of them were played instead
    // of naming one.
    const std::vector<std::string> opening = {"WE ARE GOING TO PLAY A PILLOW FIGHT .mp3",
                                              "LET'S PLAY AN INTERESTING GAME.mp3"};
    const std::string instruction = "playEffect YOU NEED TO HIT THE PET.mp3";
    // The opening voice is looked for on both sides of 1 s and the instruction on both sides of 3
    // s. The toy and the ball are tapped just before, to show that a tap doesn't put either of
    // them off.
    game.advance(0.9);
    touchNode(game, view->getToy1());
    EXPECT_EQ(countOf(game.lines(TraceKind::Sound), opening), 0u);
    game.advance(0.15);
    EXPECT_EQ(countOf(game.lines(TraceKind::Sound), opening), 1u);
    game.advance(1.8);
    touchNode(game, view->getBall());
    // Too early: the keypad is switched on together with the instruction, so this press must leave
    // the scene as it is.
    game.backKey();
    EXPECT_EQ(game.count(TraceKind::Sound, instruction), 0u);
    EXPECT_EQ(game.runningSceneName(), "Pillow_View");
    game.advance(0.2);
    EXPECT_EQ(game.count(TraceKind::Sound, instruction), 1u);
    EXPECT_TRUE(view->isKeypadEnabled());
    game.clearTrace();
    game.backKey();
    ASSERT_FALSE(game.lines(TraceKind::Sound).empty());
    // Leaving silences the running voices before anything else is played.
    EXPECT_EQ(game.lines(TraceKind::Sound).front(), "stopAllEffects");
    game.advance(1.1);
    EXPECT_EQ(game.lines(TraceKind::Scene), std::vector<std::string>{"Level_Selection"});
}

TEST(Pillow_View, ToysAndTheBallAnswerTapsAndIgnoreThemWhileMovingWithoutCountingAMiss) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    Pillow_View* view = openPillow(game);
    ASSERT_NE(view, nullptr);
    hintHit(game, view);
    game.advance(2.5); // the great label, the head shake and the instruction are over
    game.clearTrace();

    touchNode(game, view->getToy2());
    EXPECT_EQ(game.lines(TraceKind::Sound), std::vector<std::string>{"playEffect rattle toy.mp3"});
    game.frames(2);
    // The rattle is at its full tilt after two frames, so the next tap meets it in motion and must
    // be ignored.
    EXPECT_NEAR(view->getToy2()->getRotation(), 30, 0.01);
    touchNode(game, view->getToy2());
    game.advance(0.35);
    EXPECT_NEAR(view->getToy2()->getRotation(), 0, 0.01);

    touchNode(game, view->getToy1());
    // The second tap falls into the hop that the first one started; the sound list below has one
    // button sound for both.
    touchNode(game, view->getToy1());
    game.advance(0.2);
    EXPECT_GT(view->getToy1()->getPositionY(), 104);

    touchNode(game, view->getBall());
    game.advance(0.2);
    touchNode(game, view->getBall());
    const std::size_t feathers = feathersIn(view);
    game.tap(kEmptySpots[0].x, kEmptySpots[0].y); // a miss while the ball bounces: the hit sound alone
    game.advance(0.3);
    // The second tap on the ball leaves no entry, as it comes during the bounce. The last ball
    // sound stands after the miss, so no tap starts it: it belongs to the bounce still going on.
    EXPECT_EQ(
        game.lines(TraceKind::Sound),
        (std::vector<std::string>{"playEffect rattle toy.mp3", "stopEffect", "playEffect Tap button.mp3",
                                  "playEffect tap on ball.mp3", kHit, "stopEffect", "playEffect tap on ball.mp3"}));
    EXPECT_EQ(feathersIn(view), feathers);
    EXPECT_FLOAT_EQ(view->getMissedLabel()->getScaleX(), 0);
    EXPECT_LT(view->getChildren()[17]->getScaleX(), 1.0f); // the ball's shadow shrinks under the bounce
    game.advance(0.5);

    // Where the pillow lies over the rattle, the rattle takes the tap.
    const engine::Vec2 rattle = centre(view->getToy2());
    const engine::Vec2 pillow = centre(view->getPillow());
    // Drags the pillow on top of the rattle. The overlap is asserted before the tap, since without
    // it the tap would say nothing about which of the two goes first.
    game.press(pillow.x, pillow.y);
    game.move(rattle.x, rattle.y);
    game.release(rattle.x, rattle.y);
    game.advance(0.5);
    ASSERT_TRUE(view->getPillow()->getBoundingBox().containsPoint(rattle));
    game.clearTrace();
    game.tap(rattle.x, rattle.y);
    EXPECT_EQ(game.lines(TraceKind::Sound), std::vector<std::string>{"playEffect rattle toy.mp3"});
    // The tap must not pick up the pillow as well.
    EXPECT_FALSE(view->isDraggingPillow());
}

TEST(Pillow_View, DraggingThePillowHidesThePanelUntilTheTouchEndsOrIsCancelled) {
    // A touch taken away by the system has to put things back just as a lifted finger does;
    // otherwise the panel would stay hidden and the pillow would keep following.
    for (const bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "lifted");
        GameDriver game;
        ASSERT_TRUE(game.launch());
        Pillow_View* view = openPillow(game);
        ASSERT_NE(view, nullptr);
        game.clearTrace();
        const engine::Vec2 start = centre(view->getPillow());
        game.press(start.x, start.y);
        EXPECT_TRUE(view->isDraggingPillow());
        EXPECT_FALSE(Settingpillow->getPanelMenu()->isVisible());
        EXPECT_EQ(game.lines(TraceKind::Sound), std::vector<std::string>{"playEffect Tap button.mp3"});
        game.advance(0.1);
        game.move(600, 420);
        // The pillow's centre goes to the finger itself, with no offset kept from where it was
        // grabbed.
        EXPECT_EQ(view->getPillow()->getPosition(), (engine::Vec2{600, 420}));
        game.move(640, 450);
        if (cancelled) {
            game.cancel(640, 450);
        } else {
            game.release(640, 450);
        }
        EXPECT_FALSE(view->isDraggingPillow());
        EXPECT_TRUE(Settingpillow->getPanelMenu()->isVisible());
        // The touch is over, so this move must not carry the pillow along.
        game.move(100, 600);
        game.advance(0.5);
        EXPECT_EQ(view->getPillow()->getPosition(), (engine::Vec2{640, 450}));
        EXPECT_FLOAT_EQ(view->getPillow()->getScaleX(), 1);
        // The end of a drag logs the pillow's place once, as a layout expression; the moves before
        // it log nothing of that form.
        EXPECT_EQ(game.count(TraceKind::Log, "ccp(POSX*640,POSY*450)"), 1u);
        // Dropping the pillow is not a strike, even over open wall.
        EXPECT_EQ(game.count(TraceKind::Sound, kHit), 0u);

        // Picked up again at once, while the first squeeze still runs, the pillow follows the finger.
        game.press(640, 450);
        // No time passes between these calls, so the squeeze from the first press is still running
        // at the second.
        game.release(640, 450);
        game.press(640, 450);
        EXPECT_TRUE(view->isDraggingPillow());
        game.move(700, 500);
        EXPECT_EQ(view->getPillow()->getPosition(), (engine::Vec2{700, 500}));
        game.release(700, 500);
    }
}

TEST(Pillow_View, TheHintStageWaitsForItsHitWhichTeachesWithoutScoring) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    Pillow_View* view = openPillow(game);
    ASSERT_NE(view, nullptr);
    // The ring is due about 1.5 s after the start: absent at 1.45 s, there at 1.55 s.
    game.advance(1.45);
    EXPECT_EQ(view->getHintRing(), nullptr);
    game.advance(0.1);
    ASSERT_NE(view->getHintRing(), nullptr);
    EXPECT_EQ(view->getHintRing()->getPosition(), (engine::Vec2{302, 434}));
    EXPECT_EQ(view->getHintRing()->getLocalZOrder(), 20);
    game.advance(0.5);
    EXPECT_EQ(view->getPet(1)->getPosition(), (engine::Vec2{280, 256}));
    EXPECT_FLOAT_EQ(view->getPet(1)->getScaleX(), 0.6f);
    // The hit area sits on the head, 200 points above the pet's own position of 256.
    EXPECT_EQ(view->getHitTarget()->getPosition(), (engine::Vec2{323, 456}));
    keepReviewPicture(game, "pillow-hint_ring");

    // No time limit, and a tap that misses pet 1 plays and shows nothing.
    game.advance(20);
    game.clearTrace();
    // A miss label or feathers would show in the sounds, the label's scale or this number of
    // children.
    const std::size_t children = view->getChildrenCount();
    for (const engine::Vec2& spot : kEmptySpots) {
        game.tap(spot.x, spot.y);
    }
    EXPECT_EQ(game.lines(TraceKind::Sound), std::vector<std::string>{});
    EXPECT_EQ(view->getChildrenCount(), children);
    EXPECT_FLOAT_EQ(view->getMissedLabel()->getScaleX(), 0);
    EXPECT_EQ(view->getPet(1)->getPosition(), (engine::Vec2{280, 256}));
    for (int pet = 2; pet <= 4; ++pet) {
        EXPECT_FLOAT_EQ(view->getPet(pet)->getScaleX(), 0);
    }

    touchNode(game, view->getHitTarget());
    const auto sounds = game.lines(TraceKind::Sound);
    ASSERT_GE(sounds.size(), 3u);
    EXPECT_EQ(sounds[0], kHit);
    // One praise voice follows the hit sound; which of the seven it is stays open.
    EXPECT_EQ(countOf({sounds[1]}, kPraise), 1u);
    EXPECT_EQ(sounds[2], "playEffect head shake.mp3");
    EXPECT_FALSE(view->isHintStage());
    // This hit teaches the move and is not counted: the bar stays at 0 and the fifteen hits are
    // still to come.
    EXPECT_EQ(view->getHitCount(), 0);
    EXPECT_FLOAT_EQ(view->getProgressBar()->getPercentage(), 0);
    // The ring is hidden by its scale and stays among the children, so it can still be asked for.
    EXPECT_FLOAT_EQ(view->getHintRing()->getScaleX(), 0);
    EXPECT_EQ(animationOf(view->getPet(1)), "Pillow_Fight");
    EXPECT_FLOAT_EQ(view->getPet(1)->getTimeScale(), 1);
    EXPECT_EQ(view->getHeadStars()->getPosition(), (engine::Vec2{323, 536}));
    EXPECT_FLOAT_EQ(view->getHeadStars()->getScaleX(), 1);
    EXPECT_EQ(feathersIn(view), 1u);
    // The hit area is parked in the same moment, so a second tap on the head finds nothing to hit.
    EXPECT_EQ(view->getHitTarget()->getPositionX(), kParkedX);

    // Pet 1 waits a second and sinks; the first pop-up starts 3.5 s after the hit.
    game.advance(1.6);
    EXPECT_FLOAT_EQ(view->getPet(1)->getScaleX(), 0);
    EXPECT_FLOAT_EQ(view->getHeadStars()->getScaleX(), 0);
    // 1.6 and 1.85 make 3.45 s, just before the first pop-up; the 0.1 s that follows crosses 3.5
    // s.
    game.advance(1.85);
    EXPECT_EQ(view->getCurrentPet(), 0);
    game.advance(0.1);
    // Any of the four may come first, so only the lower bound is fixed.
    EXPECT_GE(view->getCurrentPet(), 1);
    EXPECT_EQ(animationOf(view->getPet(1)), "Happy_EB");
    EXPECT_FLOAT_EQ(view->getPet(1)->getTimeScale(), 0.3f);
}

TEST(Pillow_View, EarlyTapsAndSecondTapsAreMissesAndMissVoicesWaitTheirTurn) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    Pillow_View* view = openPillow(game);
    ASSERT_NE(view, nullptr);
    hintHit(game, view);

    // Before the pet has risen, a tap on where its head will be is a miss.
    ASSERT_TRUE(waitForPopupStart(game, view));
    // Far enough into the pop-up for a pet to be chosen, too early for the hit area to have
    // reached its head.
    game.advance(0.2);
    const int pet = view->getCurrentPet();
    // Where the hit area ends up for pets 1 to 4, so pet 3 is looked up at index 2, (786, 461).
    // Tapping there by number is the way to be early, as the hit area itself is still parked.
    const engine::Vec2 heads[] = {{323, 456}, {323, 458}, {786, 461}, {747, 465}};
    const engine::Vec2 head = heads[pet - 1];
    game.clearTrace();
    const std::size_t feathers = feathersIn(view);
    game.tap(head.x, head.y);
    auto sounds = game.lines(TraceKind::Sound);
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0], kHit);
    EXPECT_EQ(countOf({sounds[1]}, kMissVoices), 1u);
    EXPECT_EQ(view->getHitCount(), 0);
    EXPECT_EQ(feathersIn(view), feathers + 1);
    // A miss throws the pillow to the tapped point too.
    EXPECT_EQ(view->getPillow()->getPosition(), head);
    game.advance(0.1);
    EXPECT_GT(view->getMissedLabel()->getScaleX(), 0);

    // A hit, then the same pet again half a second later: a miss that only plays the hit sound.
    ASSERT_TRUE(waitForPetUp(game, view));
    touchNode(game, view->getHitTarget());
    EXPECT_EQ(view->getHitCount(), 1);
    // Each hit adds 6.66 to the bar, so fifteen bring it to 99.9.
    EXPECT_FLOAT_EQ(view->getProgressBar()->getPercentage(), 6.66f);
    // Kept because the hit area is parked right after the hit and no longer tells where the head
    // was.
    const engine::Vec2 hitPoint = view->getPillow()->getPosition();
    keepReviewPicture(game, "pillow-hit_stars");
    game.advance(0.5);
    game.clearTrace();
    const std::size_t afterHit = feathersIn(view);
    game.tap(hitPoint.x, hitPoint.y);
    EXPECT_EQ(game.lines(TraceKind::Sound), std::vector<std::string>{kHit});
    EXPECT_EQ(view->getHitCount(), 1);
    // So close after a hit, a miss gets no feathers and no voice.
    EXPECT_EQ(feathersIn(view), afterHit);

    // Misses 1.5 s apart: feathers and the label twice, one voice; one within 1.2 s does not restart
    // the label; 2.3 s after the voice another may start.
    game.advance(2.0); // the early miss's voice lock is over
    EXPECT_FALSE(view->isMissVoiceLocked());
    game.clearTrace();
    const auto missAt = [&](int spot) { game.tap(kEmptySpots[spot].x, kEmptySpots[spot].y); };
    missAt(0);
    EXPECT_GT(view->getMissedLabel()->getNumberOfRunningActions(), 0u);
    keepReviewPicture(game, "pillow-miss_feathers_start");
    game.advance(0.4);
    keepReviewPicture(game, "pillow-miss_feathers");
    game.advance(1.1);
    // The label of the first miss has run out by now, which lets the second miss start it again.
    EXPECT_EQ(view->getMissedLabel()->getNumberOfRunningActions(), 0u);
    missAt(1);
    EXPECT_GT(view->getMissedLabel()->getNumberOfRunningActions(), 0u);
    game.advance(0.6);
    // The third miss comes 0.6 s after the second, at 2.1 s on the clock of this part. The label
    // is then still busy and the voice still locked, but the feathers come all the same.
    const std::size_t beforeThird = feathersIn(view);
    missAt(2);
    EXPECT_EQ(feathersIn(view), beforeThird + 1);
    sounds = game.lines(TraceKind::Sound);
    // All three misses play the hit sound, while the lock lets one voice through.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), kHit), 3);
    EXPECT_EQ(countOf(sounds, kMissVoices), 1u);
    EXPECT_TRUE(view->isMissVoiceLocked());
    game.advance(0.25); // 2.35 s after the first miss
    EXPECT_FALSE(view->isMissVoiceLocked());
    missAt(0);
    EXPECT_EQ(countOf(game.lines(TraceKind::Sound), kMissVoices), 2u);
    game.advance(0.4); // 1.25 s after the second miss: its label ran alone, the later misses left it be
    EXPECT_EQ(view->getMissedLabel()->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(view->getMissedLabel()->getScaleX(), 0);
}

TEST(Pillow_View, TenThousandMissesLeaveTheSceneWithTheChildrenItHadBefore) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    Pillow_View* view = openPillow(game);
    ASSERT_NE(view, nullptr);
    hintHit(game, view);
    game.advance(3);
    // Taken once the hint's own effects are over, so that their end doesn't blur the comparison.
    const std::size_t before = view->getChildrenCount();
    const std::size_t objectsBefore = engine::Ref::liveObjectCount();
    std::size_t most = 0;
    for (int miss = 0; miss < 10000; ++miss) {
        const engine::Vec2& spot = kEmptySpots[miss % 3];
        game.tap(spot.x, spot.y);
        // Two frames between taps let bursts pile up far faster than they finish.
        game.frames(2);
        most = std::max(most, view->getChildrenCount());
    }
    game.advance(4);
    // Shows that the misses really did add children; without it, equal numbers before and after
    // could also mean that the taps did nothing.
    EXPECT_GT(most, before + 10);
    EXPECT_EQ(view->getChildrenCount(), before);
    // A pop-up's actions may be running at one moment and not the other; one object per miss would show.
    EXPECT_LE(engine::Ref::liveObjectCount(), objectsBefore + 8);
    // Pets go on popping up during the run, and none of these taps may count as a hit.
    EXPECT_EQ(view->getHitCount(), 0);
}

TEST(Pillow_View, FromTheHubFifteenHitsByTouchFillTheBarAndEndThePhaseThenTheNextArrowLeads) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    // Entering through the hub covers the touch that leads into this phase; the other tests open
    // the view directly.
    Level_Selection* hub = openScreen<Level_Selection>(game, SceneId::Level_Selection);
    ASSERT_NE(hub, nullptr);
    game.advance(2.2);
    touchNode(game, hub->getPhaseSprite(1));
    game.advance(0.3);
    // The hub's tap replaces the scene, so the view has to be fetched from the running layer. The
    // cast gives null if another screen came up.
    auto* view = dynamic_cast<Pillow_View*>(game.runningLayer());
    ASSERT_NE(view, nullptr);
    game.advance(0.75); // the fade is over, pet 1 still hides
    keepReviewPicture(game, "pillow-start");
    hintHit(game, view);

    int previous = 0;
    int misses = 0;
    while (view->getHitCount() < 15) {
        SCOPED_TRACE(view->getHitCount());
        // Without this wait the loop could meet the tail of the pop-up it has just dealt with and
        // tap too soon.
        ASSERT_TRUE(waitForPopupStart(game, view));
        if (previous != 0) { // the pet hit before is idle again, also when it comes straight back
            EXPECT_EQ(animationOf(view->getPet(previous)), previous == 1 ? "Happy_EB" : "Happy_Eb");
            EXPECT_FLOAT_EQ(view->getPet(previous)->getTimeScale(), 0.3f);
        }
        ASSERT_TRUE(waitForPetUp(game, view));
        // A miss leaves the count where it is, so the condition holds again on the next pop-up:
        // three pets in a row are missed at a count of 2, and 7 and 12 then pass without a miss.
        if (view->getHitCount() % 5 == 2 && misses < 3) {
            ++misses; // now and then a child misses a pet altogether
            game.tap(kEmptySpots[misses % 3].x, kEmptySpots[misses % 3].y);
            continue;
        }
        keepReviewPicture(game, "pillow-pet_" + std::to_string(view->getCurrentPet()) + "_up");
        tapLayerPoint(game, view, centre(view->getHitTarget()));
        // Read after the tap, because the view still holds the number of the pet it has just seen
        // hit.
        previous = view->getCurrentPet();
        EXPECT_EQ(animationOf(view->getPet(previous)), "Pillow_Fight");
        if (view->getHitCount() == 14) {
            // 14 * 6.66 is 93.24. The product is formed in double and narrowed once, as the exact
            // comparison needs; adding 6.66 as a float each time could differ in the last digits.
            EXPECT_EQ(view->getProgressBar()->getPercentage(), static_cast<float>(14 * 6.66));
            // The next arrow stays still until the last hit has been made.
            EXPECT_FALSE(Settingpillow->getNextButton()->getNumberOfRunningActions() > 0);
        }
    }
    EXPECT_EQ(misses, 3);
    EXPECT_EQ(view->getProgressBar()->getPercentage(), static_cast<float>(15 * 6.66)); // worked out in double
    // The last hit puts the pillow back on the sofa, two points right of and one above where it
    // lay at the start.
    EXPECT_EQ(view->getPillow()->getPosition(), (engine::Vec2{760, 241}));
    const double end = game.time();
    game.clearTrace();
    game.tap(kEmptySpots[0].x, kEmptySpots[0].y); // nothing counts now
    EXPECT_EQ(game.lines(TraceKind::Sound), std::vector<std::string>{});

    // The phase burst is due 3 s after the last hit: no sound at 2.95 s, one at 3.05 s.
    game.advance(2.95);
    EXPECT_EQ(game.count(TraceKind::Sound, "playEffect particle 2.mp3"), 0u);
    game.advance(0.1);
    EXPECT_EQ(game.count(TraceKind::Sound, "playEffect particle 2.mp3"), 1u);
    EXPECT_NE(view->getChildByName("PhaseCompleteParticle copy.plist"), nullptr);
    EXPECT_GT(Settingpillow->getNextButton()->getNumberOfRunningActions(), 0u);
    game.advance(0.5);
    keepReviewPicture(game, "pillow-end");
    const auto trace = game.trace();
    // The trace keeps the time of every entry, so the closing voice can be measured against the
    // last hit instead of being caught in a narrow window.
    const auto closing = std::find_if(trace.begin(), trace.end(), [](const TraceEntry& entry) {
        return entry.text == "playEffect HOPE YOU ENJOYED THE GAME .mp3";
    });
    ASSERT_NE(closing, trace.end());
    EXPECT_NEAR(closing->time - end, 3.5, 0.02);

    // No pet comes again; the props still answer.
    game.advance(20);
    for (int pet = 1; pet <= 4; ++pet) {
        EXPECT_FLOAT_EQ(view->getPet(pet)->getScaleX(), 0);
    }
    // With the hit area parked for good, no later tap can add a sixteenth hit.
    EXPECT_EQ(view->getHitTarget()->getPositionX(), kParkedX);
    game.clearTrace();
    touchNode(game, view->getToy1());
    EXPECT_EQ(game.lines(TraceKind::Sound), std::vector<std::string>{"playEffect Tap button.mp3"});

    touchNode(game, Settingpillow->getNextButton());
    game.advance(0.3);
    // The arrow has to set the level as well as change the scene.
    EXPECT_EQ(Selected_Level, 3);
    EXPECT_EQ(game.runningSceneName(), "View3_Eating_View");
}

} // namespace
