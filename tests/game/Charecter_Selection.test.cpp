/*
 * Plays the pet-choosing screen in a launched game and checks its layout, stored outfits, idle
 * animations and the ways out of it. A test launches its own GameDriver, opens the screen with
 * openScreen, then moves game time and sends taps or the back key. Results are read from the
 * screen's nodes, from globals such as Selected_Char and from the driver's trace of sounds and
 * scenes. Outfit globals are set before the screen opens, and the trace is cleared just before an
 * action whose sounds are compared as a whole list.
 */
#include "Classes/Charecter_Selection.h"
#include "Classes/Globals.h"
#include "Classes/SkeletonSprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TransitionScene.h"
#include "skeleton/SkeletonAnimation.h"
#include "tests/game/GameDriver.h"
#include "tests/game/ScreenTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Yields 0 when the running scene is no transition, so expecting 1.5 or 1.0 also proves that the
// change is still fading when it is asked.
float runningFade() {
    const auto* fade = dynamic_cast<engine::TransitionScene*>(engine::Director::getInstance().getRunningScene());
    return fade != nullptr ? fade->getDuration() : 0;
}

// Reads track 0 only. A null character and an empty track both give an empty string, so callers
// can test for "nothing playing" without a null check.
std::string playing(const skeleton::SkeletonAnimation* character) {
    const skeleton::TrackEntry* entry = character != nullptr ? character->getCurrent(0) : nullptr;
    return entry != nullptr ? entry->animation->name() : "";
}

// Keeps the order of the nodes, so comparing the result with a list checks the order of the
// children as well as which ones exist.
std::vector<std::string> names(const std::vector<engine::Node*>& nodes) {
    std::vector<std::string> result;
    for (const engine::Node* node : nodes) {
        result.push_back(node->getName());
    }
    return result;
}

// A negative scaleX stands for a picture mirrored left to right, as with the two chairs at x 407
// and 890.
struct Placed {
    const char* name;
    float x, y, scaleX, scaleY;
};

TEST(Charecter_Selection, TheRoomChairsTouchAreasShadowsAndPetsStandInOrderWhereTheLayoutPutsThem) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    Charecter_Selection* screen = openScreen<Charecter_Selection>(game, SceneId::Charecter_Selection);
    ASSERT_NE(screen, nullptr);
    // Row i is compared with child i, so the table fixes the order too: a node added in the middle
    // shifts each later row and fails them all. Pet 3's skeleton has two rows with the same place
    // and scale, one before its body and one after it.
    const Placed expected[] = {
        {"DressUp_ipad_background.png", 512, 384, 1, 1},
        {"back.png", 66, 708, 1, 1},
        {"Choose Your Character", 428, 665, 1, 1},
        {"DressUp_Sele_chair.png", 184, 250, 1, 1},
        {"DressUp_Sele_chair.png", 629, 247, 1, 1},
        {"DressUp_Sele_chair.png", 407, 114, -1, 1},
        {"DressUp_Sele_chair.png", 890, 114, -1, 1},
        {"Lvl_selection_dmy_character_1.png", 177, 336, 1, 1},
        {"Lvl_selection_dmy_character_2.png", 408, 200, -1, 1},
        {"Lvl_selection_dmy_character_3.png", 675, 377, -1, 1},
        {"Lvl_selection_dmy_character_4.png", 863, 209, 1, 1},
        {"DressUp_Selc_char_1_shadow.png", 161, 351, 1, 1},
        {"DressUp_Selc_char_2_shadow.png", 397, 199, -1, 1},
        {"DressUp_Selc_char_3_shadow.png", 632, 362, -1, 1},
        {"DressUp_Selc_char_4_shadow.png", 893, 214, 1, 1},
        {"DressUp_Charecter1_body.png", 169, 266, 0.7f, 0.7f},
        {"DressUp_Charecter2_body.png", 417, 128, 0.55f, 0.55f},
        {"DressUp_character_3.json", 656, 169, 0.4f, 0.4f}, // the rear instance, behind the body
        {"DressUp_Charecter3_body.png", 615, 352, 0.5f, 0.5f},
        {"DressUp_Charecter4_body.png", 922, 146, 0.6f, 0.6f},
        {"DressUp_Character_1.json", 164, 190, 0.6f, 0.6f},
        {"DressUp_Character_2.json", 398, 58, 0.55f, 0.55f},
        {"DressUp_character_3.json", 656, 169, 0.4f, 0.4f},
        {"DressUp_character_4_1.json", 933, 44, 0.45f, 0.45f},
    };
    const auto& children = screen->getChildren();
    // Must stop the test on a mismatch, because the loop below indexes the table by the number of
    // children and would run past its end if there were more.
    ASSERT_EQ(children.size(), std::size(expected));
    for (std::size_t i = 0; i < children.size(); ++i) {
        SCOPED_TRACE(std::to_string(i) + " " + expected[i].name);
        EXPECT_EQ(children[i]->getName(), expected[i].name);
        EXPECT_EQ(children[i]->getPosition(), (engine::Vec2{expected[i].x, expected[i].y}));
        EXPECT_FLOAT_EQ(children[i]->getScaleX(), expected[i].scaleX);
        EXPECT_FLOAT_EQ(children[i]->getScaleY(), expected[i].scaleY);
    }
    // The touch areas stay hidden pictures; the tap tests below show that they still catch taps by
    // their boxes.
    for (int pet = 1; pet <= 4; ++pet) {
        EXPECT_FALSE(screen->getTouchArea(pet)->isVisible());
    }
    EXPECT_EQ(screen->getTitle()->getString(), "Choose Your Character");
    EXPECT_EQ(screen->getTitle()->getColor(), (engine::Color3B{255, 0, 0}));
}

TEST(Charecter_Selection, EachPetWearsItsStoredOutfitAndTheTitleScreenClearsThem) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    // Pet 1 gets a dress and goggles but no cap, pet 3 a cap and goggles but no dress, so both a
    // worn and a missing item are covered. The numbers choose the pictures: Char1Gogal = 3 gives
    // char1_use_goggles_3.png.
    Char1Dress = 2;
    Char1Gogal = 3;
    Char3Cap = 1;
    Char3Gogal = 2;
    Charecter_Selection* screen = openScreen<Charecter_Selection>(game, SceneId::Charecter_Selection);
    ASSERT_NE(screen, nullptr);

    const DressUpPet::Nodes& puppy = screen->getPet(1);
    ASSERT_NE(puppy.dress, nullptr);
    EXPECT_EQ(puppy.dress->getName(), "char1_use_dress_2.png");
    EXPECT_EQ(puppy.dress->getPosition(), (engine::Vec2{181, 261}));
    EXPECT_EQ(puppy.cap, nullptr);
    ASSERT_NE(puppy.goggles, nullptr);
    // The goggles are the face's only child: the dress is not hung on the face, and a cap that is
    // not worn adds no node.
    EXPECT_EQ(names(puppy.face->getChildren()), std::vector<std::string>{"char1_use_goggles_3.png"});
    EXPECT_EQ(puppy.goggles->getPosition(), (engine::Vec2{118, 158}));
    EXPECT_FLOAT_EQ(puppy.goggles->getRotation(), 90);

    // Pet 3: the rear instance carries the back hair; the front one the goggles, then the cap.
    const DressUpPet::Nodes& bunny = screen->getPet(3);
    EXPECT_EQ(bunny.dress, nullptr);
    EXPECT_EQ(names(bunny.face->getChildren()),
              (std::vector<std::string>{"char3_use_goggles_2.png", "char3_use_cap_1.png"}));
    EXPECT_EQ(names(bunny.rearFace->getChildren()), std::vector<std::string>{"DressUp_caHair_Back.png"});
    EXPECT_EQ(bunny.backHair->getPosition(), (engine::Vec2{227, 310}));
    EXPECT_EQ(bunny.backHair->getLocalZOrder(), 0);
    EXPECT_FLOAT_EQ(bunny.backHair->getRotation(), -100);
    EXPECT_EQ(bunny.rearFace->getBoneName(), "Blt");

    for (int pet : {2, 4}) {
        EXPECT_EQ(screen->getPet(pet).dress, nullptr);
        EXPECT_TRUE(screen->getPet(pet).face->getChildren().empty());
    }

    // The test never resets the outfit globals itself, so the bare pets found after this visit to
    // the title screen show that going there cleared them.
    ASSERT_TRUE(Navigation::changeScene(Route{SceneId::Main_Screen, 0}, nullptr));
    game.frames(1);
    // The pointer is fetched again because puppy and bunny refer to the screen that was left.
    screen = openScreen<Charecter_Selection>(game, SceneId::Charecter_Selection);
    ASSERT_NE(screen, nullptr);
    for (int pet = 1; pet <= 4; ++pet) {
        EXPECT_EQ(screen->getPet(pet).dress, nullptr);
        EXPECT_TRUE(screen->getPet(pet).face->getChildren().empty());
    }
}

TEST(Charecter_Selection, ThePetsKeepPlayingExpressionsWithAtMostOneWaitingAndPetThreesInstancesInStep) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    Charecter_Selection* screen = openScreen<Charecter_Selection>(game, SceneId::Charecter_Selection);
    ASSERT_NE(screen, nullptr);
    // Every expression lasts longer than the one second between draws, so unqueued draws would pile up.
    for (int second = 0; second < 20; ++second) {
        game.advance(1.0);
        for (int pet = 1; pet <= 4; ++pet) {
            SCOPED_TRACE("pet " + std::to_string(pet) + " at " + std::to_string(second));
            const skeleton::SkeletonAnimation* character = screen->getPet(pet).skeleton;
            // The playing entry is not counted as waiting, so 1 allows the current expression plus
            // a single queued one.
            EXPECT_LE(character->getWaitingCount(0), 1u);
            EXPECT_FALSE(playing(character).empty());
        }
        // The rear and front instances draw one pet, so the animation, its time and the queue
        // length must all agree, or the back hair would drift from the head.
        const DressUpPet::Nodes& bunny = screen->getPet(3);
        EXPECT_EQ(playing(bunny.rearSkeleton), playing(bunny.skeleton));
        EXPECT_FLOAT_EQ(bunny.rearSkeleton->getCurrent(0)->trackTime, bunny.skeleton->getCurrent(0)->trackTime);
        EXPECT_EQ(bunny.rearSkeleton->getWaitingCount(0), bunny.skeleton->getWaitingCount(0));
    }
}

TEST(Charecter_Selection, ATapInATouchAreaChoosesThatPetAndOpensTheDressUpHalfASecondLater) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    Charecter_Selection* screen = openScreen<Charecter_Selection>(game, SceneId::Charecter_Selection);
    ASSERT_NE(screen, nullptr);
    // Lets the spoken prompt play, so that clearing the trace afterwards leaves only the sounds of
    // the tap.
    game.advance(0.5);
    EXPECT_EQ(game.count(TraceKind::Sound, "playEffect CHOOSE YOUR FAVORITE CHARACTER.mp3"), 1u);
    game.clearTrace();
    // Pet 3's touch area, away from its middle where nothing else reaches: only the boxes count.
    const engine::Vec2 area = screen->getTouchArea(3)->getPosition();
    game.tap(area.x, area.y);
    EXPECT_EQ(Selected_Char, 3);
    // Input is off as soon as the tap lands, so a second tap or the back key cannot interfere
    // during the half second before the change.
    EXPECT_FALSE(screen->isTouchEnabled());
    EXPECT_FALSE(screen->isKeypadEnabled());
    EXPECT_EQ(game.lines(TraceKind::Sound), std::vector<std::string>{"playEffect particle 1.mp3"});
    const auto& children = screen->getChildren();
    // The burst is recognised by its type among the children, since the layout test finds no
    // particle system there before a tap.
    const auto burst = std::find_if(children.begin(), children.end(), [](const engine::Node* node) {
        return dynamic_cast<const engine::ParticleSystem*>(node) != nullptr;
    });
    ASSERT_NE(burst, children.end());
    EXPECT_EQ((*burst)->getPosition(), area);
    EXPECT_EQ((*burst)->getLocalZOrder(), 0);
    // The two steps bracket the delay: at 0.45 s the old screen still runs, at 0.55 s the dress-up
    // has opened and its 1.5 s fade is under way.
    game.advance(0.45);
    EXPECT_EQ(game.runningSceneName(), "Charecter_Selection");
    game.advance(0.1);
    EXPECT_EQ(game.runningSceneName(), "DressUp_View");
    EXPECT_FLOAT_EQ(runningFade(), 1.5f);
}

TEST(Charecter_Selection, WhereTouchAreasOverlapTheFirstPetInOrderIsChosen) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    Charecter_Selection* screen = openScreen<Charecter_Selection>(game, SceneId::Charecter_Selection);
    ASSERT_NE(screen, nullptr);
    // Shows that the areas are apart at first, so the overlap tested below comes from the move
    // alone.
    const engine::Rect two = screen->getTouchArea(2)->getBoundingBox();
    const engine::Rect four = screen->getTouchArea(4)->getBoundingBox();
    ASSERT_FALSE(two.intersectsRect(four));
    // Stack pet 4's area over pet 2's: pet 2 comes first in the order.
    const_cast<engine::Sprite*>(screen->getTouchArea(4))->setPosition(screen->getTouchArea(2)->getPosition());
    tapOn(game, screen->getTouchArea(4));
    EXPECT_EQ(Selected_Char, 2);
}

TEST(Charecter_Selection, TheBackButtonTakesItsTapAloneEvenOverAPetsTouchArea) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    Charecter_Selection* screen = openScreen<Charecter_Selection>(game, SceneId::Charecter_Selection);
    ASSERT_NE(screen, nullptr);
    game.advance(3.5);
    // Pet 1's area now lies under the back button, so one tap hits both and only the button may
    // answer.
    const_cast<engine::Sprite*>(screen->getTouchArea(1))->setPosition(screen->getBackButton()->getPosition());
    game.clearTrace();
    tapOn(game, screen->getBackButton());
    // 0 means that no pet was chosen.
    EXPECT_EQ(Selected_Char, 0);
    EXPECT_FALSE(screen->isKeypadEnabled());
    EXPECT_EQ(game.lines(TraceKind::Sound),
              (std::vector<std::string>{"stopAllEffects", "playEffect Other button.mp3"}));
    // More than twice the half second a chosen pet needs to open the dress-up, so a tap that had
    // reached pet 1 as well would show in the scene trace.
    game.advance(1.2);
    EXPECT_EQ(game.count(TraceKind::Scene, "Level_Selection"), 1u);
    EXPECT_EQ(game.count(TraceKind::Scene, "DressUp_View"), 0u);
}

TEST(Charecter_Selection, TheBackKeyLeadsToTheHubOnlyAfterThreeSeconds) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    ASSERT_NE(openScreen<Charecter_Selection>(game, SceneId::Charecter_Selection), nullptr);
    // The first key comes at 2.9 s and is ignored; the second comes just past 3.1 s and works,
    // which puts the limit between them.
    game.advance(2.9);
    game.backKey();
    game.frames(1);
    EXPECT_EQ(game.runningSceneName(), "Charecter_Selection");
    game.advance(0.2);
    game.backKey();
    game.frames(1);
    EXPECT_EQ(game.runningSceneName(), "Level_Selection");
    EXPECT_FLOAT_EQ(runningFade(), 1.0f);
}

} // namespace
