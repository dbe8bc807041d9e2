// The widgets together in one phase-like screen: a room, the settings panel opened, the hint hand
// over a button and a phase-complete burst. Set SNUGGLE_WIDGET_SCREENSHOT to a PNG path to keep the
// picture.
#include "Classes/HintAnimation.h"
#include "Classes/ParticleSetup.h"
#include "Classes/SettingPanel.h"
#include "engine/render/PngEncoder.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "tests/game/WidgetTestScene.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Whether any pixel of a design-point box differs from the same box of `before`.
bool boxChanged(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after, engine::Rect box) {
    // The upper edges are left out, so a box that ends at x 1024 still fits. The box must lie
    // inside the 1024x768 picture, as the index isn't checked.
    for (int y = static_cast<int>(box.getMinY()); y < static_cast<int>(box.getMaxY()); ++y) {
        for (int x = static_cast<int>(box.getMinX()); x < static_cast<int>(box.getMaxX()); ++x) {
            // Design points count y from the bottom and the pixel rows from the top, 4 bytes a
            // pixel. The point (400, 663) is in row 104, at byte (104 * 1024 + 400) * 4 = 427584.
            // Only the three colour bytes are compared, not alpha.
            const std::size_t at = (static_cast<std::size_t>(767 - y) * 1024 + static_cast<std::size_t>(x)) * 4;
            for (std::size_t c = 0; c < 3; ++c) {
                if (before[at + c] != after[at + c]) {
                    return true;
                }
            }
        }
    }
    return false;
}

std::vector<uint8_t> render(engine::Node* scene) {
    engine::RenderTexture* target = engine::RenderTexture::create(1024, 768);
    // A failed render gives an empty vector, which the callers' checks on emptiness and size turn
    // into a test failure.
    return target != nullptr && target->render(scene) ? target->getPixels() : std::vector<uint8_t>{};
}

TEST(WidgetShowcase, ThePanelTheHandAndABurstShowTogetherOverTheScene) {
    GameDriver game;
    WidgetTestScene* scene = openTestScene<WidgetTestScene>(game);
    ASSERT_NE(scene, nullptr);
    if (engine::Sprite* room = engine::Sprite::create("PillowBg_ipad_background.png")) {
        room->setPosition(512, 384);
        scene->addChild(room);
    }
    // The picture is taken from the parent, before any widget is added, so later differences come
    // from the widgets.
    engine::Node* root = scene->getParent();
    const std::vector<uint8_t> bare = render(root);
    ASSERT_FALSE(bare.empty());

    SettingPanel* panel = SettingPanel::create();
    ASSERT_NE(panel, nullptr);
    scene->addChild(panel, 1000);
    panel->setSettingPanel(true, true, 1);
    HintAnimation* hint = HintAnimation::create();
    ParticleSetup* bursts = ParticleSetup::create();
    ASSERT_NE(hint, nullptr);
    ASSERT_NE(bursts, nullptr);
    scene->addChild(bursts, 100);
    // The hand is one above the panel's 1000, so it is drawn over the button it points at.
    scene->addChild(hint, 1001);

    game.tap(50, 713);
    game.advance(1.2);
    hint->BlinkHint({974, 640});
    bursts->ResetParticle(true, {0, 0}, 0);
    game.advance(0.9);

    const std::vector<uint8_t> shown = render(root);
    // boxChanged uses one index for both pictures, so their sizes must be equal before it is
    // called.
    ASSERT_EQ(shown.size(), bare.size());
    EXPECT_TRUE(boxChanged(bare, shown, {400, 663, 100, 100})) << "the share button, unfolded";
    EXPECT_TRUE(boxChanged(bare, shown, {924, 663, 100, 100})) << "the next arrow";
    EXPECT_TRUE(boxChanged(bare, shown, {934, 560, 80, 60})) << "the hand";
    EXPECT_TRUE(boxChanged(bare, shown, {412, 284, 200, 200})) << "the burst";
    if (const char* path = std::getenv("SNUGGLE_WIDGET_SCREENSHOT")) {
        EXPECT_TRUE(engine::savePng(path, 1024, 768, shown.data()));
    }
}

} // namespace
