/*
 * Sends touches through the Director to a menu of two image items lying on a layer that also
 * listens. Callback counters show which item was activated, and the layer's counters show which
 * touches the menu let through. The fixture writes small PNGs to a scratch asset root, builds the
 * scene and runs one frame before a test begins. Further tests cover which picture an item shows,
 * how items are aligned and a callback that removes its own menu.
 */
#include "engine/scene/Menu.h"

#include "engine/base/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/DirectorFixture.h"
#include "tests/engine/ScratchDirectory.h"

#include <gtest/gtest.h>

using engine::Menu;
using engine::MenuItemImage;
using engine::TouchPhase;
using engine::Vec2;

namespace {

// Stands behind the menu and counts touches, not calls. A touch the menu takes does not show up
// here, which is how the tests tell taken from passed on.
class RecordingLayer : public engine::Layer {
public:
    static RecordingLayer* create() { return engine::createAutoreleased<RecordingLayer>(); }
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override { began += touches.size(); }
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override { ended += touches.size(); }
    RecordingLayer() = default;

    std::size_t began = 0;
    std::size_t ended = 0;
};

class MenuTest : public enginetest::DirectorFixture {
protected:
    void SetUp() override {
        DirectorFixture::SetUp();
        // Each picture is 100 × 80, so an item reaches 50 to either side of its centre and 40
        // above and below.
        dir.writePng("Setting_3_1.png", 100, 80, {255, 0, 0, 255});
        dir.writePng("Setting_3_2.png", 100, 80, {0, 0, 255, 255});
        dir.writePng("Setting_3_sel.png", 100, 80, {0, 255, 0, 255});
        engine::FileUtils::getInstance().setAssetRoots({dir.path()});
        auto* scene = engine::Scene::create();
        layer = RecordingLayer::create();
        layer->setTouchEnabled(true);
        scene->addChild(layer);
        item = MenuItemImage::create("Setting_3_1.png", "Setting_3_sel.png", [this](engine::Ref*) { ++taps; });
        other = MenuItemImage::create("Setting_3_2.png", "Setting_3_2.png", [this](engine::Ref*) { ++otherTaps; });
        menu = Menu::create(item, other);
        // With the menu at the origin, the item positions below can be used directly as the design
        // points to tap.
        menu->setPosition(0, 0);
        item->setPosition(200, 300);
        other->setPosition(600, 300);
        layer->addChild(menu);
        director().runWithScene(scene);
        frames(1);
    }
    void TearDown() override {
        DirectorFixture::TearDown();
        engine::FileUtils::getInstance().setAssetRoots({});
    }

    // Design points (y up) to the view's pixels (y down) of the default 1024 × 768 frame.
    static void touch(TouchPhase phase, Vec2 design) {
        // A design point of (210, 310) becomes the view point (210, 458). Each touch sent from
        // here has id 1, so successive phases belong to the same finger.
        director().handleTouches(phase, {{1, {design.x, 768 - design.y}}});
    }
    void tap(Vec2 design) {
        touch(TouchPhase::Began, design);
        touch(TouchPhase::Ended, design);
    }
    [[nodiscard]] std::string showing() const {
        // An item switches pictures by visibility, so the visible one is what the player sees. The
        // disabled picture is not looked at, and the result is empty if neither of these two is
        // showing.
        for (auto* picture : {item->getNormalImage(), item->getSelectedImage()}) {
            if (picture != nullptr && picture->isVisible()) {
                return picture->getTexture()->getPath();
            }
        }
        return {};
    }

    ScratchDirectory dir;
    RecordingLayer* layer = nullptr;
    MenuItemImage* item = nullptr;
    MenuItemImage* other = nullptr;
    Menu* menu = nullptr;
    int taps = 0;
    int otherTaps = 0;
};

} // namespace

TEST_F(MenuTest, TakesTouchesOnItemsBeforeItsLayer) {
    tap({210, 310});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(otherTaps, 0);
    // The item took the touch from its first phase, so the layer was told nothing.
    EXPECT_EQ(layer->began, 0U);
    tap({400, 300}); // between the items
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(layer->began, 1U);
    EXPECT_EQ(layer->ended, 1U);
    // 40 right of and 30 above the second item's centre, still within its half size of 50 by 40.
    tap({640, 330});
    EXPECT_EQ(otherTaps, 1);
}

TEST_F(MenuTest, InvisibleMenusAndDisabledItemsTakeNoTouches) {
    menu->setVisible(false);
    tap({200, 300});
    menu->setVisible(true);
    item->setEnabled(false);
    tap({200, 300});
    EXPECT_EQ(taps, 0);
    // The taps on the hidden menu and on the disabled item both fell through to the layer, making
    // two.
    EXPECT_EQ(layer->began, 2U);
    // The item is enabled again first, so the next tap tests the menu's own switch alone.
    item->setEnabled(true);
    menu->setEnabled(false);
    tap({200, 300});
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(layer->began, 3U);
}

TEST_F(MenuTest, TheSelectedImageShowsWhileTheFingerIsDown) {
    // Changing the normal picture first also shows that lifting the finger brings back the new
    // one, not the one the item was created with.
    item->setNormalImage("Setting_3_2.png");
    EXPECT_NE(showing().find("Setting_3_2.png"), std::string::npos);
    touch(TouchPhase::Began, {200, 300});
    EXPECT_NE(showing().find("Setting_3_sel.png"), std::string::npos);
    EXPECT_TRUE(item->isSelected());
    touch(TouchPhase::Ended, {200, 300});
    EXPECT_NE(showing().find("Setting_3_2.png"), std::string::npos);
    EXPECT_FALSE(item->isSelected());
    item->setNormalImage("missing.png");
    EXPECT_NE(showing().find("Setting_3_2.png"), std::string::npos) << "a missing file keeps the picture";
}

TEST_F(MenuTest, ADisabledItemShowsItsDisabledPictureOrElseItsNormalOne) {
    // Unlike showing(), this takes any item and looks at the disabled picture as well.
    auto shown = [](const MenuItemImage* button) {
        for (auto* picture : {button->getNormalImage(), button->getSelectedImage(), button->getDisabledImage()}) {
            if (picture != nullptr && picture->isVisible()) {
                return picture->getTexture()->getPath();
            }
        }
        return std::string();
    };
    auto* three = MenuItemImage::create("Setting_3_1.png", "Setting_3_sel.png", "Setting_3_2.png", nullptr);
    ASSERT_TRUE(three);
    three->setEnabled(false);
    EXPECT_NE(shown(three).find("Setting_3_2.png"), std::string::npos);
    three->selected(); // a disabled item cannot be selected
    EXPECT_FALSE(three->isSelected());
    three->setEnabled(true);
    EXPECT_NE(shown(three).find("Setting_3_1.png"), std::string::npos);
    item->setEnabled(false); // no disabled picture
    EXPECT_NE(shown(item).find("Setting_3_1.png"), std::string::npos);
}

TEST_F(MenuTest, LiftingTheFingerElsewhereActivatesNothing) {
    touch(TouchPhase::Began, {200, 300});
    touch(TouchPhase::Moved, {400, 300});
    EXPECT_FALSE(item->isSelected());
    // The finger was already off the item, so lifting it here must not count as a tap.
    touch(TouchPhase::Ended, {400, 300});
    touch(TouchPhase::Began, {200, 300});
    // The view point (200, 468) is the design point (200, 300), right on the item: a cancelled
    // touch activates nothing even there.
    director().handleTouches(TouchPhase::Cancelled, {{1, {200, 468}}});
    EXPECT_EQ(taps, 0);
    EXPECT_FALSE(item->isSelected());
}

TEST_F(MenuTest, AScaledToZeroItemCannotBeHit) {
    item->setScale(0);
    tap({200, 300});
    EXPECT_EQ(taps, 0);
}

TEST_F(MenuTest, AlignsItemsHorizontallyAroundItsOrigin) {
    other->setScale(2); // 200 wide on screen
    menu->alignItemsHorizontallyWithPadding(10);
    // 100 + 10 + 200 = 310 wide, centred on 0.
    EXPECT_FLOAT_EQ(item->getPositionX(), -155 + 50);
    // The row starts at -155; the first item's 100 and the gap of 10 put this one's left edge at
    // -45, and half of its 200 puts its centre at 55.
    EXPECT_FLOAT_EQ(other->getPositionX(), -155 + 110 + 100);
    // Aligning also resets the height, which the fixture had set to 300.
    EXPECT_FLOAT_EQ(other->getPositionY(), 0);
}

TEST_F(MenuTest, ACallbackMayRemoveTheMenu) {
    item->setCallback([this](engine::Ref*) {
        ++taps;
        // The menu is still handling the touch when it is taken out of the tree, so it has to last
        // until the callback returns.
        menu->removeFromParent();
    });
    tap({200, 300});
    frames(1);
    EXPECT_EQ(taps, 1);
    tap({200, 300});
    EXPECT_EQ(taps, 1);
    // The first tap was taken by the menu; the second finds no menu and reaches the layer.
    EXPECT_EQ(layer->began, 1U);
}

TEST(MenuItemImage, AMissingNormalImageGivesNoItem) {
    EXPECT_EQ(MenuItemImage::create("missing.png", "missing.png", nullptr), nullptr);
}
