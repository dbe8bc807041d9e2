// Pictures of the pet scenes for review: with SNUGGLE_REVIEW_SHOTS=<folder> set, the selection with
// stored outfits and every pet in a full outfit in the dress-up scene are written there, at the
// tablet and the phone size. Without it the test is skipped.
#include "Classes/Charecter_Selection.h"
#include "Classes/DressUp_View.h"
#include "Classes/Globals.h"
#include "tests/game/GameDriver.h"
#include "tests/game/ScreenTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Size {
    int width;
    int height;
};

TEST(PetScreenShots, SelectionAndDressUpInFullOutfits) {
    if (reviewFolder().empty()) {
        GTEST_SKIP() << "set SNUGGLE_REVIEW_SHOTS to a folder to write the pictures";
    }
    for (const Size size : {Size{1024, 768}, Size{1136, 640}}) {
        const std::string tag = std::to_string(size.width) + "x" + std::to_string(size.height);
        DriverOptions options;
        options.width = size.width;
        options.height = size.height;
        GameDriver game(options);
        ASSERT_TRUE(game.launch());
        game.advance(0.1);
        const DressUpPet::Outfit outfits[] = {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {1, 3, 2}};
        for (int pet = 1; pet <= 4; ++pet) {
            DressUpPet::storeOutfit(pet, outfits[pet - 1]);
        }
        ASSERT_NE(openScreen<Charecter_Selection>(game, SceneId::Charecter_Selection), nullptr);
        game.advance(1.5);
        keepReviewPicture(game, "pets-selection_" + tag);
        for (int pet = 1; pet <= 4; ++pet) {
            Selected_Char = pet;
            ASSERT_NE(openScreen<DressUp_View>(game, SceneId::DressUp_View), nullptr);
            for (const double at : {0.1, 3.0}) {
                game.advance(at);
                keepReviewPicture(game, "pets-dressup_" + std::to_string(pet) + "_" +
                                            std::to_string(static_cast<int>(at * 10)) + "_" + tag);
            }
        }
    }
}

} // namespace
