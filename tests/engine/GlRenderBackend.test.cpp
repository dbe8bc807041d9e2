/*
 * Tests the GL ES 2 renderer against blend arithmetic and against SDL's software renderer. glFrame
 * turns the director's current scene into a draw list and reads the drawn picture back as RGBA
 * bytes; sdlFrame does the same in software, so the two can be compared. Other tests cover a lost
 * context, a framebuffer prepared early, framebuffers of two sizes and a batch too large for
 * 16-bit indices. The fixture creates the backend after its GL context and destroys it before that
 * context.
 */
#include "engine/render/GlRenderBackend.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlDevice.h"
#include "engine/render/PngEncoder.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TransitionRoundFade.h"
#include "tests/engine/DirectorFixture.h"
#include "tests/engine/GlTestSupport.h"
#include "tests/engine/LogCapture.h"
#include "tests/engine/ScratchDirectory.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>

using engine::BlendFunc;
using engine::Color4B;
using engine::DrawList;
using engine::Size;
using engine::Vertex;
using engine::ViewMapping;

namespace {

constexpr int kWidth = 1024;
// Both sides are multiples of the 16-pixel comparison block, so a full frame splits into 64 × 48
// whole blocks.
constexpr int kHeight = 768;

class GlRenderBackendTest : public enginetest::DirectorFixture {
protected:
    void SetUp() override {
        DirectorFixture::SetUp();
        std::string why;
        context = EglOffscreenContext::create(1, 1, why);
        // The skip returns from SetUp at once and the test body doesn't run, but TearDown still
        // does, so it has to cope with a null backend and context.
        if (!context) {
            GTEST_SKIP() << "no windowless GL ES 2 context here: " << why;
        }
        backend = std::make_unique<engine::GlRenderBackend>();
        // A fixed seed makes the particles fall the same way in each run, so a frame that differs
        // points at the drawing and not at chance.
        engine::seedRandom(5);
        engine::TextureCache::getInstance().removeAllTextures();
        std::ifstream font("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
        dir.write("fonts/Cars.ttf", {std::istreambuf_iterator<char>(font), std::istreambuf_iterator<char>()});
        engine::FileUtils::getInstance().setAssetRoots({dir.path(), SNUGGLE_TEST_DATA_DIR "/particles/"});
    }
    void TearDown() override {
        // The director is given a raw pointer to the backend in the screenshot test, so it must
        // let go of it before the backend is destroyed below.
        director().setRenderBackend(nullptr);
        DirectorFixture::TearDown();
        engine::TextureCache::getInstance().removeAllTextures();
        engine::FileUtils::getInstance().setAssetRoots({});
        engine::unseedRandom();
        backend.reset(); // while its context is current
        context.reset();
    }

    std::vector<uint8_t> glFrame(int width = kWidth, int height = kHeight) {
        // The list is built from the scene as it stands and no time passes here, so a glFrame and
        // an sdlFrame taken one after the other show the same moment.
        DrawList list;
        director().buildDrawList(list);
        return backend->renderOffscreen(list, mappingFor(width, height), width, height);
    }
    static std::vector<uint8_t> sdlFrame(int width = kWidth, int height = kHeight) {
        DrawList list;
        director().buildDrawList(list);
        return engine::SdlRenderBackend::renderInSoftware(list, mappingFor(width, height), width, height);
    }
    static ViewMapping mappingFor(int width, int height) {
        return ViewMapping::exactFit(director().getWinSize(), {static_cast<float>(width), static_cast<float>(height)});
    }
    static Color4B at(const std::vector<uint8_t>& rgba, int width, int x, int yFromTop) {
        // Rows run from the top with four bytes to a pixel: in a picture 200 wide, x 40 in row 32
        // starts at byte (32 × 200 + 40) × 4 = 25760.
        const uint8_t* p = &rgba[(static_cast<std::size_t>(yFromTop) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }

    std::unique_ptr<EglOffscreenContext> context;
    // Declared after context, so that even plain member destruction, which runs in reverse order,
    // ends the backend first.
    std::unique_ptr<engine::GlRenderBackend> backend;
    ScratchDirectory dir;
};

void addRect(DrawList& list, const engine::Texture* texture, BlendFunc blend, engine::Rect r, Color4B color) {
    // The corners go bottom left, bottom right, top left, top right. The second texture coordinate
    // is 1 at the bottom and 0 at the top, which puts the texture's first row at the top of the
    // rectangle.
    const Vertex quad[4] = {{{r.getMinX(), r.getMinY()}, color, {0, 1}},
                            {{r.getMaxX(), r.getMinY()}, color, {1, 1}},
                            {{r.getMinX(), r.getMaxY()}, color, {0, 0}},
                            {{r.getMaxX(), r.getMaxY()}, color, {1, 0}}};
    list.addQuad(texture, blend, quad);
}

// A texture whose alpha falls off from its centre, with a red top half and a blue bottom half, so a
// picture upside down or drawn without its texture shows.
engine::Texture* softTwoToneTexture(int side) {
    std::vector<uint8_t> rgba(static_cast<std::size_t>(side * side * 4));
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // The half pixel measures from pixel centres, which keeps the falloff symmetric for an
            // even side.
            const float dx = (x + 0.5F) / side - 0.5F;
            const float dy = (y + 0.5F) / side - 0.5F;
            // Alpha falls to 0 at half a side from the centre: a quarter of a side away it is 1 -
            // 2 × 0.25 = 0.5, stored as 127. In the corners the formula goes below zero, hence the
            // clamp.
            const float alpha = std::clamp(1.0F - 2.0F * std::sqrt(dx * dx + dy * dy), 0.0F, 1.0F);
            uint8_t* p = &rgba[static_cast<std::size_t>((y * side + x) * 4)];
            const bool top = y < side / 2;
            p[0] = top ? 230 : 30;
            p[1] = 90;
            p[2] = top ? 30 : 230;
            p[3] = static_cast<uint8_t>(alpha * 255);
        }
    }
    return engine::Texture::createFromPixels(side, side, rgba.data());
}

// What GL's blend equation gives for one factor, on an opaque destination.
float factor(uint32_t f, float src, float srcAlpha, float dst) {
    switch (f) {
    case BlendFunc::ZERO: return 0;
    case BlendFunc::ONE: return 1;
    case BlendFunc::SRC_COLOR: return src;
    case BlendFunc::ONE_MINUS_SRC_COLOR: return 1 - src;
    case BlendFunc::SRC_ALPHA: return srcAlpha;
    case BlendFunc::ONE_MINUS_SRC_ALPHA: return 1 - srcAlpha;
    // The destination's alpha is 1 on an opaque screen, so this factor is 1 and its complement 0
    // whatever the colours are.
    case BlendFunc::DST_ALPHA: return 1;
    case BlendFunc::ONE_MINUS_DST_ALPHA: return 0;
    case BlendFunc::DST_COLOR: return dst;
    default: return 1 - dst; // ONE_MINUS_DST_COLOR
    }
}

TEST_F(GlRenderBackendTest, EveryBlendPairComposesAsWrittenOverAnOpaqueScreen) {
    const std::array<uint32_t, 10> factors{BlendFunc::ZERO,          BlendFunc::ONE,
                                           BlendFunc::SRC_COLOR,     BlendFunc::ONE_MINUS_SRC_COLOR,
                                           BlendFunc::SRC_ALPHA,     BlendFunc::ONE_MINUS_SRC_ALPHA,
                                           BlendFunc::DST_ALPHA,     BlendFunc::ONE_MINUS_DST_ALPHA,
                                           BlendFunc::DST_COLOR,     BlendFunc::ONE_MINUS_DST_COLOR};
    const Color4B below{60, 120, 200, 255};
    const Color4B above{200, 100, 50, 128};
    const ViewMapping mapping = ViewMapping::exactFit({4, 4}, {4, 4});
    for (uint32_t src : factors) {
        for (uint32_t dst : factors) {
            DrawList list;
            // This opaque rectangle covers the whole picture first, so the second one blends over
            // a known colour and not over the cleared background.
            addRect(list, nullptr, BlendFunc::alpha(), {0, 0, 4, 4}, below);
            addRect(list, nullptr, {src, dst}, {0, 0, 4, 4}, above);
            const std::vector<uint8_t> picture = backend->renderOffscreen(list, mapping, 4, 4);
            ASSERT_EQ(picture.size(), 64U);
            const std::array<uint8_t, 3> s{above.r, above.g, above.b};
            const std::array<uint8_t, 3> d{below.r, below.g, below.b};
            const float a = above.a / 255.0F;
            for (std::size_t c = 0; c < 3; ++c) {
                const float sc = s[c] / 255.0F;
                const float dc = d[c] / 255.0F;
                // Worked for red with SRC_ALPHA and ONE_MINUS_SRC_ALPHA: 200 × 0.502 + 60 × 0.498
                // is about 130. With ONE and ONE the sum is 260, which the clamp holds at 255 as
                // the framebuffer does.
                const float expected = std::clamp(sc * factor(src, sc, a, dc) + dc * factor(dst, sc, a, dc), 0.0F, 1.0F);
                EXPECT_NEAR(picture[c], expected * 255, 2.5) << "pair " << src << "/" << dst << " channel " << c;
            }
            // Blending alpha by the same factors would break this: ZERO with ZERO would leave an
            // alpha of 0.
            EXPECT_EQ(picture[3], 255) << "the screen stays opaque under " << src << "/" << dst;
        }
    }
}

TEST_F(GlRenderBackendTest, DrawsTheSameFramesAsSdlsRenderer) {
    // Four bytes of 255 make one opaque white pixel. The builders below capture it by reference,
    // so it must outlive the loop over the frames.
    const std::vector<uint8_t> cream(4, 255);
    struct Frame {
        const char* name;
        std::function<void(engine::Scene*)> build;
        float seconds;
        std::function<void(engine::Scene*)> spoil; // what a faulty renderer would do
    };
    const Frame frames[] = {
        {"soft two-tone sprites, tinted and faded",
         [](engine::Scene* scene) {
             engine::Texture* texture = softTwoToneTexture(128);
             for (int i = 0; i < 6; ++i) {
                 auto* sprite = engine::Sprite::createWithTexture(texture);
                 sprite->setPosition(100.0F + i * 160.0F, 200.0F + (i % 2) * 300.0F);
                 sprite->setRotation(i * 30.0F);
                 sprite->setColor({255, static_cast<uint8_t>(255 - i * 30), 255});
                 sprite->setOpacity(static_cast<uint8_t>(255 - i * 25));
                 scene->addChild(sprite);
             }
         },
         0.0F,
         [&cream](engine::Scene* scene) { // drawn as if their texture were missing: plain white
             engine::Texture* white = engine::Texture::createFromPixels(1, 1, cream.data());
             for (engine::Node* child : scene->getChildren()) {
                 // The cast holds because this frame's build function adds nothing but sprites to
                 // the scene.
                 static_cast<engine::Sprite*>(child)->setTexture(white);
             }
         }},
        {"a wrapped label on a solid card",
         [&cream](engine::Scene* scene) {
             auto* card = engine::Sprite::createWithTexture(engine::Texture::createFromPixels(1, 1, cream.data()));
             // The texture is a single pixel, so the scale is the card's size: 500 by 300.
             card->setScale(500, 300);
             card->setPosition(512, 500);
             card->setColor({250, 220, 180});
             scene->addChild(card);
             auto* label = engine::Label::createWithTTF("Four little pets are coming for a sleep-over.", "Cars", 40,
                                                        {420, 0}, engine::TextHAlignment::Center);
             label->setColor({235, 67, 145});
             label->setPosition(512, 500);
             scene->addChild(label);
         },
         0.0F,
         {}},
        {"an additive particle burst",
         [](engine::Scene* scene) {
             auto* burst = engine::ParticleSystem::create("fountain.plist");
             burst->setPosition(512, 150);
             burst->setBlendFunc(BlendFunc::additive());
             scene->addChild(burst);
         },
         0.8F,
         [](engine::Scene* scene) {
             static_cast<engine::ParticleSystem*>(scene->getChildren().front())->setBlendFunc(BlendFunc::alpha());
         }},
    };
    for (const Frame& frame : frames) {
        director().reset();
        auto* scene = engine::Scene::create();
        frame.build(scene);
        director().runWithScene(scene);
        // Needs this-> because the local array hides the fixture's method of the same name. At
        // least one step is run; the particle burst gets 1 + 48 = 49, enough for particles to be
        // on screen.
        this->frames(1 + static_cast<int>(frame.seconds * 60));
        const std::vector<uint8_t> sdl = sdlFrame();
        const std::vector<uint8_t> gl = glFrame();
        const auto difference = enginetest::comparePictures(sdl, gl, kWidth);
        EXPECT_TRUE(enginetest::samePicture(difference))
            << frame.name << ": " << difference.differingBlocks << " of " << difference.contentBlocks
            << " blocks differ";
        // A control for the comparison itself: row y is copied to row 767 - y, and the result must
        // no longer pass as the same picture.
        std::vector<uint8_t> flipped(gl.size());
        for (int y = 0; y < kHeight; ++y) {
            std::copy_n(&gl[static_cast<std::size_t>(y) * kWidth * 4], kWidth * 4,
                        &flipped[static_cast<std::size_t>(kHeight - 1 - y) * kWidth * 4]);
        }
        EXPECT_FALSE(enginetest::samePicture(enginetest::comparePictures(sdl, flipped, kWidth)))
            << frame.name << ": the comparison must tell a picture upside down";
        // The label frame has an empty function here, so it gets the upside-down control alone.
        if (frame.spoil) {
            frame.spoil(scene);
            // The spoilt nodes reach the picture because glFrame builds a new draw list. No step
            // is run in between, so the change made by spoil is the sole difference from the frame
            // compared above.
            EXPECT_FALSE(enginetest::samePicture(enginetest::comparePictures(sdl, glFrame(), kWidth)))
                << frame.name << ": the comparison must tell it spoilt";
        }
    }
}

TEST_F(GlRenderBackendTest, ScreenshotsThroughTheFramebufferComeOutTheRightWayUp) {
    auto* root = engine::Node::create();
    auto* sprite = engine::Sprite::createWithTexture(softTwoToneTexture(64));
    sprite->setPosition(40, 60);
    root->addChild(sprite);
    engine::RenderTexture* software = engine::RenderTexture::create(200, 100);
    // Rendered before the backend is handed to the director; the second render comes after it, so
    // the same nodes go through both paths.
    ASSERT_TRUE(software->render(root));
    director().setRenderBackend(backend.get());
    engine::RenderTexture* throughGl = engine::RenderTexture::create(200, 100);
    ASSERT_TRUE(throughGl->render(root));
    EXPECT_TRUE(enginetest::samePicture(enginetest::comparePictures(software->getPixels(), throughGl->getPixels(), 200)));
    // The sprite's red half is at its top: 60 + 8 up from the bottom, row 100 - 68 from the top.
    const Color4B red = at(throughGl->getPixels(), 200, 40, 100 - 68);
    // Row 32 lies about 7.5 pixels above the sprite's centre, where the texture's alpha is near
    // 0.76, and 0.76 × 230 is about 175. Upside down, the faint lower rim of the sprite would be
    // here instead.
    EXPECT_GT(red.r, 150);
    EXPECT_LT(red.b, 100);
    EXPECT_EQ(red.a, 255);
}

// The soft two-tone picture as a file, shown by a sprite that loads it through the texture cache.
engine::Sprite* addPictureFromFile(engine::Scene* scene, const ScratchDirectory& dir, const std::string& name,
                                   engine::Vec2 position) {
    const engine::Texture* picture = softTwoToneTexture(96);
    // EXPECT and not ASSERT, since a fatal assertion can't be used in a function that returns a
    // value. The file lands in an asset root, which is how the bare name below is found.
    EXPECT_TRUE(engine::savePng(dir.path() + name, 96, 96, picture->getPixels()));
    auto* sprite = engine::Sprite::create(name);
    sprite->setPosition(position);
    scene->addChild(sprite);
    return sprite;
}

TEST_F(GlRenderBackendTest, ALostContextDrawsTheSameFramesOnTheNextOne) {
    auto* scene = engine::Scene::create();
    for (int i = 0; i < 3; ++i) {
        auto* sprite = engine::Sprite::createWithTexture(softTwoToneTexture(64 + i * 32));
        sprite->setPosition(200.0F + i * 300.0F, 384);
        scene->addChild(sprite);
    }
    auto* burst = engine::ParticleSystem::create("fountain.plist");
    burst->setPosition(512, 150);
    scene->addChild(burst);
    const engine::Texture* fromFile = addPictureFromFile(scene, dir, "soft.png", {512, 600})->getTexture();
    director().runWithScene(scene);
    frames(20);
    const std::vector<uint8_t> before = glFrame();
    const std::size_t texturesBefore = backend->device()->liveTextureCount();
    // Holds only after a frame has been drawn: glFrame above uploaded the picture, and its pixels
    // in memory could then be dropped.
    EXPECT_FALSE(fromFile->holdsPixels()) << "the device holds a picture that its file gives again";

    // The app went to the background: the context is gone, a new one is current.
    backend->contextLost();
    std::string why;
    context.reset();
    // The old context is reset first because a plain assignment would create the new one while the
    // old still existed, and destroy the old one last.
    context = EglOffscreenContext::create(1, 1, why);
    ASSERT_TRUE(context) << why;
    const std::vector<uint8_t> after = glFrame();
    // Exact equality is fair here, unlike against SDL: the same renderer draws the same unmoved
    // scene twice.
    EXPECT_EQ(after, before) << "the same frame, every texture uploaded again";
    EXPECT_EQ(backend->device()->liveTextureCount(), texturesBefore);
    frames(20);
    EXPECT_FALSE(glFrame().empty());

    const engine::Texture* original = softTwoToneTexture(96);
    const std::size_t bytes = 96 * 96 * 4;
    EXPECT_TRUE(std::equal(original->getPixels(), original->getPixels() + bytes, fromFile->getPixels()))
        << "pixels asked for are decoded from the file again";
    (void)glFrame();
    // Drawing again must not drop these pixels as it did the first time, because a caller may
    // still hold the pointer from getPixels.
    EXPECT_TRUE(fromFile->holdsPixels()) << "pixels handed out stay";
}

TEST_F(GlRenderBackendTest, APictureWhoseFileIsGoneWhenANewContextNeedsItStaysClearWithOneLogLine) {
    auto* scene = engine::Scene::create();
    (void)addPictureFromFile(scene, dir, "gone.png", {512, 384});
    director().runWithScene(scene);
    frames(1);
    // The sprite's centre is at row 384, so 20 rows higher is in its red half. Alpha there is
    // about 0.59, and 0.59 × 230 is about 136, above the limit of 100.
    EXPECT_GT(at(glFrame(), kWidth, 512, 384 - 20).r, 100) << "the red half shows";
    ASSERT_EQ(std::remove((dir.path() + "gone.png").c_str()), 0);
    // One capture spans both rounds, so the single line expected below means that the second loss
    // doesn't report the same file again.
    enginetest::LogCapture log;
    for (int i = 0; i < 2; ++i) {
        // Only the backend is told of a loss; the EGL context stays current, which is enough to
        // make it ask for the textures again.
        backend->contextLost();
        EXPECT_EQ(at(glFrame(), kWidth, 512, 384 - 20), Color4B(0, 0, 0, 255)) << "lost context " << i;
    }
    ASSERT_EQ(log.lines.size(), 1U);
    EXPECT_EQ(log.count("cannot decode 'gone.png'"), 1U) << log.lines[0];
}

TEST_F(GlRenderBackendTest, AFramebufferPreparedBeforeTheFirstFrameLeavesThatFrameAsItWas) {
    auto* scene = engine::Scene::create();
    auto* sprite = engine::Sprite::createWithTexture(softTwoToneTexture(64));
    sprite->setPosition(1, 1); // over the pixel the preparation draws in
    scene->addChild(sprite);
    director().runWithScene(scene);
    frames(1);
    const std::vector<uint8_t> unprepared = glFrame();

    // A new backend has drawn nothing yet, so the preparation below really comes before its first
    // frame.
    backend = std::make_unique<engine::GlRenderBackend>();
    EXPECT_FALSE(backend->prepareOffscreen(0, kHeight));
    ASSERT_TRUE(backend->prepareOffscreen(kWidth, kHeight));
    EXPECT_EQ(glFrame(), unprepared);
}

// A screenshot of another size between two screen frames draws into a framebuffer of its own: the
// screen's keeps its size and pixels rather than being made anew twice.
TEST_F(GlRenderBackendTest, AScreenshotOfAnotherSizeLeavesTheScreensFramebufferAsItWas) {
    const std::shared_ptr<engine::GlDevice> device = engine::GlDevice::create();
    ASSERT_NE(device, nullptr);
    // Clears whichever framebuffer is bound at the time, so the colour marks the one just bound.
    const auto clearTo = [](float red, float blue) {
        glClearColor(red, 0, blue, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    };
    ASSERT_TRUE(device->bindOffscreen(kWidth, kHeight));
    clearTo(1, 0);
    ASSERT_TRUE(device->bindOffscreen(kWidth / 2, kHeight / 3));
    clearTo(0, 1);
    ASSERT_TRUE(device->bindOffscreen(kWidth, kHeight));
    std::array<uint8_t, 4> corner{};
    // The far corner lies outside the 512 × 256 screenshot, so red here shows that the large
    // framebuffer kept its size as well as its content.
    glReadPixels(kWidth - 1, kHeight - 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corner.data());
    EXPECT_EQ(corner, (std::array<uint8_t, 4>{255, 0, 0, 255}));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

TEST_F(GlRenderBackendTest, BatchesBeyondSixteenBitIndicesStillReachTheirLastVertices) {
    DrawList list;
    // 16-bit indices end at 65535. The last quad starts at vertex 68000, which would wrap to 2464,
    // a vertex of one of the green quads lying between -50 and -40, and the red would never
    // appear.
    for (int i = 0; i < 17000; ++i) { // 68000 vertices in one batch, all but the last quad outside the picture
        addRect(list, nullptr, BlendFunc::alpha(), {-50, -50, 10, 10}, {0, 255, 0, 255});
    }
    addRect(list, nullptr, BlendFunc::alpha(), {0, 0, 8, 8}, {255, 0, 0, 255});
    // Without this the test could pass for the wrong reason: split into several batches, the quads
    // might each fit 16-bit indices.
    ASSERT_EQ(list.batches().size(), 1U);
    const std::vector<uint8_t> picture = backend->renderOffscreen(list, ViewMapping::exactFit({8, 8}, {8, 8}), 8, 8);
    ASSERT_FALSE(picture.empty());
    EXPECT_EQ(at(picture, 8, 4, 4), Color4B(255, 0, 0, 255));
}

} // namespace
