#include "engine/render/SdlRenderBackend.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/render/ViewMapping.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using engine::BlendFunc;
using engine::Size;
using engine::Vec2;
using engine::ViewMapping;

namespace {

TEST(SdlRenderBackend, BlendFunctionsMapToTheNearestStandardMode) {
    struct Case {
        BlendFunc blend;
        SDL_BlendMode mode;
    };
    const Case cases[] = {
        {BlendFunc::alpha(), SDL_BLENDMODE_BLEND},
        {BlendFunc::premultipliedAlpha(), SDL_BLENDMODE_BLEND},
        {BlendFunc::additive(), SDL_BLENDMODE_ADD},
        {{BlendFunc::ONE, BlendFunc::ONE}, SDL_BLENDMODE_ADD},
        {BlendFunc::multiply(), SDL_BLENDMODE_MUL},
        {{BlendFunc::DST_COLOR, BlendFunc::ZERO}, SDL_BLENDMODE_MOD},
        {{BlendFunc::ONE, BlendFunc::ZERO}, SDL_BLENDMODE_NONE},
        // Not standard: the nearest by what the factors do.
        {{BlendFunc::ONE_MINUS_DST_COLOR, BlendFunc::ONE}, SDL_BLENDMODE_ADD},
        {{BlendFunc::ZERO, BlendFunc::SRC_COLOR}, SDL_BLENDMODE_MOD},
        {{BlendFunc::SRC_ALPHA, BlendFunc::ONE_MINUS_SRC_COLOR}, SDL_BLENDMODE_BLEND},
        // Destination alpha is 1 on the opaque screen.
        {{BlendFunc::SRC_ALPHA, BlendFunc::DST_ALPHA}, SDL_BLENDMODE_ADD},
        {{BlendFunc::DST_ALPHA, BlendFunc::ONE}, SDL_BLENDMODE_ADD},
        {{BlendFunc::DST_ALPHA, BlendFunc::ONE_MINUS_SRC_ALPHA}, SDL_BLENDMODE_BLEND},
        {{BlendFunc::DST_COLOR, BlendFunc::ONE_MINUS_DST_ALPHA}, SDL_BLENDMODE_MOD},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::sdlBlendModeFor(c.blend), c.mode) << c.blend.src << "/" << c.blend.dst;
    }
}

// An off-screen picture drawn by the screen's own renderer: the pictures keep the device textures the
// screen drew them with (none made again on either side), the screen's picture is left alone, and
// the pixels are those SDL's software renderer draws on its own.
TEST(SdlRenderBackend, OffscreenPicturesUseTheScreensTexturesAndMatchTheSoftwareRenderer) {
    constexpr int kScreenSide = 64;
    constexpr int kWidth = 37; // odd sizes: rows without padding
    constexpr int kHeight = 23;
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> screen(
        SDL_CreateRGBSurfaceWithFormat(0, kScreenSide, kScreenSide, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    ASSERT_TRUE(screen);
    std::shared_ptr<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(screen.get()), SDL_DestroyRenderer);
    ASSERT_TRUE(renderer);
    engine::SdlRenderBackend backend(renderer);

    std::vector<uint8_t> rgba;
    for (int i = 0; i < 16; ++i) {
        rgba.insert(rgba.end(), {static_cast<uint8_t>(i * 16), 90, static_cast<uint8_t>(255 - i * 16),
                                 static_cast<uint8_t>(i % 2 == 0 ? 255 : 120)});
    }
    const engine::RefPtr<engine::Texture> texture(engine::Texture::createFromPixels(4, 4, rgba.data()));
    const engine::Color4B white{255, 255, 255, 255};
    const engine::Vertex quad[4] = {{{3, 2}, white, {0, 1}}, {{30, 5}, white, {1, 1}},
                                    {{1, 20}, white, {0, 0}}, {{34, 21}, white, {1, 0}}};
    engine::DrawList list;
    list.addQuad(texture.get(), BlendFunc::alpha(), quad);
    const Size size{kWidth, kHeight};
    const ViewMapping mapping = ViewMapping::exactFit(size, size);

    backend.draw(list, ViewMapping::exactFit(size, {kScreenSide, kScreenSide}));
    SDL_Texture* onScreen = texture->deviceTexture(renderer);
    ASSERT_NE(onScreen, nullptr);
    int marker = 0;
    SDL_SetTextureUserData(onScreen, &marker); // a texture made again would not carry it
    const std::vector<uint8_t> screenBefore(static_cast<const uint8_t*>(screen->pixels),
                                            static_cast<const uint8_t*>(screen->pixels) + screen->pitch * kScreenSide);

    const std::vector<uint8_t> offscreen = backend.renderOffscreen(list, mapping, kWidth, kHeight);
    EXPECT_EQ(SDL_GetTextureUserData(texture->deviceTexture(renderer)), &marker);
    EXPECT_EQ(std::vector<uint8_t>(static_cast<const uint8_t*>(screen->pixels),
                                   static_cast<const uint8_t*>(screen->pixels) + screen->pitch * kScreenSide),
              screenBefore);
    const std::vector<uint8_t> software = engine::SdlRenderBackend::renderInSoftware(list, mapping, kWidth, kHeight);
    ASSERT_EQ(offscreen.size(), static_cast<std::size_t>(kWidth * kHeight * 4));
    EXPECT_EQ(offscreen, software);
    EXPECT_NE(offscreen, std::vector<uint8_t>(offscreen.size(), 0)) << "the quad was drawn";
    engine::AutoreleasePool::instance().drain();
}

TEST(ViewMapping, ExactFitStretchesEachAxisAndRoundTrips) {
    struct Case {
        Size design;
        Size frame;
        Vec2 designPoint;
        Vec2 windowPoint;
    };
    const Case cases[] = {
        {{1024, 768}, {1024, 768}, {0, 0}, {0, 768}},
        {{1024, 768}, {1024, 768}, {1024, 768}, {1024, 0}},
        {{1024, 768}, {2048, 768}, {512, 384}, {1024, 384}}, // wider window: x stretches only
        {{1024, 768}, {800, 1280}, {1024, 0}, {800, 1280}},
        {{1024, 768}, {0, 0}, {10, 700}, {10, 68}}, // no frame yet: scale 1, no division by zero
    };
    for (const Case& c : cases) {
        const ViewMapping mapping = ViewMapping::exactFit(c.design, c.frame);
        const Vec2 window = mapping.designToWindow(c.designPoint);
        const Vec2 back = mapping.windowToDesign(window);
        EXPECT_NEAR(window.x, c.windowPoint.x, 1e-3);
        EXPECT_NEAR(window.y, c.windowPoint.y, 1e-3);
        EXPECT_NEAR(back.x, c.designPoint.x, 1e-3);
        EXPECT_NEAR(back.y, c.designPoint.y, 1e-3);
    }
}

} // namespace
