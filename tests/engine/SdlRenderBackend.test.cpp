#include "engine/render/SdlRenderBackend.h"

#include "engine/render/ViewMapping.h"

#include <SDL.h>
#include <gtest/gtest.h>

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
