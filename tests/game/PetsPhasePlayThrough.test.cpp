// The pets phase played by touch alone, from the title screen: every tap goes to the centre of a node
// found by its name in the running scene. The child chooses pet 1, puts on a dress, a cap and goggles,
// takes the goggles off again, shares, presses Done, goes back to the selection and finds the outfit
// there. With SNUGGLE_REVIEW_SHOTS=<folder> set, the key moments are written there as pictures.
#include "Classes/Charecter_Selection.h"
#include "Classes/DressUp_View.h"
#include "Classes/Globals.h"
#include "Classes/SceneLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/game/GameDriver.h"
#include "tests/game/ScreenTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The first node of that name under `root`, depth first; null when there is none.
const engine::Node* findNamed(const engine::Node* root, const std::string& name) {
    if (root == nullptr) {
        return nullptr;
    }
    for (const engine::Node* child : root->getChildren()) {
        if (child->getName() == name) {
            return child;
        }
        if (const engine::Node* found = findNamed(child, name)) {
            return found;
        }
    }
    return nullptr;
}

class PetsPhase {
public:
    explicit PetsPhase(GameDriver& game) : game_(game) {}

    // Taps the centre of the named node of the running scene; false when there is none.
    bool tap(const std::string& name) {
        const engine::Node* node = findNamed(game_.runningLayer(), name);
        if (node == nullptr) {
            ADD_FAILURE() << "no " << name << " in " << game_.runningSceneName();
            return false;
        }
        const engine::Vec2 point = node->getParent()->convertToWorldSpace(centre(node));
        game_.tap(point.x, point.y);
        return true;
    }

    void shot(const std::string& name) { keepReviewPicture(game_, "pets-" + name); }

private:
    GameDriver& game_;
};

TEST(PetsPhasePlayThrough, FromTheTitleToADressedPetAndBackToTheSelectionByTouchAlone) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    PetsPhase phase(game);
    game.advance(4.0);
    ASSERT_EQ(game.runningSceneName(), "Main_Screen");
    ASSERT_TRUE(phase.tap("main_Play.png"));
    game.advance(3.5);
    ASSERT_EQ(game.runningSceneName(), "Level_Selection");
    ASSERT_TRUE(phase.tap("LvlScreen_4.png"));
    game.advance(2.0);
    ASSERT_EQ(game.runningSceneName(), "Charecter_Selection");
    phase.shot("1_selection");
    ASSERT_TRUE(phase.tap("Lvl_selection_dmy_character_1.png"));
    game.advance(4.0);
    ASSERT_EQ(game.runningSceneName(), "DressUp_View");
    EXPECT_EQ(Selected_Char, 1);
    phase.shot("2_dressup_start");

    ASSERT_TRUE(phase.tap("char1_thum_dress_2.png"));
    game.advance(0.1);
    phase.shot("3_dress_flying");
    game.advance(0.6);
    ASSERT_TRUE(phase.tap("DressUp_cap_off.png"));
    game.advance(0.8);
    ASSERT_TRUE(phase.tap("char1_thum_cap_3.png"));
    game.advance(0.7);
    ASSERT_TRUE(phase.tap("DressUp_goggle_off.png"));
    game.advance(0.8);
    ASSERT_TRUE(phase.tap("char1_thum_goggles_1.png"));
    game.advance(0.7);
    phase.shot("4_full_outfit");
    ASSERT_TRUE(phase.tap("char1_thum_goggles_1.png")); // off again
    game.advance(0.7);

    ASSERT_TRUE(phase.tap("stting_Done.png"));
    game.advance(1.5);
    phase.shot("5_done");
    game.clearTrace();
    ASSERT_TRUE(phase.tap("Setting_5_1.png"));
    game.advance(1.2);
    EXPECT_EQ(game.count(TraceKind::Host, "SaveImageAndroidJNI Image_Save.png"), 1u);
    ASSERT_TRUE(phase.tap("stting_Pre.png"));
    game.advance(2.0);
    ASSERT_EQ(game.runningSceneName(), "Charecter_Selection");
    EXPECT_EQ(Char1Dress, 2);
    EXPECT_EQ(Char1Cap, 3);
    EXPECT_EQ(Char1Gogal, 0);
    const auto* selection = dynamic_cast<const Charecter_Selection*>(game.runningLayer());
    ASSERT_NE(selection, nullptr);
    ASSERT_NE(selection->getPet(1).dress, nullptr);
    EXPECT_EQ(selection->getPet(1).dress->getName(), "char1_use_dress_2.png");
    ASSERT_NE(selection->getPet(1).cap, nullptr);
    EXPECT_EQ(selection->getPet(1).goggles, nullptr);
    phase.shot("6_selection_with_outfit");
}

} // namespace
