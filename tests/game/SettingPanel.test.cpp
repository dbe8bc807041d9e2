/*
 * These tests tap a settings panel inside a launched game, move the game's clock on and check what
 * the panel shows, plays, logs and asks of the host. Most open a test scene, attach a panel with
 * addPanel and unfold it with openAndWait; the button positions below hold for mode 1 at full
 * design size. The panel also reads and writes globals such as Selected_Level and the two sound
 * flags, which the tests set up or check directly. Time matters throughout: unfolded buttons,
 * arrows, the share button and the back key each react only after their own delay, so the advances
 * are chosen to fall just before or after it.
 */
#include "Classes/SettingPanel.h"
#include "Classes/Globals.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "tests/game/WidgetTestScene.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Design points with y up on a 1024 × 768 screen: the gear is 50 from the left and 55 below the
// top, 768 - 55 = 713.
constexpr engine::Vec2 kGear{50, 713};
constexpr engine::Vec2 kHomeOpen{150, 713}; // mode 1: item j at the gear plus j widths
constexpr engine::Vec2 kMusicOpen{250, 713};
constexpr engine::Vec2 kEffectsOpen{350, 713};
constexpr engine::Vec2 kShareOpen{450, 713};
// In mode 1 this arrow sits 110 points under the gear, clear of the row that unfolds to the right.
// The next arrow mirrors the gear at 1024 - 50 = 974.
constexpr engine::Vec2 kPrevious{50, 603};
constexpr engine::Vec2 kNext{974, 713};
// Trace lines are compared whole, so this holds the call as well as the file name.
const char* const kClick = "playEffect Other button.mp3";

// Gives null when the panel cannot be made, which the callers check. The scene holds the panel, so
// the pointer is good only while that scene lives.
SettingPanel* addPanel(SceneLayer& scene, int mode = 1) {
    SettingPanel* panel = SettingPanel::create();
    if (panel != nullptr) {
        scene.addChild(panel, 1000);
        panel->setSettingPanel(true, true, mode);
    }
    return panel;
}

// Only the file name is compared, so the asset folder does not matter. A missing sprite or texture
// gives an empty string, which fails the comparison and does not crash.
std::string fileOf(const engine::Sprite* picture) {
    return picture != nullptr && picture->getTexture() != nullptr
               ? std::filesystem::path(picture->getTexture()->getPath()).filename().string()
               : std::string();
}

// The picture the item shows now.
std::string shownPicture(const engine::MenuItemImage& item) {
    // Takes the first visible one of the item's three sprites, so it follows a press or a switch
    // as the player would see it. If none is visible the result is empty.
    for (const engine::Sprite* picture : {item.getNormalImage(), item.getSelectedImage(), item.getDisabledImage()}) {
        if (picture != nullptr && picture->isVisible()) {
            return fileOf(picture);
        }
    }
    return {};
}

bool anySubItemEnabled(const SettingPanel& panel) {
    // Starts at 1 because item 0 is the gear, which takes taps while the others are folded away.
    for (std::size_t i = 1; i < SettingPanel::kItemCount; ++i) {
        if (panel.getItem(i)->isEnabled()) {
            return true;
        }
    }
    return false;
}

// Opens the panel and waits until its buttons take taps.
void openAndWait(GameDriver& game) {
    game.tap(kGear.x, kGear.y);
    // Mode 1 enables its buttons 2 s after the gear tap; the extra 0.1 s puts the test past that
    // moment.
    game.advance(2.1);
}

// Checks the folded state: all five items lie on the gear's spot and only the gear is enabled, so
// a tap there cannot reach a button under it.
TEST(SettingPanel, ModeOneLaysTheButtonsOutInTheTopCornersWithTheirTags) {
    GameDriver game;
    WidgetTestScene* scene = openTestScene<WidgetTestScene>(game);
    ASSERT_NE(scene, nullptr);
    SettingPanel* panel = addPanel(*scene);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getPosition(), (engine::Vec2{0, 0}));
    EXPECT_EQ(panel->getXOffset(), 0);
    EXPECT_TRUE(panel->hasNext());
    EXPECT_FALSE(panel->isOpen());
    for (std::size_t i = 0; i < SettingPanel::kItemCount; ++i) {
        const engine::MenuItemImage* item = panel->getItem(i);
        ASSERT_NE(item, nullptr) << i;
        EXPECT_EQ(item->getTag(), 1000 + static_cast<int>(i));
        EXPECT_EQ(item->getPosition(), kGear);
        EXPECT_FLOAT_EQ(item->getScaleX(), 1.0F);
        EXPECT_EQ(item->isEnabled(), i == 0) << i;
        // File numbers start at 1 while items start at 0, so item 2 shows Setting_3_1.png. The
        // last digit is the switch state: the sound tests see 2 when a switch is off.
        EXPECT_EQ(shownPicture(*item), "Setting_" + std::to_string(i + 1) + "_1.png");
    }
    ASSERT_NE(panel->getPrevButton(), nullptr);
    ASSERT_NE(panel->getNextButton(), nullptr);
    EXPECT_EQ(panel->getPrevButton()->getTag(), 1005);
    EXPECT_EQ(panel->getNextButton()->getTag(), 1006);
    EXPECT_EQ(panel->getPrevButton()->getPosition(), kPrevious);
    EXPECT_EQ(panel->getNextButton()->getPosition(), kNext);
    EXPECT_EQ(shownPicture(*panel->getPrevButton()), "stting_Pre.png");
    EXPECT_EQ(shownPicture(*panel->getNextButton()), "setting_next.png");

    // The gear draws above the four buttons under it.
    const engine::Menu* menu = panel->getPanelMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getPosition(), (engine::Vec2{0, 0}));
    std::vector<int> order;
    for (const engine::Node* child : menu->getChildren()) {
        order.push_back(child->getTag());
    }
    // Children are drawn in this order, so the gear's tag 1000 must come after 1001 to 1004. The
    // two arrows follow.
    EXPECT_EQ(order, (std::vector<int>{1001, 1002, 1003, 1004, 1000, 1005, 1006}));
}

// One row for each known mode, with positions in design points and the delay in seconds from the
// gear tap to the buttons taking taps.
struct ModeCase {
    int mode;
    engine::Vec2 previous;
    engine::Vec2 next;
    engine::Vec2 firstItem; // item 1 unfolded; item j is j steps from the gear
    float enableDelay;
};

TEST(SettingPanel, EachModeHasItsCornerArrowsUnfoldingAndEnablingDelay) {
    const ModeCase cases[] = {
        {0, {160, 713}, {974, 713}, {50, 613}, 1.0F},
        {1, {50, 603}, {974, 713}, {150, 713}, 2.0F},
        {2, {50, 713}, {864, 713}, {974, 613}, 1.0F},
        {3, {50, 713}, {974, 603}, {874, 713}, 2.0F},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.mode);
        GameDriver game;
        WidgetTestScene* scene = openTestScene<WidgetTestScene>(game);
        ASSERT_NE(scene, nullptr);
        SettingPanel* panel = addPanel(*scene, c.mode);
        ASSERT_NE(panel, nullptr);
        // The gear's corner depends on the mode, so its position is read from the panel and both
        // the tap and the expected targets start from it.
        const engine::Vec2 gear = panel->getItem(0)->getPosition();
        EXPECT_EQ(panel->getPrevButton()->getPosition(), c.previous);
        EXPECT_EQ(panel->getNextButton()->getPosition(), c.next);

        game.clearTrace();
        game.tap(gear.x, gear.y);
        EXPECT_TRUE(panel->isOpen());
        EXPECT_EQ(game.lines(TraceKind::Sound), std::vector<std::string>{kClick});
        // The delay is checked from both sides: with a delay of 1 s the buttons are still off at
        // 0.95 s and on at 1.05 s.
        game.advance(c.enableDelay - 0.05);
        EXPECT_FALSE(anySubItemEnabled(*panel));
        game.advance(0.1);
        // In mode 1 the step is (150, 713) - (50, 713) = (100, 0), so item 4 ends at 50 + 4 × 100
        // = 450, the share position used by the other tests.
        const engine::Vec2 step = c.firstItem - gear;
        for (std::size_t j = 1; j < SettingPanel::kItemCount; ++j) {
            const engine::Vec2 target = gear + step * static_cast<float>(j);
            EXPECT_NEAR(panel->getItem(j)->getPositionX(), target.x, 1e-3) << j;
            EXPECT_NEAR(panel->getItem(j)->getPositionY(), target.y, 1e-3) << j;
            EXPECT_TRUE(panel->getItem(j)->isEnabled()) << j;
        }
    }
}

// Mode 7 has no layout of its own. The gear still shrinks and grows back when tapped, but nothing
// unfolds, no click plays and no enabling is scheduled.
TEST(SettingPanel, AGearTapInAnUnknownModeOnlyGivesThePressFeedback) {
    GameDriver game;
    WidgetTestScene* scene = openTestScene<WidgetTestScene>(game);
    ASSERT_NE(scene, nullptr);
    SettingPanel* panel = addPanel(*scene, 7);
    ASSERT_NE(panel, nullptr);
    game.clearTrace();
    game.tap(kGear.x, kGear.y);
    game.advance(0.1);
    EXPECT_FLOAT_EQ(panel->getItem(0)->getScaleX(), 0.9F) << "only the press feedback";
    game.advance(0.1);
    EXPECT_FLOAT_EQ(panel->getItem(0)->getScaleX(), 1.0F);
    // Longer than the 2 s of the slowest mode, so an enabling scheduled by mistake would show up
    // here.
    game.advance(2.5);
    EXPECT_FALSE(panel->isOpen());
    EXPECT_FALSE(anySubItemEnabled(*panel));
    EXPECT_EQ(panel->getItem(1)->getPosition(), kGear);
    EXPECT_TRUE(game.lines(TraceKind::Sound).empty());
}

// The enabling is a delayed step that closing has to cancel. Otherwise buttons already folded
// under the gear would start to take taps.
TEST(SettingPanel, TheUnfoldedButtonsIgnoreTapsUntilEnabledAndClosingEarlyCancelsTheEnabling) {
    GameDriver game;
    WidgetTestScene* scene = openTestScene<WidgetTestScene>(game);
    ASSERT_NE(scene, nullptr);
    SettingPanel* panel = addPanel(*scene);
    ASSERT_NE(panel, nullptr);
    game.tap(kGear.x, kGear.y);
    game.advance(1.5);
    game.tap(kMusicOpen.x, kMusicOpen.y);
    EXPECT_TRUE(isBackground_SoundOn) << "still disabled 1.5 s after opening";

    game.clearTrace();
    game.tap(kGear.x, kGear.y); // closes 1.5 s after opening
    EXPECT_FALSE(panel->isOpen());
    EXPECT_EQ(game.lines(TraceKind::Sound), std::vector<std::string>{kClick});
    game.advance(1.0);
    for (std::size_t j = 1; j < SettingPanel::kItemCount; ++j) {
        EXPECT_EQ(panel->getItem(j)->getPosition(), kGear) << j;
    }
    // Now 4.5 s after opening, well past the 2 s at which the cancelled enabling would have come.
    game.advance(2.0);
    EXPECT_FALSE(anySubItemEnabled(*panel)) << "the pending enabling was cancelled";

    // Opening again must schedule a new enabling; the earlier cancel may not leave the buttons
    // dead.
    openAndWait(game);
    game.tap(kMusicOpen.x, kMusicOpen.y);
    EXPECT_FALSE(isBackground_SoundOn);
}

TEST(SettingPanel, OnASmallLandscapePhoneTheLayerShiftsAndTheRightEdgeGainsTheMargin) {
    GameDriver game;
    WidgetTestScene* scene = openTestScene<WidgetTestScene>(game);
    ASSERT_NE(scene, nullptr);
    // Both globals are set before the panel is made, since its layout is worked out from them at
    // set-up.
    isIphone5 = true;
    My_ScreenSize = {480, 320};
    const float sx = 480.0F / 1024;
    const float sy = 320.0F / 768;
    // The buttons scale by the mean of both factors so that they keep their shape: (0.46875 +
    // 0.41667) / 2 is about 0.4427, and times 1.2 gives 0.53125.
    const float sm = (sx + sy) / 2;
    SettingPanel* panel = addPanel(*scene);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getPosition(), (engine::Vec2{-44, 0}));
    EXPECT_EQ(panel->getXOffset(), 88);
    EXPECT_FLOAT_EQ(panel->getItem(0)->getPositionX(), 50 * sx);
    EXPECT_FLOAT_EQ(panel->getItem(0)->getPositionY(), 320 - 55 * sy);
    // The margin of 88 is twice the layer's shift of 44. The arrow is at 544.56 in the layer and
    // 500.56 in the scene, while the gear lands at -20.56: both are 260.56 from the middle, 240.
    EXPECT_FLOAT_EQ(panel->getNextButton()->getPositionX(), 480 - 50 * sx + 88);
    for (const engine::Node* button :
         {static_cast<const engine::Node*>(panel->getItem(0)), static_cast<const engine::Node*>(panel->getItem(3)),
          static_cast<const engine::Node*>(panel->getPrevButton()),
          static_cast<const engine::Node*>(panel->getNextButton())}) {
        EXPECT_FLOAT_EQ(button->getScaleX(), 1.2F * sm);
        EXPECT_FLOAT_EQ(button->getScaleY(), 1.2F * sm);
    }

    // With the height larger than the width the layer moves up by 88 instead, and the right edge
    // gets no extra margin.
    My_ScreenSize = {320, 480};
    SettingPanel* portrait = addPanel(*scene);
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->getPosition(), (engine::Vec2{0, 88}));
    EXPECT_EQ(portrait->getXOffset(), 0);
}

TEST(SettingPanel, TheMusicSwitchChangesTheVolumeAndItsPictureNotTheMusic) {
    GameDriver game;
    WidgetTestScene* scene = openTestScene<WidgetTestScene>(game);
    ASSERT_NE(scene, nullptr);
    // Flag and volume are both off before the panel is made, so the first picture shows whether
    // the panel takes up the stored state.
    isBackground_SoundOn = false;
    engine::AudioEngine::getInstance().setBackgroundMusicVolume(0);
    SettingPanel* panel = addPanel(*scene);
    ASSERT_NE(panel, nullptr);
    const engine::MenuItemImage& music = *panel->getItem(2);
    openAndWait(game);
    EXPECT_EQ(shownPicture(music), "Setting_3_2.png");
    // Press and release are sent apart, because the picture changes under the finger while the
    // flag and the volume change on release.
    game.press(kMusicOpen.x, kMusicOpen.y);
    EXPECT_EQ(shownPicture(music), "Setting_3_1.png") << "while the finger is down";

    game.clearTrace();
    game.release(kMusicOpen.x, kMusicOpen.y);
    EXPECT_TRUE(isBackground_SoundOn);
    EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance().getBackgroundMusicVolume(), 1.0F);
    EXPECT_EQ(shownPicture(music), "Setting_3_1.png");
    game.tap(kMusicOpen.x, kMusicOpen.y);
    EXPECT_FALSE(isBackground_SoundOn);
    EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance().getBackgroundMusicVolume(), 0.0F);
    EXPECT_EQ(shownPicture(music), "Setting_3_2.png");
    // One click for switching on and one for switching off: the music switch clicks both ways,
    // unlike the effects switch.
    EXPECT_EQ(game.count(TraceKind::Sound, kClick), 2u);
    // Switching off only sets the volume to 0. The track keeps playing, so switching on again
    // needs no restart.
    EXPECT_TRUE(engine::AudioEngine::getInstance().isBackgroundMusicPlaying());
}

// Switching effects off must stay silent. Switching them on restores the volume first, since a
// click played before that would not be heard.
TEST(SettingPanel, TheEffectsSwitchClicksOnlyWhenItTurnsEffectsOn) {
    GameDriver game;
    WidgetTestScene* scene = openTestScene<WidgetTestScene>(game);
    ASSERT_NE(scene, nullptr);
    SettingPanel* panel = addPanel(*scene);
    ASSERT_NE(panel, nullptr);
    const engine::MenuItemImage& effects = *panel->getItem(3);
    openAndWait(game);
    game.clearTrace();
    game.tap(kEffectsOpen.x, kEffectsOpen.y);
    EXPECT_FALSE(isEffect_SoundOn);
    EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance().getEffectsVolume(), 0.0F);
    EXPECT_EQ(shownPicture(effects), "Setting_4_2.png");
    EXPECT_EQ(game.count(TraceKind::Sound, kClick), 0u);
    game.tap(kEffectsOpen.x, kEffectsOpen.y);
    EXPECT_TRUE(isEffect_SoundOn);
    EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance().getEffectsVolume(), 1.0F);
    EXPECT_EQ(shownPicture(effects), "Setting_4_1.png");
    const auto sounds = game.lines(TraceKind::Sound);
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.back(), kClick) << "the click comes after the volume is back";
}

// One opaque white square of 100 × 100 points, centred on `centre`.
engine::Sprite* addWhiteSquare(engine::Node& parent, engine::Vec2 centre) {
    // A 4 × 4 texture at 4 bytes a pixel, all 255; scale 25 makes its 4 points 100.
    const std::vector<uint8_t> white(4 * 4 * 4, 255);
    engine::Sprite* square = engine::Sprite::createWithTexture(engine::Texture::createFromPixels(4, 4, white.data()));
    if (square != nullptr) {
        square->setScale(25);
        square->setPosition(centre);
        parent.addChild(square);
    }
    return square;
}

// RGBA of the pixel at a design point (y up) of the saved picture.
std::array<uint8_t, 4> pixelAt(const engine::Texture& picture, engine::Vec2 point) {
    const int x = static_cast<int>(point.x);
    // Picture rows run from the top while design points run from the bottom: with 768 rows, y 300
    // is row 768 - 1 - 300 = 467. The point must lie inside the picture.
    const int y = picture.getPixelsHigh() - 1 - static_cast<int>(point.y);
    const uint8_t* p = picture.getPixels() + (static_cast<std::size_t>(y) * picture.getPixelsWide() + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

// Sharing hides the panel, draws the scene at scale 1, puts everything back and then calls the
// host. The test checks each of these through the saved file and the state left afterwards.
TEST(SettingPanel, ShareSavesTheSceneAtScaleOneWithoutThePanelThenAsksTheHostAndRestsThreeSeconds) {
    GameDriver game;
    WidgetTestScene* scene = openTestScene<WidgetTestScene>(game);
    ASSERT_NE(scene, nullptr);
    SettingPanel* panel = addPanel(*scene);
    ASSERT_NE(panel, nullptr);
    // Covers x 750 to 850 and y 250 to 350, away from the panel's buttons, so it marks where the
    // scene itself was drawn.
    ASSERT_NE(addWhiteSquare(*scene, {800, 300}), nullptr);
    openAndWait(game);
    engine::Node* root = scene->getParent();
    root->setScale(1.0F, 0.5F); // as the screen fitting leaves it
    scene->setScale(0.8F);      // the panel's own parent, scaled as well
    // The button is tapped where both scales put it: x 450 × 0.8 = 360 and y 713 × 0.8 × 0.5 =
    // 285.2.
    const engine::Vec2 share{kShareOpen.x * 0.8F, kShareOpen.y * 0.8F * 0.5F};
    game.clearTrace();
    game.tap(share.x, share.y);

    EXPECT_EQ(game.lines(TraceKind::Host), std::vector<std::string>{"SaveImageAndroidJNI Image_Save.png"});
    EXPECT_EQ(game.count(TraceKind::Sound, kClick), 1u);
    EXPECT_TRUE(panel->isShareBusy());
    EXPECT_TRUE(panel->isVisible());
    // The scales used for the picture must not stay: the root gets its uneven fitting back and the
    // scene its 0.8.
    EXPECT_FLOAT_EQ(root->getScaleX(), 1.0F);
    EXPECT_FLOAT_EQ(root->getScaleY(), 0.5F);
    EXPECT_FLOAT_EQ(scene->getScaleX(), 0.8F);
    EXPECT_FLOAT_EQ(scene->getScaleY(), 0.8F);
    const std::string saved = game.writableDir() + "Image_Save.png";
    engine::RefPtr<engine::Texture> picture = engine::Texture::createFromFile(saved);
    ASSERT_NE(picture.get(), nullptr);
    EXPECT_EQ(picture->getPixelsWide(), 1024);
    EXPECT_EQ(picture->getPixelsHigh(), 768);
    const std::array<uint8_t, 4> white{255, 255, 255, 255};
    const std::array<uint8_t, 4> black{0, 0, 0, 255};
    // With the scales left on, the square would be centred at (640, 120) and this point would be
    // black.
    EXPECT_EQ(pixelAt(*picture, {800, 300}), white) << "the scene, at scale 1";
    EXPECT_EQ(pixelAt(*picture, {800, 150}), black);
    for (const engine::Vec2 button : {kGear, kShareOpen, kPrevious, kNext}) {
        EXPECT_EQ(pixelAt(*picture, button), black) << "no panel at " << button.x << ", " << button.y;
    }
    // A temporary file would carry the final name plus a dot and a suffix, so any such name means
    // the save did not finish its rename.
    for (const auto& entry : std::filesystem::directory_iterator(game.writableDir())) {
        EXPECT_EQ(entry.path().filename().string().find("Image_Save.png."), std::string::npos) << "no temporary left";
    }

    // The rest lasts 3 s: at 2.9 s a tap is ignored without even a click, and at 3.1 s the button
    // works again.
    game.advance(2.9);
    game.tap(share.x, share.y);
    EXPECT_EQ(game.count(TraceKind::Host, "SaveImageAndroidJNI Image_Save.png"), 1u) << "ignored while busy";
    EXPECT_EQ(game.count(TraceKind::Sound, kClick), 1u);
    game.advance(0.2);
    EXPECT_FALSE(panel->isShareBusy());
    game.tap(share.x, share.y);
    EXPECT_EQ(game.count(TraceKind::Host, "SaveImageAndroidJNI Image_Save.png"), 2u);
}

// The host must not be handed a picture that was never written. The failure is logged instead, and
// the panel hidden for the picture has to come back.
TEST(SettingPanel, AScreenshotThatCannotBeWrittenIsNotHandedToTheHost) {
    GameDriver game;
    WidgetTestScene* scene = openTestScene<WidgetTestScene>(game);
    ASSERT_NE(scene, nullptr);
    SettingPanel* panel = addPanel(*scene);
    ASSERT_NE(panel, nullptr);
    std::filesystem::create_directory(game.writableDir() + "Image_Save.png"); // nothing can be renamed over it
    openAndWait(game);
    game.clearTrace();
    game.tap(kShareOpen.x, kShareOpen.y);
    EXPECT_TRUE(game.lines(TraceKind::Host).empty());
    EXPECT_EQ(game.count(TraceKind::Log, "SettingPanel: no screenshot to share; the share sheet is not opened"), 1u);
    EXPECT_TRUE(panel->isVisible());
}

// A dress-up parent records the calls the panel makes on it. In phase 4 the overlays go before the
// picture and return after it, and the outfit is stored when home is tapped.
TEST(SettingPanel, InTheDressUpPhaseTheParentHidesItsOverlaysForTheShareAndStoresTheOutfitBeforeHome) {
    GameDriver game;
    DressUpTestScene* scene = openTestScene<DressUpTestScene>(game);
    ASSERT_NE(scene, nullptr);
    Selected_Level = 4;
    ASSERT_NE(addPanel(*scene), nullptr);
    openAndWait(game);
    game.tap(kShareOpen.x, kShareOpen.y);
    EXPECT_EQ(scene->calls, (std::vector<std::string>{"hideall", "showall"}));
    game.tap(kHomeOpen.x, kHomeOpen.y);
    EXPECT_EQ(scene->calls.back(), "SetClothman");

    Selected_Level = 3; // only the dress-up phase asks
    GameDriver other;
    DressUpTestScene* elsewhere = openTestScene<DressUpTestScene>(other);
    ASSERT_NE(elsewhere, nullptr);
    ASSERT_NE(addPanel(*elsewhere), nullptr);
    openAndWait(other);
    other.tap(kShareOpen.x, kShareOpen.y);
    other.tap(kHomeOpen.x, kHomeOpen.y);
    EXPECT_TRUE(elsewhere->calls.empty());
}

// Leaving through home disables the unfolded buttons at once, so no second button can act during
// the fade.
TEST(SettingPanel, HomeStopsTheEffectsAndOpensTheHubThroughALongFade) {
    GameDriver game;
    WidgetTestScene* scene = openTestScene<WidgetTestScene>(game);
    ASSERT_NE(scene, nullptr);
    Selected_Level = 4; // a parent that is no dress-up scene is not asked to store anything
    SettingPanel* panel = addPanel(*scene);
    ASSERT_NE(panel, nullptr);
    openAndWait(game);
    game.clearTrace();
    game.tap(kHomeOpen.x, kHomeOpen.y);
    EXPECT_FALSE(anySubItemEnabled(*panel));
    // The order matters: stopping the effects after the click would cut the click off.
    EXPECT_EQ(game.lines(TraceKind::Sound), (std::vector<std::string>{"stopAllEffects", kClick}));
    game.frames(1);
    EXPECT_EQ(game.runningSceneName(), "Level_Selection");
    // The new scene's name is reported from the first frame of the fade. The fade still runs after
    // 1.4 s and is over after 1.6 s, which brackets its 1.5 s.
    game.advance(1.4);
    EXPECT_TRUE(engine::Director::getInstance().isTransitionRunning());
    game.advance(0.2);
    EXPECT_FALSE(engine::Director::getInstance().isTransitionRunning());
}

// One arrow tap: the phase it starts from, the direction, the scene expected and the value of
// Selected_Level afterwards.
struct ArrowCase {
    int level;
    bool next;
    const char* opens; // null: nothing
    int levelAfter;
};

// Phases run from 1 to 4. Each inner step is tried in both directions, and the two ends, next from
// 4 and previous from 1, must open nothing and leave the level alone.
TEST(SettingPanel, TheArrowsWalkThePhasesAQuarterSecondAfterTheTapAndStopAtTheEnds) {
    const ArrowCase cases[] = {
        {1, true, "Pillow_View", 2},         {2, true, "View3_Eating_View", 3},
        {3, true, "Charecter_Selection", 4}, {4, true, nullptr, 4},
        {2, false, "Card_View", 1},          {3, false, "Pillow_View", 2},
        {4, false, "View3_Eating_View", 3},  {1, false, nullptr, 1},
    };
    for (const ArrowCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + (c.next ? " next" : " previous"));
        GameDriver game;
        WidgetTestScene* scene = openTestScene<WidgetTestScene>(game);
        ASSERT_NE(scene, nullptr);
        Selected_Level = c.level;
        SettingPanel* panel = addPanel(*scene);
        ASSERT_NE(panel, nullptr);
        // Switched on by hand so that the tap's effect on the panel's own back key can be seen.
        panel->setKeypadEnabled(true);
        game.advance(3.1); // the scene's back key is on
        ASSERT_TRUE(scene->isKeypadEnabled());
        bool sceneCallbackRan = false;
        // A callback on the scene that is due 1 s later. It still runs if the scene stays, which
        // shows that a tap leading nowhere did not cancel the scene's own timers.
        scene->scheduleOnce([&](float) { sceneCallbackRan = true; }, 1.0F, "probe");
        game.clearTrace();

        const engine::Vec2 arrow = c.next ? kNext : kPrevious;
        game.tap(arrow.x, arrow.y);
        EXPECT_FALSE(panel->isKeypadEnabled());
        EXPECT_EQ(scene->isKeypadEnabled(), c.opens == nullptr) << "the scene's back key goes off only when it is left";
        EXPECT_EQ(game.lines(TraceKind::Sound), (std::vector<std::string>{"stopAllEffects", kClick}));
        EXPECT_EQ(game.count(TraceKind::Log, c.next ? "NEXT" : "PREVIOUS"), 1u);
        // The move waits 0.25 s: at 0.2 s neither scene nor level has changed, at 0.3 s both have.
        game.advance(0.2);
        EXPECT_EQ(game.runningSceneName(), "WidgetTestScene");
        EXPECT_EQ(Selected_Level, c.level);
        game.advance(0.1);
        // The panel's stop and the arrow's, and those a phase scene makes itself as it is built.
        const std::string opens = c.opens != nullptr ? c.opens : "";
        const std::size_t onCreation = opens == "Card_View" ? 2 : opens == "Pillow_View" ? 1 : 0;
        // This gives 4 stops when Card_View opens, 3 for Pillow_View and 2 for the rest, including
        // the taps that open nothing.
        EXPECT_EQ(game.count(TraceKind::Sound, "stopAllEffects"), 2 + onCreation);
        EXPECT_EQ(Selected_Level, c.levelAfter);
        EXPECT_EQ(game.runningSceneName(), c.opens != nullptr ? c.opens : "WidgetTestScene");
        if (c.opens != nullptr) {
            EXPECT_TRUE(engine::Director::getInstance().isTransitionRunning());
            game.advance(1.3);
            EXPECT_TRUE(engine::Director::getInstance().isTransitionRunning()) << "a 1.5 s fade";
        } else {
            game.advance(1.0);
            EXPECT_TRUE(sceneCallbackRan) << "nothing opens, so none of the scene's callbacks is cancelled";
            EXPECT_TRUE(panel->isKeypadEnabled()) << "the panel's back key is given back";
        }
    }
}

// Here the tap comes before the scene's back key is armed. A tap that opens nothing must neither
// cancel that arming nor leave the unfolded buttons disabled.
TEST(SettingPanel, AnArrowAtTheEndTappedEarlyLeavesTheBackKeyToArmAndTheOpenButtonsWorking) {
    const ArrowCase cases[] = {{1, false, nullptr, 1}, {4, true, nullptr, 4}};
    for (const ArrowCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + (c.next ? " next" : " previous"));
        GameDriver game;
        WidgetTestScene* scene = openTestScene<WidgetTestScene>(game);
        ASSERT_NE(scene, nullptr);
        Selected_Level = c.level;
        SettingPanel* panel = addPanel(*scene);
        ASSERT_NE(panel, nullptr);
        openAndWait(game); // 2.1 s: the unfolded buttons take taps, the back key is not armed yet
        ASSERT_TRUE(anySubItemEnabled(*panel));
        ASSERT_FALSE(scene->isKeypadEnabled());

        const engine::Vec2 arrow = c.next ? kNext : kPrevious;
        game.tap(arrow.x, arrow.y);
        EXPECT_FALSE(anySubItemEnabled(*panel)) << "the tap disables the unfolded buttons";
        game.advance(0.3);
        EXPECT_TRUE(anySubItemEnabled(*panel)) << "and nothing opening gives them back";
        // 2.1 + 0.3 + 0.7 = 3.1 s since the start, just past the 3 s at which the back key arms.
        game.advance(0.7);
        EXPECT_TRUE(scene->isKeypadEnabled()) << "the scene's back key arms 3 s after creation";
        game.backKey();
        game.advance(0.1);
        EXPECT_EQ(game.runningSceneName(), "Level_Selection");
    }
}

// Both later taps fall inside the quarter second before the move. If either counted, the level
// would not end at 3 or a second scene would open.
TEST(SettingPanel, AfterAnAcceptedArrowTapFurtherArrowTapsAreIgnored) {
    GameDriver game;
    WidgetTestScene* scene = openTestScene<WidgetTestScene>(game);
    ASSERT_NE(scene, nullptr);
    Selected_Level = 2;
    ASSERT_NE(addPanel(*scene), nullptr);
    game.clearTrace();
    game.tap(kNext.x, kNext.y);
    game.advance(0.1);
    game.tap(kPrevious.x, kPrevious.y);
    game.tap(kNext.x, kNext.y);
    // Long enough for the wait and the 1.5 s fade, so a second move queued by mistake would have
    // shown.
    game.advance(2.0);
    EXPECT_EQ(Selected_Level, 3);
    EXPECT_EQ(game.lines(TraceKind::Scene), std::vector<std::string>{"View3_Eating_View"});
    EXPECT_EQ(game.count(TraceKind::Log, "PREVIOUS"), 0u);
    EXPECT_EQ(game.count(TraceKind::Log, "NEXT"), 1u);
}

// The block on further arrow taps has to be lifted when nothing opens; otherwise a player at phase
// 4 could not go back.
TEST(SettingPanel, AnArrowThatLeadsNowhereLeavesTheOtherArrowWorking) {
    GameDriver game;
    WidgetTestScene* scene = openTestScene<WidgetTestScene>(game);
    ASSERT_NE(scene, nullptr);
    Selected_Level = 4;
    ASSERT_NE(addPanel(*scene), nullptr);
    game.tap(kNext.x, kNext.y);
    game.advance(0.5);
    game.tap(kPrevious.x, kPrevious.y);
    game.advance(0.3);
    EXPECT_EQ(Selected_Level, 3);
    EXPECT_EQ(game.runningSceneName(), "View3_Eating_View");
}

TEST(SettingPanel, WhenThePhaseIsCompleteTheNextArrowPulsesUntilTheGearIsTapped) {
    GameDriver game;
    WidgetTestScene* scene = openTestScene<WidgetTestScene>(game);
    ASSERT_NE(scene, nullptr);
    SettingPanel* panel = addPanel(*scene);
    ASSERT_NE(panel, nullptr);
    engine::MenuItemImage* next = panel->getNextButton();
    // The second call must not stack another pulse on the first; one running action is all that
    // may exist.
    panel->OpenSettingPanel();
    panel->OpenSettingPanel();
    EXPECT_EQ(next->getNumberOfRunningActions(), 1u);
    // The arrow shrinks to 0.9 in 0.3 s and grows back in the next 0.3 s, so 0.9 s is the low
    // point of the second round and shows that it repeats.
    game.advance(0.3);
    EXPECT_NEAR(next->getScaleX(), 0.9F, 1e-4);
    game.advance(0.3);
    EXPECT_NEAR(next->getScaleX(), 1.0F, 1e-4);
    game.advance(0.3);
    EXPECT_NEAR(next->getScaleX(), 0.9F, 1e-4);
    game.tap(kGear.x, kGear.y);
    EXPECT_EQ(next->getNumberOfRunningActions(), 0u);
}

// The gear must not open while the panel is hidden, and showing the panel makes the same tap work
// again.
TEST(SettingPanel, AHiddenPanelTakesNoTaps) {
    GameDriver game;
    WidgetTestScene* scene = openTestScene<WidgetTestScene>(game);
    ASSERT_NE(scene, nullptr);
    SettingPanel* panel = addPanel(*scene);
    ASSERT_NE(panel, nullptr);
    panel->HideSettingPanel();
    game.tap(kGear.x, kGear.y);
    EXPECT_FALSE(panel->isOpen());
    panel->ShowSettingPanel();
    game.tap(kGear.x, kGear.y);
    EXPECT_TRUE(panel->isOpen());
}

// The phase globals point at panels owned by a scene. When that scene goes they must become null,
// or later code would use a panel that is gone.
TEST(SettingPanel, APhaseGlobalPointingToThePanelIsClearedWithItsScene) {
    GameDriver game;
    WidgetTestScene* scene = openTestScene<WidgetTestScene>(game);
    ASSERT_NE(scene, nullptr);
    // Two different panels in one scene, so each must clear the global that points to it.
    Settingpillow = addPanel(*scene);
    Settingcard = addPanel(*scene);
    ASSERT_NE(Settingpillow, nullptr);
    engine::Director::getInstance().replaceScene(engine::Scene::create());
    // The replacement takes effect as frames run, so the old scene and its panels are gone only
    // after them.
    game.frames(2);
    EXPECT_EQ(Settingpillow, nullptr);
    EXPECT_EQ(Settingcard, nullptr);
}

} // namespace
