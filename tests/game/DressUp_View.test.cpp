/*
 * Plays the dress-up scene in a launched game and checks how items are put on and taken off, how
 * the lock holds back taps, what Done, sharing and leaving do, and how the pet moves. Tests go
 * through openDressUp, which sets the chosen pet and its stored outfit before the scene opens, and
 * usually wait kEntry so that the entry lock has cleared. Timing is checked by stepping game time
 * to just before and just after a limit. Effects are read from the nodes, the stored globals and
 * the driver's trace of sounds, host calls and logs.
 */
#include "Classes/DressUp_View.h"
#include "Classes/Globals.h"
#include "Classes/ParticleSetup.h"
#include "Classes/SettingPanel.h"
#include "Classes/SkeletonSprite.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TransitionScene.h"
#include "skeleton/Bone.h"
#include "skeleton/SkeletonAnimation.h"
#include "tests/game/GameDriver.h"
#include "tests/game/ScreenTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Category = DressUpPet::Category;
// The order matters to the completion test, which starts with the category that is already open.
constexpr Category kCategories[] = {Category::Dress, Category::Cap, Category::Goggles};
constexpr const char* kSelect = "playEffect main pannel tool selection.mp3";
// From creation until the dresses have come out and the lock has cleared.
constexpr double kEntry = 2.3;

// Gives 0 unless a transition is running, so a matching duration also shows that the scene change
// has begun.
float runningFade() {
    const auto* fade = dynamic_cast<engine::TransitionScene*>(engine::Director::getInstance().getRunningScene());
    return fade != nullptr ? fade->getDuration() : 0;
}

// Compares only the end of the texture's path, so the folder does not matter. The length check
// comes first because a path shorter than the file name would make the unsigned subtraction wrap,
// and compare would throw for a start beyond the end.
bool shows(const engine::Sprite* sprite, const std::string& file) {
    const std::string& path = sprite->getTexture()->getPath();
    return path.size() >= file.size() && path.compare(path.size() - file.size(), file.size(), file) == 0;
}

// The dress-up scene for `pet` wearing `stored`, opened at once; null when it cannot be made.
DressUp_View* openDressUp(GameDriver& game, int pet, DressUpPet::Outfit stored = {}) {
    // Both the choice and the outfit are in place before the scene is made, because tests look at
    // what it shows straight after opening.
    Selected_Char = pet;
    DressUpPet::storeOutfit(pet, stored);
    return openScreen<DressUp_View>(game, SceneId::DressUp_View);
}

// Adds up the plays of all the given files. With a list of alternatives, a total of 1 says that
// exactly one of them was played, whichever it was.
std::size_t soundsAmong(const GameDriver& game, const std::vector<std::string>& names) {
    std::size_t found = 0;
    for (const std::string& name : names) {
        found += game.count(TraceKind::Sound, "playEffect " + name);
    }
    return found;
}

const std::vector<std::string> kPraiseAndSparkles = {
    "1. sparkle.mp3",       "2. sparkle.mp3",    "3. sparkle.mp3",       "AMAZING .mp3",     "AWESOME DRESS .mp3",
    "GEAT STYLE .mp3",      "BEAUTIFUL DRESS .mp3", "AUDIO 04/WOW .mp3", "LOVELY DRESS .mp3", "TOO GOOD .mp3",
    "FANTASTIC .mp3",       "STYLISH CAP .mp3",  "SUPER COOL .mp3",      "MY FAVORITE CAP .mp3",
    "TERRIFIC GLERES.mp3",  "WOW .mp3",          "COOL GLERES .mp3"};

TEST(DressUp_View, TheStoredOutfitShowsAtOnceAndTheDressesOpenFirst) {
    struct Case {
        int pet;
        DressUpPet::Outfit stored;
        const char* pictures[3]; // dress, cap, goggles as built
    };
    // An item stored as 0 still gets a node with a picture: number 1 for dresses and goggles,
    // number 2 for caps. Pet 2 with {2, 0, 3} therefore holds char2_use_cap_2.png but does not
    // show it.
    const Case cases[] = {
        {1, {0, 0, 0}, {"char1_use_dress_1.png", "char1_use_cap_2.png", "char1_use_goggles_1.png"}},
        {2, {2, 0, 3}, {"char2_use_dress_2.png", "char2_use_cap_2.png", "char2_use_goggles_3.png"}},
        {3, {3, 1, 0}, {"char3_use_dress_3.png", "char3_use_cap_1.png", "char3_use_goggles_1.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("pet " + std::to_string(c.pet));
        GameDriver game;
        ASSERT_TRUE(game.launch());
        DressUp_View* view = openDressUp(game, c.pet, c.stored);
        ASSERT_NE(view, nullptr);
        const DressUpPet::Nodes& pet = view->getPet();
        // Listed in the same order as the numbers and pictures, since one index walks all three.
        const engine::Sprite* worn[] = {pet.dress, pet.cap, pet.goggles};
        const int numbers[] = {c.stored.dress, c.stored.cap, c.stored.goggles};
        for (int i = 0; i < 3; ++i) {
            ASSERT_NE(worn[i], nullptr);
            EXPECT_TRUE(shows(worn[i], c.pictures[i])) << c.pictures[i];
            // Only the stored number decides visibility; the picture alone does not tell whether
            // the item is worn.
            EXPECT_EQ(worn[i]->isVisible(), numbers[i] > 0) << c.pictures[i];
        }
        EXPECT_TRUE(view->isBusy());
        game.advance(kEntry);
        EXPECT_FALSE(view->isBusy());
        EXPECT_EQ(view->getCategory(), 1);
        EXPECT_TRUE(shows(view->getTab(Category::Dress), "DressUp_dress_on.png"));
        // Thumbnails of a closed category are kept at scale 0 rather than removed, so scale is
        // what tells open from closed.
        for (int item = 1; item <= 3; ++item) {
            EXPECT_FLOAT_EQ(view->getThumbnail(Category::Dress, item)->getScaleX(), 1);
            EXPECT_FLOAT_EQ(view->getThumbnail(Category::Cap, item)->getScaleX(), 0);
        }
        EXPECT_EQ(view->getThumbnail(Category::Dress, 3)->getPosition(), (engine::Vec2{246, 231}));
    }
}

TEST(DressUp_View, EveryPetGetsTheSameCapThumbnailsAndItsOwnDressesAndGoggles) {
    for (int pet = 1; pet <= 4; ++pet) {
        GameDriver game;
        ASSERT_TRUE(game.launch());
        const DressUp_View* view = openDressUp(game, pet);
        ASSERT_NE(view, nullptr);
        for (int item = 1; item <= 3; ++item) {
            const std::string k = std::to_string(item);
            // Caps use the char1 thumbnails for every pet, while the dress and goggles names below
            // carry the pet's own number.
            EXPECT_EQ(view->getThumbnail(Category::Cap, item)->getName(), "char1_thum_cap_" + k + ".png");
            EXPECT_EQ(view->getThumbnail(Category::Dress, item)->getName(),
                      "char" + std::to_string(pet) + "_thum_dress_" + k + ".png");
            EXPECT_EQ(view->getThumbnail(Category::Goggles, item)->getName(),
                      "char" + std::to_string(pet) + "_thum_goggles_" + k + ".png");
        }
    }
}

TEST(DressUp_View, AnItemFliesFromTheFingerAndSparklesWhileTakingTheWornOneOffIsInstantAndSilent) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    DressUp_View* view = openDressUp(game, 1);
    ASSERT_NE(view, nullptr);
    game.advance(kEntry);
    const engine::Sprite* dress = view->getPet().dress;
    const engine::Sprite* carrier = view->getCarrier(Category::Dress);
    // Aims 10 points off the thumbnail's centre in both directions, so the carrier's start can be
    // told apart from a start at the thumbnail itself.
    const engine::Vec2 finger = centre(view->getThumbnail(Category::Dress, 2)) + engine::Vec2{10, -10};
    game.clearTrace();
    game.tap(finger.x, finger.y);
    // The outfit changes with the tap, before the flight has landed; the dress on the pet stays
    // hidden until then, and the carrier shows the new picture meanwhile.
    EXPECT_EQ(view->getWorn().dress, 2);
    EXPECT_TRUE(view->wasTried(Category::Dress));
    EXPECT_TRUE(view->isBusy());
    EXPECT_FALSE(dress->isVisible());
    EXPECT_EQ(carrier->getPosition(), finger);
    EXPECT_TRUE(shows(carrier, "char1_use_dress_2.png"));
    // By now the flight is over: the carrier has shrunk to 0 at the target, the dress has taken
    // over and the sparkle has played once. The lock outlasts the landing and is gone by 0.45 s.
    game.advance(0.25);
    EXPECT_TRUE(dress->isVisible());
    EXPECT_TRUE(shows(dress, "char1_use_dress_2.png"));
    EXPECT_FLOAT_EQ(carrier->getScaleX(), 0);
    EXPECT_EQ(carrier->getPosition(), view->getTarget(Category::Dress));
    EXPECT_EQ(view->getParticles()->getBurstPosition(), view->getTarget(Category::Dress));
    EXPECT_EQ(game.count(TraceKind::Sound, "playEffect 1. sparkle.mp3"), 1u);
    game.advance(0.2);
    EXPECT_FALSE(view->isBusy());

    game.advance(0.2); // the thumbnail's wobble is over
    game.clearTrace();
    // The same thumbnail a second time takes the dress off, with no flight and no carrier.
    tapOn(game, view->getThumbnail(Category::Dress, 2));
    EXPECT_FALSE(dress->isVisible());
    EXPECT_EQ(view->getWorn().dress, 0);
    // Taking off locks for less time than putting on: still busy at 0.15 s, free at 0.25 s.
    game.advance(0.15);
    EXPECT_TRUE(view->isBusy());
    game.advance(0.1);
    EXPECT_FALSE(view->isBusy());
    // Waits on for a late sparkle or praise; the exact list below allows the selection sound
    // alone.
    game.advance(1.0);
    EXPECT_EQ(game.lines(TraceKind::Sound), std::vector<std::string>{kSelect});
    EXPECT_FLOAT_EQ(carrier->getScaleX(), 0);

    game.clearTrace();
    // A third tap puts the dress back on, with flight and sparkle, so taking it off has left the
    // carrier ready for use.
    tapOn(game, view->getThumbnail(Category::Dress, 2));
    game.advance(0.25);
    EXPECT_TRUE(dress->isVisible());
    EXPECT_EQ(game.count(TraceKind::Sound, "playEffect 1. sparkle.mp3"), 1u);
}

TEST(DressUp_View, ACategoryTapLocksForExactlySevenTenthsAndIgnoresTapsMeanwhile) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    DressUp_View* view = openDressUp(game, 4);
    ASSERT_NE(view, nullptr);
    game.advance(kEntry);
    tapOn(game, view->getTab(Category::Cap));
    EXPECT_EQ(view->getCategory(), 2);
    EXPECT_TRUE(shows(view->getTab(Category::Dress), "DressUp_dress_off.png"));
    // The unlock that the cap's thumbnails ask for 0.1 s later is absorbed by the pending one.
    game.advance(0.65);
    EXPECT_TRUE(view->isBusy());
    // Tapped while the lock holds, so the cap must stay at 0. The checks at 0.65 s and 0.75 s
    // bracket the seven tenths.
    tapOn(game, view->getThumbnail(Category::Cap, 1));
    EXPECT_EQ(view->getWorn().cap, 0);
    game.advance(0.1);
    EXPECT_FALSE(view->isBusy());
    EXPECT_TRUE(shows(view->getTab(Category::Cap), "DressUp_cap_on.png"));
    EXPECT_FLOAT_EQ(view->getThumbnail(Category::Cap, 3)->getScaleX(), 1);

    // The open category again: its thumbnails go and come back.
    tapOn(game, view->getTab(Category::Cap));
    // They vanish at once, and the scale is back at 1 after the lock has passed.
    EXPECT_FLOAT_EQ(view->getThumbnail(Category::Cap, 3)->getScaleX(), 0);
    game.advance(0.8);
    EXPECT_FLOAT_EQ(view->getThumbnail(Category::Cap, 3)->getScaleX(), 1);
}

TEST(DressUp_View, OneTapPerCategoryCompletesThePhaseEvenIfEverythingIsTakenOffAgain) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    // Everything worn is number 1, so tapping thumbnail 1 in a category takes that item off.
    DressUp_View* view = openDressUp(game, 3, {1, 1, 1});
    ASSERT_NE(view, nullptr);
    game.advance(kEntry);
    const engine::Node* next = view->getSettingPanel()->getNextButton();
    // Follows the category number that the scene reports, where 1 is the dresses, which are open
    // after the entry.
    int opened = 1;
    for (const Category c : kCategories) {
        // The added 1 turns the enum value into that number. The dress tab is skipped because
        // tapping it again would hide and reopen its thumbnails.
        if (static_cast<int>(c) + 1 != opened) {
            tapOn(game, view->getTab(c));
            game.advance(0.8);
            opened = static_cast<int>(c) + 1;
        }
        // Checked before each of the three taps, so the button is shown to stay still after only
        // one or two categories have been tried.
        EXPECT_EQ(view->getDoneButton()->getNumberOfRunningActions(), 0u);
        tapOn(game, view->getThumbnail(c, 1)); // the one worn: off
        game.advance(0.6);
    }
    // The pet wears nothing, yet the pulse has started: completion depends on categories tried,
    // not on items worn.
    EXPECT_EQ(view->getWorn().dress + view->getWorn().cap + view->getWorn().goggles, 0);
    EXPECT_GT(view->getDoneButton()->getNumberOfRunningActions(), 0u);
    EXPECT_GT(next->getNumberOfRunningActions(), 0u);
    game.advance(0.1);
    EXPECT_LT(view->getDoneButton()->getScaleX(), 1.0f); // pulsing
}

TEST(DressUp_View, DoneDuringTheEntryLeavesTheTabsAndThePanelParkedAndEveryThumbnailHidden) {
    // Two moments within the 2.3 s entry, so that Done interrupts different stages of it.
    for (const double at : {0.6, 1.6}) {
        SCOPED_TRACE(at);
        GameDriver game;
        ASSERT_TRUE(game.launch());
        DressUp_View* view = openDressUp(game, 2);
        ASSERT_NE(view, nullptr);
        game.advance(at);
        game.clearTrace();
        tapOn(game, view->getDoneButton());
        // Brings the scene to 3.0 s after opening in both cases, past the end of the entry, so any
        // step of it that still ran would have moved a tab or shown a thumbnail.
        game.advance(3.0 - at);
        // A point far outside the visible scene, used as the place of nodes that are put away.
        const engine::Vec2 parked{10000, 10000};
        for (const Category c : kCategories) {
            EXPECT_EQ(view->getTab(c)->getPosition(), parked);
            for (int item = 1; item <= 3; ++item) {
                EXPECT_FLOAT_EQ(view->getThumbnail(c, item)->getScaleX(), 0);
            }
        }
        EXPECT_EQ(view->getItemPanel()->getPosition(), parked);
        EXPECT_EQ(view->getDoneButton()->getPosition(), parked);
        EXPECT_EQ(view->getSettingPanel()->getPosition(), parked);
        EXPECT_EQ(view->getHomeButton()->getPosition(), (engine::Vec2{47, 713}));
        EXPECT_EQ(view->getShareButton()->getPosition(), (engine::Vec2{143, 713}));
        EXPECT_EQ(view->getBackButton()->getPosition(), (engine::Vec2{47, 620}));
        EXPECT_GT(view->getHomeButton()->getNumberOfRunningActions(), 0u);
        // Done before completion: the panel's next arrow does not pulse.
        EXPECT_EQ(view->getSettingPanel()->getNextButton()->getNumberOfRunningActions(), 0u);
        // One of the two closing lines is spoken, so the sum over both must be 1.
        EXPECT_EQ(soundsAmong(game, {"YOU TOTTALY READY FOR THE PARTY LET'S ROCK .mp3",
                                     "WOW YOU LOOK SO PRETTY NOW .mp3"}),
                  1u);
        EXPECT_TRUE(view->getParticles()->isPhaseBurst());
        // The lock the entry would have cleared is cleared all the same: share and back answer.
        EXPECT_FALSE(view->isBusy());
        tapOn(game, view->getShareButton());
        EXPECT_TRUE(view->isShareBusy());
    }
}

TEST(DressUp_View, LeavingStoresTheOutfitExceptByTheBackKey) {
    enum class Way { BackKey, BackButton, HomeButton, PanelHome };
    struct Case {
        Way way;
        const char* name;
        bool stores;
        const char* opens;
        float fade;
    };
    const Case cases[] = {
        {Way::BackKey, "back key", false, "Charecter_Selection", 1.0f},
        {Way::BackButton, "back button", true, "Charecter_Selection", 1.5f},
        {Way::HomeButton, "home button", true, "Level_Selection", 1.0f},
        {Way::PanelHome, "panel home", true, "Level_Selection", 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameDriver game;
        ASSERT_TRUE(game.launch());
        Selected_Level = 4;
        // Dress 1 is stored and dress 3 is put on below, so the global tells afterwards whether
        // leaving has saved the change.
        DressUp_View* view = openDressUp(game, 2, {1, 0, 0});
        ASSERT_NE(view, nullptr);
        game.advance(kEntry);
        tapOn(game, view->getThumbnail(Category::Dress, 3));
        game.advance(1.0);
        // Stops here if the dress was not put on, as the stored value would then say nothing about
        // the way out.
        ASSERT_EQ(view->getWorn().dress, 3);
        switch (c.way) {
        case Way::BackKey:
            game.backKey();
            break;
        case Way::BackButton:
            tapOn(game, view->getBackButton());
            break;
        case Way::HomeButton:
            tapOn(game, view->getDoneButton());
            tapOn(game, view->getHomeButton());
            break;
        case Way::PanelHome:
            // Calls the panel's handler with item 1 directly instead of tapping it on the screen.
            view->getSettingPanel()->ActionOnSettingPanel(view->getSettingPanel()->getItem(1));
            break;
        }
        // Read before another frame runs, so the outfit has to be stored by the action itself and
        // not by the later scene change. The back key leaves the old 1 in place.
        EXPECT_EQ(Char2Dress, c.stores ? 3 : 1);
        game.frames(1);
        EXPECT_EQ(game.runningSceneName(), c.opens);
        EXPECT_FLOAT_EQ(runningFade(), c.fade);
    }
}

TEST(DressUp_View, ShareWritesThePictureWithoutTheButtonsThenAsksTheHostOnceInThreeSeconds) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    DressUp_View* view = openDressUp(game, 1);
    ASSERT_NE(view, nullptr);
    game.advance(kEntry);
    tapOn(game, view->getDoneButton());
    game.advance(1.0);
    game.clearTrace();
    tapOn(game, view->getShareButton());
    EXPECT_TRUE(view->isShareBusy());
    // Enough for the picture to be written and the host to be asked; the buttons must be visible
    // again by then.
    game.advance(0.25);
    EXPECT_EQ(game.lines(TraceKind::Host), std::vector<std::string>{"SaveImageAndroidJNI Image_Save.png"});
    EXPECT_TRUE(std::filesystem::exists(game.writableDir() + "Image_Save.png"));
    EXPECT_TRUE(view->getShareButton()->isVisible());
    EXPECT_TRUE(view->getHomeButton()->isVisible());
    game.advance(1.0);
    // This tap comes 1.25 s after the first, inside the three seconds, and must not add a second
    // host call.
    tapOn(game, view->getShareButton());
    game.advance(0.5);
    EXPECT_EQ(game.count(TraceKind::Host, "SaveImageAndroidJNI Image_Save.png"), 1u);
    // Brings the total to 3.25 s, so sharing is free again and the failure case below can use the
    // same scene.
    game.advance(1.5);
    EXPECT_FALSE(view->isShareBusy());

    // A picture that cannot be written is not handed to the host.
    std::filesystem::remove(game.writableDir() + "Image_Save.png");
    // A directory under the picture's name makes writing the file fail.
    std::filesystem::create_directory(game.writableDir() + "Image_Save.png");
    game.clearTrace();
    tapOn(game, view->getShareButton());
    game.advance(0.25);
    EXPECT_TRUE(game.lines(TraceKind::Host).empty());
    EXPECT_EQ(game.count(TraceKind::Log, "DressUp_View: no screenshot to share; the share sheet is not opened"), 1u);
}

TEST(DressUp_View, ThePetRestartsARandomExpressionEverySecondWithItsFaceOnTheBone) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    DressUp_View* view = openDressUp(game, 3);
    ASSERT_NE(view, nullptr);
    const DressUpPet::Nodes& pet = view->getPet();
    const skeleton::Bone* bone = pet.skeleton->findBone("Blt");
    ASSERT_NE(bone, nullptr);
    // Takes the scene's creation as one 60 Hz frame before now, the base from which the whole
    // seconds are counted.
    const double created = game.time() - 1.0 / 60;
    for (int second = 1; second <= 6; ++second) {
        SCOPED_TRACE(second);
        // Stops one and a half frames past each full second, so rounding cannot place the check
        // before the restart. For second 1 that is 1.025 s after creation.
        game.advance(created + second + 1.5 / 60 - game.time());
        // Restarted this frame, on both instances alike.
        EXPECT_LT(pet.skeleton->getCurrent(0)->trackTime, 0.02f);
        EXPECT_EQ(pet.rearSkeleton->getCurrent(0)->animation->name(), pet.skeleton->getCurrent(0)->animation->name());
        EXPECT_FLOAT_EQ(pet.rearSkeleton->getCurrent(0)->trackTime, pet.skeleton->getCurrent(0)->trackTime);
        game.frames(20);
        // Saved before the next frame because the face takes over the bone's earlier pose; reading
        // the bone afterwards would compare it with a newer one.
        const engine::Vec2 before{bone->getWorldX(), bone->getWorldY()};
        const float scaleBefore = bone->getWorldScaleX();
        game.frames(1);
        // One frame behind its bone, as the skeleton posed it.
        EXPECT_NEAR(pet.face->getPositionX(), before.x, 0.01);
        EXPECT_NEAR(pet.face->getPositionY(), before.y, 0.01);
        EXPECT_FLOAT_EQ(pet.face->getScaleX(), scaleBefore);
    }
}

// The alpha-weighted middle of what a sprite shows, in the running scene's points.
engine::Vec2 shownMiddle(const engine::Sprite* sprite) {
    const engine::Texture* texture = sprite->getTexture();
    const uint8_t* pixels = texture->getPixels();
    const int width = texture->getPixelsWide();
    const int height = texture->getPixelsHigh();
    double sum = 0;
    double x = 0;
    double y = 0;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // Pixels are four bytes each with alpha last, hence the factor 4 and the offset 3.
            const double a = pixels[(row * width + column) * 4 + 3] / 255.0;
            sum += a;
            x += a * (column + 0.5);
            // Rows run down from the top but node points run up, so the row is flipped: in a
            // picture 100 high, row 0 counts as y 99.5.
            y += a * (height - row - 0.5);
        }
    }
    // Dividing by the summed alpha gives the mean. A fully transparent picture would give 0 / 0, a
    // NaN, and the distance check that uses it would fail. The conversion applies the turns and
    // scales of the sprite and its parents.
    return sprite->convertToWorldSpace({static_cast<float>(x / sum), static_cast<float>(y / sum)});
}

// The alpha of a sprite's picture under a point of the running scene.
double alphaUnder(const engine::Sprite* sprite, engine::Vec2 point) {
    const engine::Vec2 local = sprite->convertToNodeSpace(point);
    const engine::Texture* texture = sprite->getTexture();
    const int column = static_cast<int>(std::floor(local.x));
    // Turns an upward y into a row counted from the top: with 100 rows, y 99.5 gives row 0 and y
    // 0.5 gives row 99.
    const int row = texture->getPixelsHigh() - 1 - static_cast<int>(std::floor(local.y));
    // A point outside the picture counts as fully transparent, which also keeps the index below
    // within the pixels.
    if (column < 0 || row < 0 || column >= texture->getPixelsWide() || row >= texture->getPixelsHigh()) {
        return 0;
    }
    return texture->getPixels()[(row * texture->getPixelsWide() + column) * 4 + 3] / 255.0;
}

TEST(DressUp_View, TheWornCapAndGogglesShowWhereTheirFlightsLand) {
    for (int pet = 1; pet <= 4; ++pet) {
        SCOPED_TRACE("pet " + std::to_string(pet));
        GameDriver game;
        ASSERT_TRUE(game.launch());
        const DressUp_View* view = openDressUp(game, pet, {1, 1, 1});
        ASSERT_NE(view, nullptr);
        // The face follows its bone one frame late, so the cap's place is measured only after the
        // face has been moved.
        game.frames(2);
        const engine::Vec2 cap = shownMiddle(view->getPet().cap);
        const engine::Vec2 capTarget = view->getTarget(Category::Cap);
        EXPECT_LT(std::hypot(cap.x - capTarget.x, cap.y - capTarget.y), 30)
            << "cap at " << cap.x << ", " << cap.y << " for a flight to " << capTarget.x << ", " << capTarget.y;
        // The goggles' flight ends on the face.
        EXPECT_GT(alphaUnder(view->getPet().face, view->getTarget(Category::Goggles)), 0.5);
    }
}

// Objects alive beside the texture cache's own: what a scene holds that the cache does not.
std::size_t liveBesideTheCache() {
    // If 50 objects live and the cache holds 40, the result is 10. A texture dropped from the
    // cache but still held by a scene raises it, which makes that case visible.
    return engine::Ref::liveObjectCount() - engine::TextureCache::getInstance().size();
}

TEST(DressUp_View, AShareStillPendingWhenTheSceneIsLeftNeitherRunsNorTakesTheHubsTexturesOutOfTheCache) {
    std::size_t settledWithoutShare = 0;
    // The run without a share has to come first, since it supplies the count that the second run
    // is compared with.
    for (const bool sharePending : {false, true}) {
        SCOPED_TRACE(sharePending ? "share pending" : "no share");
        GameDriver game;
        ASSERT_TRUE(game.launch());
        DressUp_View* view = openDressUp(game, 1);
        ASSERT_NE(view, nullptr);
        game.advance(kEntry);
        tapOn(game, view->getDoneButton());
        game.advance(1.0);
        game.clearTrace();
        if (sharePending) {
            tapOn(game, view->getShareButton());
            // A single frame leaves the share begun but not finished when the home button is
            // tapped.
            game.frames(1);
        }
        tapOn(game, view->getHomeButton());
        // Long enough for the hub's fade to end and for a surviving share to have reached the
        // host.
        game.advance(4.0);
        ASSERT_EQ(game.runningSceneName(), "Level_Selection");
        EXPECT_EQ(game.count(TraceKind::Host, "SaveImageAndroidJNI Image_Save.png"), 0u);
        if (!sharePending) {
            settledWithoutShare = liveBesideTheCache();
        } else {
            // An equal count means that the abandoned share keeps no object alive and has pushed
            // none of the hub's textures out of the cache.
            EXPECT_EQ(liveBesideTheCache(), settledWithoutShare);
        }
    }
}

} // namespace
