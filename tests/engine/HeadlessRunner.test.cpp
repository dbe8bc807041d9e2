/*
 * Drives the engine without a window: each test builds a HeadlessRunner, gives the Director a
 * scene, steps a simulated clock and checks frames, counters or touch phases. Scenes arrive either
 * through an Application handed to launch or directly through runWithScene. The runner is
 * constructed before the Director is given a scene. Picture tests read single pixels out of the
 * RGBA bytes of captureFrame, with a half-white, half-black scene as the known image.
 */
#include "platform/headless/HeadlessRunner.h"

#include "engine/base/Application.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TransitionFade.h"
#include "engine/scene/TransitionRoundFade.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

using engine::Director;
using platform::HeadlessRunner;

namespace {

// A white square filling the left half of the design area, on black.
engine::Scene* halfWhiteScene() {
    const std::vector<uint8_t> white(4, 255);
    engine::Scene* scene = engine::Scene::create();
    engine::Sprite* sprite = engine::Sprite::createWithTexture(engine::Texture::createFromPixels(1, 1, white.data()));
    sprite->setAnchorPoint({0, 0});
    // The texture is a single pixel, so the scale is also the size in design units: 512 of 1024
    // across and the full 768 up. Anchoring at (0, 0) makes it grow from the corner instead of
    // around its centre.
    sprite->setScale(512, 768);
    scene->addChild(sprite);
    return scene;
}

struct Pixel {
    uint8_t r, g, b, a;
};

Pixel at(const std::vector<uint8_t>& rgba, int width, int x, int y) {
    // Rows are packed top to bottom with four bytes a pixel, so (10, 50) in a 200-wide frame
    // starts at byte (50 * 200 + 10) * 4 = 40040. The coordinates are not range-checked.
    const uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

class Launcher : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        Director::getInstance().runWithScene(halfWhiteScene());
        return true;
    }
    void applicationDidEnterBackground() override {
        ++backgrounds;
        Application::applicationDidEnterBackground();
    }
    int backgrounds = 0;
};

TEST(HeadlessRunner, DrawsTheSceneStretchedToTheSurfaceWithEitherRenderer) {
    for (engine::RendererKind renderer : {engine::RendererKind::Sdl, engine::RendererKind::Gl}) {
        HeadlessRunner runner(200, 100, renderer);
        if (runner.getRenderer() != renderer) {
            continue; // GL where EGL cannot start: the runner said so and draws with SDL's
        }
        Launcher app;
        ASSERT_TRUE(runner.launch(app));
        runner.stepFrame();
        const std::vector<uint8_t> frame = runner.captureFrame();
        ASSERT_EQ(frame.size(), 200u * 100 * 4);
        // The surface is 2:1 while the design area is 4:3. White at column 10 shows the picture is
        // stretched, since keeping its proportions would leave a black bar about 33 columns wide
        // there. The edge at 512 of 1024 lands on column 100, and columns 98 and 102 sit just
        // either side.
        EXPECT_EQ(at(frame, 200, 10, 50).r, 255);
        EXPECT_EQ(at(frame, 200, 98, 99).g, 255);
        EXPECT_EQ(at(frame, 200, 102, 50).r, 0);
        EXPECT_EQ(at(frame, 200, 199, 0).b, 0);
    }
}

TEST(HeadlessRunner, FixedClockAdvancesWholeFramesAndPauseGoesThroughTheApplication) {
    HeadlessRunner runner;
    Launcher app;
    ASSERT_TRUE(runner.launch(app));
    runner.advance(0.5);
    // Half a second makes 30 frames because each step of the clock is 1/60 s.
    EXPECT_EQ(Director::getInstance().getTotalFrames(), 30u);
    EXPECT_NEAR(Director::getInstance().getTotalTime(), 0.5, 1e-5);
    runner.pause();
    EXPECT_EQ(app.backgrounds, 1);
    // A whole second passes on the runner while paused, and the Director's total time must not
    // move.
    runner.advance(1.0);
    EXPECT_NEAR(Director::getInstance().getTotalTime(), 0.5, 1e-5);
    runner.resume();
    // One frame after resuming adds one step; the paused second is not caught up.
    runner.advance(1.0 / 60);
    EXPECT_NEAR(Director::getInstance().getTotalTime(), 0.5 + 1.0 / 60, 1e-5);
}

// Notes the touch phases that reach it.
class PhaseLayer : public engine::Layer {
public:
    static PhaseLayer* create() { return engine::createAutoreleased<PhaseLayer>(); }
    // Each callback adds one letter however many touches it carries, so the string gives the order
    // of the calls.
    void onTouchesBegan(const std::vector<engine::Touch*>&) override { phases += "b"; }
    void onTouchesMoved(const std::vector<engine::Touch*>&) override { phases += "m"; }
    void onTouchesEnded(const std::vector<engine::Touch*>&) override { phases += "e"; }
    void onTouchesCancelled(const std::vector<engine::Touch*>&) override { phases += "c"; }
    std::string phases;
};

TEST(HeadlessRunner, GoingToTheBackgroundCancelsTouchesThatAreDown) {
    HeadlessRunner runner;
    engine::Scene* scene = engine::Scene::create();
    PhaseLayer* layer = PhaseLayer::create();
    layer->setTouchEnabled(true);
    scene->addChild(layer);
    Director::getInstance().runWithScene(scene);
    runner.touchBegan(1, {100, 100});
    runner.touchMoved(1, {110, 100});
    runner.pause();
    runner.touchEnded(1, {110, 100}); // already let go of
    runner.resume();
    runner.touchBegan(2, {10, 10});
    runner.touchCancelled(2, {10, 10});
    // Touch 1 gives b and m, pause gives c, and its late end adds nothing; touch 2 then gives b
    // and c.
    EXPECT_EQ(layer->phases, "bmcbc");
}

TEST(HeadlessRunner, RoundFadeIsBlackAtItsMidpoint) {
    HeadlessRunner runner(64, 48);
    Director::getInstance().runWithScene(halfWhiteScene());
    Director::getInstance().replaceScene(engine::TransitionRoundFade::create(1.0f, halfWhiteScene()));
    runner.advance(0.25);
    const std::vector<uint8_t> early = runner.captureFrame();
    EXPECT_EQ(at(early, 64, 0, 0).r, 0);      // the iris has closed over the corner
    // Column 31 is the last white one of 64, so it stands for the centre and would read 255 with
    // no fade over it.
    EXPECT_EQ(at(early, 64, 31, 24).r, 255); // the centre still shows
    runner.advance(0.25);
    const std::vector<uint8_t> middle = runner.captureFrame();
    for (int x : {0, 20, 31}) {
        EXPECT_EQ(at(middle, 64, x, 24).r, 0) << x;
    }
}

TEST(HeadlessRunner, FadeGoesThroughBlackOverItsWholeDuration) {
    HeadlessRunner runner(64, 48);
    Director::getInstance().runWithScene(halfWhiteScene());
    Director::getInstance().replaceScene(engine::TransitionFade::create(2.0f, halfWhiteScene()));
    // The white half at a quarter, the half and three quarters of the fade, then after it.
    std::vector<int> shades;
    for (double until : {0.5, 1.0, 1.5, 2.1}) {
        // advance takes a length of time, so the marks are turned into steps from the runner's own
        // clock and rounding does not add up.
        runner.advance(until - runner.getTime());
        shades.push_back(at(runner.captureFrame(), 64, 10, 24).r);
    }
    // At 0.5 s of a 2 s fade the outgoing scene is halfway to black, so 255 comes down to about
    // 128. At 1.5 s the incoming scene is halfway up.
    EXPECT_NEAR(shades[0], 128, 3);
    EXPECT_EQ(shades[1], 0);
    EXPECT_NEAR(shades[2], 128, 3);
    EXPECT_EQ(shades[3], 255);
}

TEST(HeadlessRunner, SavedFrameReadsBackAsTheSamePicture) {
    const std::string path = ::testing::TempDir() + "headless-frame.png";
    {
        // The inner block destroys the runner before the file is loaded, so the picture is read
        // with no runner alive.
        HeadlessRunner runner(40, 30);
        Director::getInstance().runWithScene(halfWhiteScene());
        runner.stepFrame();
        ASSERT_TRUE(runner.saveFrame(path));
        EXPECT_FALSE(runner.saveFrame("/nonexistent-dir/frame.png"));
    }
    engine::RefPtr<engine::Texture> png = engine::Texture::createFromFile(path);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->getPixelsWide(), 40);
    EXPECT_EQ(png->getPixelsHigh(), 30);
    EXPECT_EQ(png->getPixels()[0], 255);
    // Pixel 39 is the last of the top row, in the black half.
    EXPECT_EQ(png->getPixels()[(39) * 4], 0);
    std::remove(path.c_str());
}

} // namespace
