/*
 * Checks that a RenderTexture draws a node tree into memory and saves it as a PNG. The fixture
 * writes one-colour pictures and a font into a scratch directory, which is both an asset root and
 * the writable path, so saved files can be read back from it. The tests look at single pixels
 * where the layout is known, and count pixels of a colour within a box where the shape is not, as
 * with text and particles.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Random.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/DirectorFixture.h"
#include "tests/engine/LogCapture.h"
#include "tests/engine/ScratchDirectory.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

using engine::RenderTexture;
using engine::Vec2;

namespace {

class RenderTextureTest : public enginetest::DirectorFixture {
protected:
    void SetUp() override {
        DirectorFixture::SetUp();
        // The fixed seed keeps the particle burst the same from run to run.
        engine::seedRandom(11);
        engine::TextureCache::getInstance().removeAllTextures(); // earlier tests used the same names
        dir.writePng("red.png", 20, 10, {255, 0, 0, 255});
        dir.writePng("Setting_1_1.png", 90, 90, {250, 200, 40, 255});
        dir.writePng("pregress-bar.png", 400, 40, {60, 60, 60, 255});
        dir.writePng("pregress-bar1.png", 400, 40, {40, 220, 60, 255});
        std::ifstream font("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
        // The label asks for a font named Cars, so DejaVu Sans is stored under that name; where
        // the system lacks that font, the copy is empty.
        dir.write("fonts/Cars.ttf", {std::istreambuf_iterator<char>(font), std::istreambuf_iterator<char>()});
        engine::FileUtils::getInstance().setAssetRoots({dir.path(), SNUGGLE_TEST_DATA_DIR "/particles/"});
        engine::FileUtils::getInstance().setWritablePath(dir.path());
    }
    void TearDown() override {
        // The base is torn down while the asset roots are still set; the process-wide settings are
        // put back after it.
        DirectorFixture::TearDown();
        engine::FileUtils::getInstance().setAssetRoots({});
        engine::FileUtils::getInstance().setWritablePath("./");
        engine::unseedRandom();
    }

    static engine::Color4B pixel(const RenderTexture& target, int x, int yFromBottom) {
        // Pixels are stored from the top row down, while scene coordinates count from the bottom:
        // with height 32, y = 5 is row 26.
        const int row = target.getPixelsHigh() - 1 - yFromBottom;
        const uint8_t* p = &target.getPixels()[static_cast<std::size_t>((row * target.getPixelsWide() + x) * 4)];
        return {p[0], p[1], p[2], p[3]};
    }

    ScratchDirectory dir;
};

} // namespace

TEST_F(RenderTextureTest, RendersANodeTreeAndSavesAPngThatDecodes) {
    RenderTexture* target = RenderTexture::create(64, 32);
    ASSERT_TRUE(target);
    auto* root = engine::Node::create();
    auto* sprite = engine::Sprite::create("red.png");
    sprite->setPosition(10, 5); // centre: covers x 0..20, y 0..10 from the bottom
    root->addChild(sprite);
    ASSERT_TRUE(target->render(root));
    EXPECT_EQ(pixel(*target, 5, 5), engine::Color4B(255, 0, 0, 255));
    // Outside the sprite the target is opaque black, not transparent.
    EXPECT_EQ(pixel(*target, 40, 20), engine::Color4B(0, 0, 0, 255));

    dir.write("Image_Save.png", std::string(100000, 'x')); // an older, larger file
    ASSERT_TRUE(target->saveToFile("Image_Save.png"));
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> loaded(IMG_Load((dir.path() + "Image_Save.png").c_str()),
                                                                SDL_FreeSurface);
    ASSERT_TRUE(loaded) << IMG_GetError();
    EXPECT_EQ(loaded->w, 64);
    EXPECT_EQ(loaded->h, 32);
    // Had the new picture been written over the start of the old file, the length would still be
    // 100000.
    EXPECT_LT(dir.read("Image_Save.png").size(), 100000U);
}

TEST_F(RenderTextureTest, RefusesBadSizesAndNames) {
    enginetest::LogCapture log;
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
    RenderTexture* target = RenderTexture::create(4, 4);
    EXPECT_FALSE(target->saveToFile("../escape.png"));
    EXPECT_FALSE(target->saveToFile("/tmp/elsewhere.png"));
    // Begins inside the writable path and climbs out of it further on.
    EXPECT_FALSE(target->saveToFile("shots/../../escape.png"));
    // One line for the refused size and one for each of the three refused names.
    EXPECT_EQ(log.lines.size(), 4U);
    EXPECT_TRUE(target->saveToFile("Image..Save.png")) << "two dots inside a name are no way out";
}

// The scene the engine's media pieces are judged by: a wrapped label, a menu, a half-full bar and a
// particle burst, rendered headless. SNUGGLE_SCREENSHOT_DIR, when set, keeps a copy for people to look at.
TEST_F(RenderTextureTest, ATestSceneShowsLabelMenuBarAndBurst) {
    auto* scene = engine::Scene::create();
    auto* label =
        engine::Label::createWithTTF("Tonight is the big night! Four little pets are coming for a sleep-over.", "Cars",
                                     25, {200, 0}, engine::TextHAlignment::Center);
    label->setColor({235, 67, 145});
    label->setPosition(698, 597);
    scene->addChild(label);
    auto* gear = engine::MenuItemImage::create("Setting_1_1.png", "Setting_1_1.png", nullptr);
    auto* menu = engine::Menu::create(gear);
    menu->setPosition(0, 0);
    // The menu sits at 0, 0, so the gear's position is also its place in the scene.
    gear->setPosition(50, 713);
    scene->addChild(menu);
    auto* frame = engine::Sprite::create("pregress-bar.png");
    frame->setPosition(519, 400);
    scene->addChild(frame);
    auto* bar = engine::ProgressTimer::create(engine::Sprite::create("pregress-bar1.png"));
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(50);
    bar->setPosition(519, 400);
    // Lies above the frame at the same spot and with the same size, x 319 to 719, so the shown
    // half covers the frame up to 519 and the rest lets it be seen.
    scene->addChild(bar, 2);
    auto* burst = engine::ParticleSystem::create("fountain.plist");
    ASSERT_TRUE(burst);
    burst->setPosition(512, 150);
    scene->addChild(burst, 100000);
    director().runWithScene(scene);
    // Lets the fountain run for a while, so that there are drops to count.
    frames(30);

    RenderTexture* target = RenderTexture::create(1024, 768);
    ASSERT_TRUE(target->render(scene));
    EXPECT_EQ(pixel(*target, 519 - 150, 400), engine::Color4B(40, 220, 60, 255)) << "the filled half";
    EXPECT_EQ(pixel(*target, 519 + 150, 400), engine::Color4B(60, 60, 60, 255)) << "the empty half";
    EXPECT_EQ(pixel(*target, 50, 713), engine::Color4B(250, 200, 40, 255)) << "the menu's gear";
    int labelInk = 0;
    for (int y = 500; y < 700; ++y) {
        for (int x = 598; x < 798; ++x) {
            // The box is the label's 200 wide column around x = 698. Its ink has red 235 on black,
            // and the limit of 150 lets softened edges count as well.
            labelInk += pixel(*target, x, y).r > 150 ? 1 : 0;
        }
    }
    EXPECT_GT(labelInk, 300);
    int sparks = 0;
    for (int y = 150; y < 500; ++y) {
        for (int x = 300; x < 720; ++x) {
            const auto p = pixel(*target, x, y);
            // The rows of the bar, 381 to 419, are left out. The red limit shuts out the label's
            // full colour, which has blue 145 but red 235.
            sparks += p.b > 120 && p.r < 200 && !(y > 380 && y < 420) ? 1 : 0;
        }
    }
    EXPECT_GT(sparks, 200) << "the fountain's blue drops";
    EXPECT_TRUE(target->saveToFile("services-scene.png"));
    if (const char* keep = std::getenv("SNUGGLE_SCREENSHOT_DIR")) {
        std::ofstream(std::string(keep) + "/services-scene.png", std::ios::binary) << dir.read("services-scene.png");
    }
}
