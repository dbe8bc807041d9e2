/*
 * Draws small scenes through SdlRenderBackend and compares the resulting pixels with a reference:
 * colours worked out by hand, SDL_RenderGeometry given the same triangles, or the backend's own
 * software rendering. Quads go into a DrawList in design points with y upwards, a ViewMapping
 * turns them into window points with y downwards, and a SoftwareScreen hands back the RGBA bytes.
 * Some tests also watch the device textures a picture keeps for a renderer, to see when they are
 * made. Textures are autoreleased, so the tests that make them drain the pool at their end.
 */
#include "engine/render/SdlRenderBackend.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/base/FileUtils.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TriangleLayer.h"
#include "engine/render/ViewMapping.h"
#include "tests/engine/ScratchDirectory.h"
#include "tests/engine/SoftwareScreen.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using engine::BlendFunc;
using engine::Size;
using engine::Vec2;
using engine::ViewMapping;

namespace {

// A 4 x 2 picture whose every pixel differs, opaque, and a 12 x 2 screen of design points = pixels.
constexpr int kPictureWide = 4;
constexpr int kScreenWide = 12;
// Also the height of the picture, so a quad from addPicture fills the screen from top to bottom
// and only its columns need working out.
constexpr int kScreenHigh = 2;

engine::RefPtr<engine::Texture> numberedPicture() {
    std::vector<uint8_t> rgba;
    // Red climbs from 10 to 150 and green falls from 200 to 60 over the 8 pixels. Both stay within
    // a byte up to 11 pixels; a larger picture would wrap.
    for (int i = 0; i < kPictureWide * kScreenHigh; ++i) {
        rgba.insert(rgba.end(), {static_cast<uint8_t>(20 * i + 10), static_cast<uint8_t>(200 - 20 * i), 77, 255});
    }
    return engine::Texture::createFromPixels(kPictureWide, kScreenHigh, rgba.data());
}

// The picture's width from `left` to `right`; right of left when it is drawn mirrored.
void addPicture(engine::DrawList& list, const engine::Texture* picture, float left, float right) {
    const engine::Color4B white{255, 255, 255, 255};
    // The corners come in the order bottom left, bottom right, top left, top right, as in the
    // other quads here. Design y points up while picture rows run down, so the bottom corners take
    // v = 1 and the top ones v = 0.
    const engine::Vertex quad[4] = {{{left, 0}, white, {0, 1}},
                                    {{right, 0}, white, {1, 1}},
                                    {{left, kScreenHigh}, white, {0, 0}},
                                    {{right, kScreenHigh}, white, {1, 0}}};
    list.addQuad(picture, BlendFunc::alpha(), quad);
}

ViewMapping screenMapping() {
    // Design and window have the same size, so the scale is 1: a design x is a pixel column, and
    // only y is turned over.
    return ViewMapping::exactFit({kScreenWide, kScreenHigh}, {kScreenWide, kScreenHigh});
}

// A 24-bit BMP file of `wide` x `high` pixels, every one different: a picture whose file says it is opaque.
std::vector<uint8_t> opaqueBmp(int wide, int high) {
    // An upper bound, cut to the real length after saving. BMP rows are padded to a multiple of 4
    // bytes: at 6 x 5 a row of 18 bytes takes 20, so the pixels need 100 bytes plus the headers,
    // and 376 are reserved.
    std::vector<uint8_t> bmp(static_cast<std::size_t>(wide * high * 4 + 256));
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> rgb(
        SDL_CreateRGBSurfaceWithFormat(0, wide, high, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
    if (!rgb) {
        return {};
    }
    for (int y = 0; y < rgb->h; ++y) {
        // Here x counts bytes, three to a pixel, not pixels. Rows are found through the surface's
        // pitch, which may be larger than w * 3.
        for (int x = 0; x < rgb->w * 3; ++x) {
            static_cast<uint8_t*>(rgb->pixels)[y * rgb->pitch + x] = static_cast<uint8_t>(37 * x + 91 * y);
        }
    }
    SDL_RWops* out = SDL_RWFromMem(bmp.data(), static_cast<int>(bmp.size()));
    // The last argument 0 leaves the stream open, because its position is read next as the file's
    // length; only then is it closed. A failed save gives an empty vector, as a failed surface
    // does above.
    const bool saved = SDL_SaveBMP_RW(rgb.get(), out, 0) == 0;
    bmp.resize(saved ? static_cast<std::size_t>(SDL_RWtell(out)) : 0);
    SDL_RWclose(out);
    return bmp;
}

// The pictures are autoreleased: the pool lets them go after each test.
class SdlRenderBackendMirroring : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::instance().drain(); }
};

TEST_F(SdlRenderBackendMirroring, MirroredPicturesShowTheirMirrorImageInPlaceAndInOrder) {
    struct Placed {
        float left;
        float right;
    };
    struct Case {
        const char* name;
        std::vector<Placed> pictures; // drawn in this order, one batch
    };
    const Case cases[] = {
        {"plain", {{1, 5}}},
        {"mirrored", {{7, 3}}},
        {"mirrored, then plain over it", {{6, 2}, {4, 8}}},
        {"plain, then mirrored over it", {{0, 4}, {6, 2}}},
        {"mirrored past the right edge", {{14, 10}}},
    };
    const engine::RefPtr<engine::Texture> picture = numberedPicture();
    const uint8_t* source = picture->getPixels();
    for (const Case& c : cases) {
        engine::DrawList list;
        // For each screen column, the picture column that should show there. Later pictures
        // overwrite earlier ones, just as they are drawn over them.
        std::array<int, kScreenWide> expectedColumn{};
        expectedColumn.fill(-1); // black
        for (const Placed& p : c.pictures) {
            addPicture(list, picture.get(), p.left, p.right);
            const bool mirrored = p.right < p.left;
            // The screen column of the quad's left edge, whichever way it faces. For {7, 3} it is
            // 3, and screen columns 3 to 6 show picture columns 3, 2, 1, 0. For {14, 10} it is 10:
            // columns 10 and 11 show picture columns 3 and 2, and the rest is cut off at the edge.
            const int first = static_cast<int>(mirrored ? p.right : p.left);
            for (int column = 0; column < kPictureWide; ++column) {
                if (first + column < kScreenWide) {
                    expectedColumn[static_cast<std::size_t>(first + column)] =
                        mirrored ? kPictureWide - 1 - column : column;
                }
            }
        }
        const std::vector<uint8_t> shown =
            engine::SdlRenderBackend::renderInSoftware(list, screenMapping(), kScreenWide, kScreenHigh);
        // An assertion, not an expectation, since the loops below index into `shown` by the full
        // screen size.
        ASSERT_EQ(shown.size(), static_cast<std::size_t>(kScreenWide * kScreenHigh * 4)) << c.name;
        for (int y = 0; y < kScreenHigh; ++y) {
            for (int x = 0; x < kScreenWide; ++x) {
                const int column = expectedColumn[static_cast<std::size_t>(x)];
                const uint8_t* pixel = &shown[static_cast<std::size_t>((y * kScreenWide + x) * 4)];
                // Both buffers run from the top row down with 4 bytes a pixel, so row y of the
                // screen is row y of the picture. Only red, green and blue are compared; alpha is
                // left out.
                const uint8_t* want = column < 0 ? nullptr : source + (y * kPictureWide + column) * 4;
                const std::array<int, 3> expected =
                    want != nullptr ? std::array<int, 3>{want[0], want[1], want[2]} : std::array<int, 3>{0, 0, 0};
                EXPECT_EQ((std::array<int, 3>{pixel[0], pixel[1], pixel[2]}), expected)
                    << c.name << " at (" << x << ", " << y << ")";
            }
        }
    }
}

// The flipped copy belongs to its picture: drawing it mirrored holds nothing alive, however often.
TEST_F(SdlRenderBackendMirroring, AFlippedPictureHoldsNothingAndIsMadeOnce) {
    const SoftwareScreen screen(kScreenWide, kScreenHigh);
    const std::shared_ptr<SDL_Renderer>& renderer = screen.renderer;
    engine::SdlRenderBackend backend(renderer);
    const engine::RefPtr<engine::Texture> picture = numberedPicture();
    // Counted before the picture enters the draw list. The list and the backend both still exist
    // at the last check, so the equal count shows that neither keeps a reference.
    const unsigned held = picture->getReferenceCount();
    engine::DrawList mirrored;
    addPicture(mirrored, picture.get(), 6, 2);
    backend.draw(mirrored, screenMapping());
    // The pointer after the first draw is kept and compared after the second: the same pointer
    // means the flipped copy was used again.
    SDL_Texture* flipped = picture->mirroredDeviceTexture(renderer);
    ASSERT_NE(flipped, nullptr);
    backend.draw(mirrored, screenMapping());
    EXPECT_EQ(picture->mirroredDeviceTexture(renderer), flipped);
    EXPECT_EQ(picture->getReferenceCount(), held);
}

TEST(SdlRenderBackend, BlendFunctionsMapToTheNearestStandardMode) {
    struct Case {
        BlendFunc blend;
        SDL_BlendMode mode;
    };
    // A factor DST_ALPHA counts as ONE here and ONE_MINUS_DST_ALPHA as ZERO. So {SRC_ALPHA,
    // DST_ALPHA} comes to {SRC_ALPHA, ONE}, which adds, and {DST_COLOR, ONE_MINUS_DST_ALPHA} comes
    // to {DST_COLOR, ZERO}, the product that MOD gives. {ZERO, SRC_COLOR} is that same product
    // written from the other side.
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
    const SoftwareScreen screen(kScreenSide, kScreenSide);
    ASSERT_TRUE(screen.renderer);
    const std::shared_ptr<SDL_Renderer>& renderer = screen.renderer;
    engine::SdlRenderBackend backend(renderer);

    std::vector<uint8_t> rgba;
    // Opaque and translucent pixels alternate, so both copying and blending show in the result.
    // Red stays at or below 240 and blue at or above 15 for the 16 pixels.
    for (int i = 0; i < 16; ++i) {
        rgba.insert(rgba.end(), {static_cast<uint8_t>(i * 16), 90, static_cast<uint8_t>(255 - i * 16),
                                 static_cast<uint8_t>(i % 2 == 0 ? 255 : 120)});
    }
    const engine::RefPtr<engine::Texture> texture(engine::Texture::createFromPixels(4, 4, rgba.data()));
    const engine::Color4B white{255, 255, 255, 255};
    // No two sides are parallel to the axes together, so the quad cannot pass as a plain rectangle
    // copy.
    const engine::Vertex quad[4] = {{{3, 2}, white, {0, 1}}, {{30, 5}, white, {1, 1}},
                                    {{1, 20}, white, {0, 0}}, {{34, 21}, white, {1, 0}}};
    engine::DrawList list;
    list.addQuad(texture.get(), BlendFunc::alpha(), quad);
    const Size size{kWidth, kHeight};
    const ViewMapping mapping = ViewMapping::exactFit(size, size);

    // Drawn on the screen first, stretched from 37 x 23 to 64 x 64. This makes the device texture
    // that the off-screen drawing is expected to share, and leaves a picture on the screen that
    // would show any disturbance.
    backend.draw(list, ViewMapping::exactFit(size, {kScreenSide, kScreenSide}));
    SDL_Texture* onScreen = texture->deviceTexture(renderer);
    ASSERT_NE(onScreen, nullptr);
    int marker = 0;
    SDL_SetTextureUserData(onScreen, &marker); // a texture made again would not carry it
    const std::vector<uint8_t> screenBefore = screen.pixels();

    const std::vector<uint8_t> offscreen = backend.renderOffscreen(list, mapping, kWidth, kHeight);
    // The marker sits on the texture the screen used. If the off-screen drawing had replaced that
    // texture, the new one would carry no user data and this would differ.
    EXPECT_EQ(SDL_GetTextureUserData(texture->deviceTexture(renderer)), &marker);
    EXPECT_EQ(screen.pixels(), screenBefore);
    const std::vector<uint8_t> software = engine::SdlRenderBackend::renderInSoftware(list, mapping, kWidth, kHeight);
    ASSERT_EQ(offscreen.size(), static_cast<std::size_t>(kWidth * kHeight * 4));
    EXPECT_EQ(offscreen, software);
    // Two buffers of zeros would also be equal, so the comparison above proves nothing unless
    // something was drawn.
    EXPECT_NE(offscreen, std::vector<uint8_t>(offscreen.size(), 0)) << "the quad was drawn";
    engine::AutoreleasePool::instance().drain();
}

// The screen drawn right after a screenshot of itself with a few buttons hidden starts from that
// picture and draws only the buttons' areas again; it must show what a whole draw shows, wherever the
// buttons come in the drawing order, with turned, mirrored and stretched pictures crossing them, and
// whatever else changed since the screenshot. A second screenshot starts from black, not from the first.
TEST(SdlRenderBackend, TheScreenDrawnAfterAScreenshotOfItselfShowsWhatAWholeDrawShows) {
    constexpr int kWide = 64;
    constexpr int kHigh = 48;
    const SoftwareScreen screen(kWide, kHigh);
    ASSERT_TRUE(screen.renderer);
    engine::SdlRenderBackend backend(screen.renderer);
    const ViewMapping mapping = ViewMapping::exactFit({kWide, kHigh}, {kWide, kHigh});

    std::vector<uint8_t> rgba;
    // 8 x 8 pixels, every third opaque and the others with alpha 140. What lies beneath shows
    // through, so an area restored wrongly, or blended twice, changes the bytes.
    for (int i = 0; i < 64; ++i) {
        rgba.insert(rgba.end(), {static_cast<uint8_t>(i * 4), static_cast<uint8_t>(255 - i * 3), 60,
                                 static_cast<uint8_t>(i % 3 == 0 ? 255 : 140)});
    }
    std::vector<uint8_t> full;
    // The colours wrap around within a byte, giving neighbouring pixels different values, so a
    // piece of background put back in the wrong place would be seen.
    for (int i = 0; i < kWide * kHigh; ++i) {
        full.insert(full.end(), {static_cast<uint8_t>(i * 7), static_cast<uint8_t>(i / 5), 90, 255});
    }
    const engine::RefPtr<engine::Texture> background(engine::Texture::createFromPixels(kWide, kHigh, full.data()));
    const engine::RefPtr<engine::Texture> button(engine::Texture::createFromPixels(8, 8, rgba.data()));
    const engine::RefPtr<engine::Texture> sticker(engine::Texture::createFromPixels(8, 8, rgba.data()));
    const engine::Color4B white{255, 255, 255, 255};
    const engine::Color4B tint{250, 120, 90, 200};
    // Passing a left greater than the right mirrors the picture, as the sticker from 60 to 52 does
    // below.
    const auto rectangle = [&](const engine::Texture* picture, float left, float bottom, float right, float top,
                               engine::Color4B colour, engine::DrawList& list) {
        const engine::Vertex quad[4] = {{{left, bottom}, colour, {0, 1}},
                                        {{right, bottom}, colour, {1, 1}},
                                        {{left, top}, colour, {0, 0}},
                                        {{right, top}, colour, {1, 0}}};
        list.addQuad(picture, BlendFunc::alpha(), quad);
    };
    const auto turned = [&](engine::DrawList& list, float shift) {
        // A square with sides of about 21.6 points, turned by about 34 degrees: its edges are (18,
        // -12) and (12, 18), which are perpendicular. It covers the corner (20, 20) of the early
        // button, with or without the shift of 3.5.
        const engine::Vertex quad[4] = {{{8 + shift, 20}, tint, {0, 1}},
                                        {{26 + shift, 8}, tint, {1, 1}},
                                        {{20 + shift, 38}, tint, {0, 0}},
                                        {{38 + shift, 26}, tint, {1, 0}}};
        list.addQuad(sticker.get(), BlendFunc::alpha(), quad);
    };
    // Buttons: one early, under the turned sticker, and one last, crossed by a mirrored sticker and a
    // stretched one; `withButtons` false hides them.
    const auto scene = [&](bool withButtons, float stickerShift, engine::DrawList& list) {
        rectangle(background.get(), 0, 0, kWide, kHigh, white, list);
        // This button must stay beneath the turned sticker, while the one at the end lies on top
        // of the other stickers. Drawing the buttons' areas again therefore has to repeat what
        // crosses them, in the same order; painting the buttons over the screenshot would not do.
        if (withButtons) {
            rectangle(button.get(), 4, 4, 20, 20, white, list);
        }
        turned(list, stickerShift);
        rectangle(sticker.get(), 60, 10, 52, 18, tint, list);         // mirrored, at its own size
        rectangle(sticker.get(), 30.5F, 14, 52.5F, 24, white, list);  // stretched
        rectangle(background.get(), 50, 30, 70, 40, white, list);     // through the right edge
        if (withButtons) {
            rectangle(button.get(), 44, 2, 60, 18, white, list);
        }
    };

    struct Case {
        const char* name;
        float stickerShiftSinceScreenshot;
    };
    // In the second case the sticker also moves outside the buttons, so the rest of the screenshot
    // cannot be kept as it is. Both cases use one backend, so the second also takes a screenshot
    // after earlier ones.
    const Case cases[] = {{"nothing else changed", 0}, {"the sticker moved", 3.5F}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::DrawList shot;
        scene(false, 0, shot);
        engine::DrawList frame;
        scene(true, c.stickerShiftSinceScreenshot, frame);

        // The software rendering begins with nothing on it, so equality here also shows that no
        // buttons or stickers from the previous case are left in the screenshot.
        const std::vector<uint8_t> picture = backend.renderOffscreen(shot, mapping, kWide, kHigh);
        EXPECT_EQ(picture, engine::SdlRenderBackend::renderInSoftware(shot, mapping, kWide, kHigh));
        // The order of these calls is the test. The first draw follows the screenshot directly and
        // may start from it; the second follows another draw and serves as the whole draw to
        // compare with. Any other draw put before the first would leave two whole draws compared
        // with each other.
        backend.draw(frame, mapping);
        const std::vector<uint8_t> afterScreenshot = screen.pixels();
        backend.draw(frame, mapping);
        EXPECT_EQ(afterScreenshot, screen.pixels());
    }
    engine::AutoreleasePool::instance().drain();
}

// A celebration's particles or a skeleton's parts (small turned quads or bare triangles, a tint and an
// alpha each, blended) go through the triangle layer and look as SDL's own drawing of them does;
// batches SDL copies as rectangles, or that the layer cannot draw as SDL would, go SDL's way unchanged.
TEST(SdlRenderBackend, TurnedBlendedPartsGoThroughTheTriangleLayerAndLookAsSdlDrawsThem) {
    constexpr int kWide = 96;
    constexpr int kHigh = 72;
    std::vector<uint8_t> rgba;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // An opaque disc of radius 7 around the middle of the 16 x 16 picture, with alpha 0
            // outside it. The corner pixel lies about 10.6 from the centre and so is transparent,
            // like the edges of a real particle.
            const bool inside = std::hypot(x - 7.5, y - 7.5) < 7;
            rgba.insert(rgba.end(), {static_cast<uint8_t>(255 - x * 8), static_cast<uint8_t>(128 + y * 8), 200,
                                     static_cast<uint8_t>(inside ? 255 : 0)});
        }
    }
    const engine::RefPtr<engine::Texture> confetti(engine::Texture::createFromPixels(16, 16, rgba.data()));
    const ViewMapping mapping = ViewMapping::exactFit({kWide, kHigh}, {kWide, kHigh});

    struct Case {
        const char* name;
        int quads;
        float turn; // radians a quad, times its number
        BlendFunc blend;
        bool twoColours;
        bool bareTriangles; // not in the quad index pattern
        bool throughLayer;
    };
    // The last three rows each change one property of the first: no turn, another blend, or one
    // odd corner colour. Each change alone is expected to send the batch SDL's way.
    const Case cases[] = {
        {"many, turned", 60, 0.7F, BlendFunc::alpha(), false, false, true},
        {"one, turned", 1, 0.7F, BlendFunc::alpha(), false, false, true},
        {"bare triangles", 20, 0.7F, BlendFunc::alpha(), false, true, true},
        {"along the axes", 60, 0, BlendFunc::alpha(), false, false, false},
        {"added", 60, 0.7F, BlendFunc::additive(), false, false, false},
        {"a quad of two colours", 60, 0.7F, BlendFunc::alpha(), true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::DrawList list;
        for (int i = 0; i < c.quads; ++i) {
            // Counting from i + 1 turns the very first quad too, by 0.7 radians; from i it would
            // lie along the axes. With a turn of 0 every quad does.
            const float angle = static_cast<float>(i + 1) * c.turn;
            const float half = 4.0F + static_cast<float>(i % 4);
            // The remainders spread the centres over the window: (48, 36), (85, 59), (26, 10) and
            // so on. The single quad of the second case sits in the middle, away from the edges,
            // while others may reach past them.
            const Vec2 centre{static_cast<float>((i * 37 + 48) % kWide), static_cast<float>((i * 23 + 36) % kHigh)};
            const Vec2 right{std::cos(angle) * half, std::sin(angle) * half};
            // `right` turned by a quarter, so each quad is a true square with sides of 8 to 14
            // points.
            const Vec2 up{-right.y, right.x};
            // The tint stays within a byte for up to 78 quads; at the last of 60 it is 218, 73,
            // 180 with alpha 208. More quads would wrap the red.
            const engine::Color4B tint{static_cast<uint8_t>(100 + i * 2), static_cast<uint8_t>(250 - i * 3), 180,
                                       static_cast<uint8_t>(90 + i * 2)};
            engine::Vertex q[4];
            q[0] = {{centre.x - right.x - up.x, centre.y - right.y - up.y}, tint, {0, 1}};
            q[1] = {{centre.x + right.x - up.x, centre.y + right.y - up.y}, tint, {1, 1}};
            q[2] = {{centre.x - right.x + up.x, centre.y - right.y + up.y}, tint, {0, 0}};
            q[3] = {{centre.x + right.x + up.x, centre.y + right.y + up.y}, tint, {1, 0}};
            // One corner of one quad, number 30 of the 60, is enough: the whole result is then
            // expected to equal SDL's drawing.
            if (c.twoColours && i == c.quads / 2) {
                q[3].color = engine::Color4B{0, 0, 255, 255};
            }
            if (c.bareTriangles) {
                // The same square cut along the diagonal from corner 0 to corner 3. The area
                // covered is that of a quad, and only the indices are arranged differently.
                const int fan[6] = {0, 1, 3, 0, 3, 2};
                list.addTriangles(confetti.get(), c.blend, q, 4, fan, 6);
            } else {
                list.addQuad(confetti.get(), c.blend, q);
            }
        }
        // SDL_RenderGeometry and the layer take window points, while the backend does its own
        // mapping. Hence a mapped copy; the list itself keeps design points.
        std::vector<engine::Vertex> window(list.vertices().begin(), list.vertices().end());
        for (engine::Vertex& v : window) {
            v.position = mapping.designToWindow(v.position);
        }

        const SoftwareScreen screen(kWide, kHigh);
        engine::SdlRenderBackend(screen.renderer).draw(list, mapping);
        const std::vector<uint8_t> drawn = screen.pixels();

        const SoftwareScreen bySdl(kWide, kHigh);
        SDL_Texture* texture = confetti->deviceTexture(bySdl.renderer);
        SDL_SetTextureBlendMode(texture, static_cast<SDL_BlendMode>(engine::sdlBlendModeFor(c.blend)));
        // The cast relies on engine::Vertex being laid out like SDL_Vertex: two floats of
        // position, four colour bytes, two floats of texture coordinates. A field added or moved
        // there would break this reference. One call draws it all, since the quads share a texture
        // and a blend.
        SDL_RenderGeometry(bySdl.renderer.get(), texture, reinterpret_cast<const SDL_Vertex*>(window.data()),
                           static_cast<int>(window.size()), list.indices().data(),
                           static_cast<int>(list.indices().size()));
        const std::vector<uint8_t> sdlDrawn = bySdl.pixels();
        if (!c.throughLayer) {
            EXPECT_EQ(drawn, sdlDrawn);
            continue;
        }

        const SoftwareScreen byLayer(kWide, kHigh);
        engine::TriangleLayer layer(byLayer.renderer.get());
        ASSERT_TRUE(layer.draw(window.data(), window.size(), list.indices().data(), list.indices().size(), *confetti));
        // Byte for byte the layer's own output, which shows that the backend handed it the same
        // window points and indices. The comparison with SDL below has to be looser.
        EXPECT_EQ(drawn, byLayer.pixels());

        int covered = 0;
        int differing = 0;
        // A pixel counts as covered if SDL left it anything but black, and as differing if one of
        // its colour channels is more than 24 away. With 2000 pixels covered, fewer than 400 may
        // differ.
        for (std::size_t p = 0; p < drawn.size(); p += 4) {
            int largest = 0;
            for (std::size_t channel = 0; channel < 3; ++channel) {
                largest = std::max(largest, std::abs(drawn[p + channel] - sdlDrawn[p + channel]));
            }
            covered += sdlDrawn[p] + sdlDrawn[p + 1] + sdlDrawn[p + 2] > 0 ? 1 : 0;
            differing += largest > 24 ? 1 : 0;
        }
        // Keeps the next check meaningful: with 60 quads more than 960 pixels must be covered, so
        // a nearly empty picture cannot pass.
        EXPECT_GT(covered, c.quads * 16);
        // The quads are tiny, so their outlines, where a texel more or less is sampled, are a large share;
        // a quad out of place, of another size or colour would differ nearly everywhere.
        EXPECT_LT(differing, covered / 5) << "of " << covered << " pixels drawn";
    }
    engine::AutoreleasePool::instance().drain();
}

// What the backend draws its own quicker way (solid rectangles filled, opaque pictures copied without
// blending) shows byte for byte what SDL's own drawing of the same triangles shows.
TEST(SdlRenderBackend, FilledRectanglesAndUnblendedOpaquePicturesLookAsSdlsTrianglesDo) {
    constexpr int kWide = 40;
    constexpr int kHigh = 30;
    // An opaque picture as a file without alpha says it is.
    const std::vector<uint8_t> bmp = opaqueBmp(6, 5);
    const engine::RefPtr<engine::Texture> opaque(engine::Texture::createFromEncoded(bmp.data(), bmp.size(), "rgb.bmp"));
    ASSERT_TRUE(opaque);
    EXPECT_TRUE(opaque->isOpaque());
    // Its pixels are in fact all 255 in alpha, yet it does not count as opaque: the flag comes
    // from what a file says, not from a search through the pixels.
    const engine::RefPtr<engine::Texture> made = numberedPicture();
    EXPECT_FALSE(made->isOpaque()) << "pixels handed over are not looked through";

    struct Quad {
        float left, bottom, right, top; // design points
        engine::Color4B color;
    };
    struct Case {
        const char* name;
        const engine::Texture* picture; // null: solid
        BlendFunc blend;
        std::vector<Quad> quads;
    };
    const engine::Color4B white{255, 255, 255, 255};
    const engine::Color4B glass{200, 90, 30, 120};
    // Fractions, through the window's edges, thinner than a pixel, with no height.
    const std::vector<Quad> rectangles{{2.6F, 3.2F, 17.9F, 11.5F, {10, 200, 90, 255}},
                                       {-3.5F, -2.7F, 6.2F, 4.8F, {0, 0, 0, 255}},
                                       {30.1F, 20.2F, 45.0F, 36.0F, {250, 250, 20, 255}},
                                       {8.0F, 8.0F, 8.4F, 20.0F, white},
                                       {-0.5F, 14.5F, 2.5F, 14.9F, {90, 20, 200, 255}},
                                       {12.0F, 14.0F, 30.0F, 14.0F, white}};
    // The same rectangles with one alpha lowered to 120, so a single translucent one stands among
    // opaque ones in the same blend.
    std::vector<Quad> translucent = rectangles;
    translucent[1].color = glass;
    const Case cases[] = {
        {"solid, unblended", nullptr, {BlendFunc::ONE, BlendFunc::ZERO}, rectangles},
        {"solid, blended", nullptr, BlendFunc::alpha(), rectangles},
        {"solid, added", nullptr, BlendFunc::additive(), rectangles},
        {"solid, one translucent", nullptr, BlendFunc::alpha(), translucent},
        {"opaque picture, its own size and resized",
         opaque.get(),
         BlendFunc::alpha(),
         {{3, 2, 9, 7, white}, {10.5F, 4.2F, 37.3F, 27.9F, white}, {-2, 20, 4, 25, white}}},
        {"opaque picture, tinted", opaque.get(), BlendFunc::alpha(), {{3, 2, 27, 22, glass}}},
    };
    // Something other than black under them, drawn by SDL either way.
    std::vector<uint8_t> gradient;
    // Red reaches 234 and green 232 at the far corner, so the gradient does not wrap and each
    // pixel has its own colour. Over black, a blend that ignored what is beneath could go
    // unnoticed.
    for (int y = 0; y < kHigh; ++y) {
        for (int x = 0; x < kWide; ++x) {
            gradient.insert(gradient.end(), {static_cast<uint8_t>(6 * x), static_cast<uint8_t>(8 * y), 140, 255});
        }
    }
    const engine::RefPtr<engine::Texture> background(engine::Texture::createFromPixels(kWide, kHigh, gradient.data()));
    const ViewMapping mapping = ViewMapping::exactFit({kWide, kHigh}, {kWide, kHigh});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::DrawList list;
        const auto addQuad = [&list](const engine::Texture* picture, BlendFunc blend, const Quad& q) {
            const engine::Vertex corners[4] = {{{q.left, q.bottom}, q.color, {0, 1}},
                                               {{q.right, q.bottom}, q.color, {1, 1}},
                                               {{q.left, q.top}, q.color, {0, 0}},
                                               {{q.right, q.top}, q.color, {1, 0}}};
            list.addQuad(picture, blend, corners);
        };
        // Laid first over the whole window with {ONE, ZERO}, which replaces what was there, so
        // both screens have the same ground before the quads under test.
        addQuad(background.get(), {BlendFunc::ONE, BlendFunc::ZERO}, {0, 0, kWide, kHigh, white});
        for (const Quad& q : c.quads) {
            addQuad(c.picture, c.blend, q);
        }
        std::vector<engine::Vertex> window(list.vertices().begin(), list.vertices().end());
        // The scale is 1, so only y changes: the first rectangle's bottom 3.2 becomes 26.8 and its
        // top 11.5 becomes 18.5. The fractions survive and reach SDL's rounding.
        for (engine::Vertex& v : window) {
            v.position = mapping.designToWindow(v.position);
        }

        const SoftwareScreen byBackend(kWide, kHigh);
        engine::SdlRenderBackend(byBackend.renderer).draw(list, mapping);

        const SoftwareScreen bySdl(kWide, kHigh);
        // The batches are replayed in list order, one SDL call each. Indices count from the start
        // of the whole vertex array, so all vertices go along each time and only the index range
        // moves.
        for (const engine::DrawBatch& batch : list.batches()) {
            SDL_Texture* texture = batch.texture != nullptr ? batch.texture->deviceTexture(bySdl.renderer) : nullptr;
            const auto mode = static_cast<SDL_BlendMode>(engine::sdlBlendModeFor(batch.blend));
            // SDL takes the blend mode from the texture when there is one and from the renderer
            // when there is none, so a solid batch depends on the second setting.
            if (texture != nullptr) {
                SDL_SetTextureBlendMode(texture, mode);
            }
            SDL_SetRenderDrawBlendMode(bySdl.renderer.get(), mode);
            SDL_RenderGeometry(bySdl.renderer.get(), texture, reinterpret_cast<const SDL_Vertex*>(window.data()),
                               static_cast<int>(window.size()), list.indices().data() + batch.firstIndex,
                               static_cast<int>(batch.indexCount));
        }
        EXPECT_EQ(byBackend.pixels(), bySdl.pixels());
        // The pictures outlive this round's two screens and are drawn by new renderers in the next
        // case, so the device textures made for these are let go first. Solid cases have no
        // picture of their own.
        background->dropDeviceTexture();
        if (c.picture != nullptr) {
            c.picture->dropDeviceTexture();
        }
    }
    engine::AutoreleasePool::instance().drain();
}

// Backgrounds the texture cache holds decoded go onto the renderer after presented frames, one a frame;
// a picture the triangle layer draws is read from its own pixels and never copied into SDL.
TEST(SdlRenderBackend, OpaquePicturesAreUploadedAheadOneAFrameAndLayeredOnesNotAtAll) {
    ScratchDirectory dir;
    for (const auto& [name, wide] : {std::pair<const char*, int>{"first.bmp", 6}, {"second.bmp", 7}}) {
        const std::vector<uint8_t> file = opaqueBmp(wide, 5);
        dir.write(name, std::string(file.begin(), file.end()));
    }
    // The asset roots and the texture cache are shared by the whole process. They are set up here
    // and put back at the end, so this test leaves neither its pictures nor a deleted directory
    // behind for others.
    engine::FileUtils::getInstance().setAssetRoots({dir.path()});
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    // Pictures left in the cache by an earlier test could take a frame's single upload, and the
    // counts below would then be off.
    cache.removeAllTextures();
    const engine::RefPtr<engine::Texture> first(cache.addImage("first.bmp"));
    const engine::RefPtr<engine::Texture> second(cache.addImage("second.bmp"));
    // The results of getPixels are thrown away: the calls are there so that both pictures hold
    // their pixels before the first frame.
    ASSERT_TRUE(first && second);
    (void)first->getPixels();
    (void)second->getPixels();

    const SoftwareScreen screen(12, 8);
    engine::SdlRenderBackend backend(screen.renderer);
    const ViewMapping mapping = ViewMapping::exactFit({12, 8}, {12, 8});
    // The number of the two pictures, 0 to 2, that still wait to be put onto this renderer.
    const auto awaiting = [&] {
        return (first->awaitsOpaqueUpload(screen.renderer) ? 1 : 0) +
               (second->awaitsOpaqueUpload(screen.renderer) ? 1 : 0);
    };
    EXPECT_EQ(awaiting(), 2);
    // The list is empty, so nothing in the frame asks for a picture; the count can fall only
    // through the upload ahead. It falls by one a frame, from 2 to 1 to 0.
    backend.render(engine::DrawList(), mapping);
    EXPECT_EQ(awaiting(), 1);
    backend.render(engine::DrawList(), mapping);
    EXPECT_EQ(awaiting(), 0);

    // Made straight from bytes, not through the cache, and shown with draw instead of render, so
    // that only the drawing itself could copy it into SDL.
    const std::vector<uint8_t> bmp = opaqueBmp(6, 5);
    const engine::RefPtr<engine::Texture> turned(engine::Texture::createFromEncoded(bmp.data(), bmp.size(), "t.bmp"));
    ASSERT_TRUE(turned);
    const engine::Color4B white{255, 255, 255, 255};
    // Turned by about 11 degrees, with edges (5, 1) and (-1, 5). Along the axes it would be copied
    // as a rectangle and would not go through the layer.
    const engine::Vertex quad[4] = {
        {{2, 1}, white, {0, 1}}, {{7, 2}, white, {1, 1}}, {{1, 6}, white, {0, 0}}, {{6, 7}, white, {1, 0}}};
    engine::DrawList list;
    list.addQuad(turned.get(), BlendFunc::alpha(), quad);
    backend.draw(list, mapping);
    EXPECT_TRUE(turned->awaitsOpaqueUpload(screen.renderer)) << "drawn by the layer, not copied into SDL";

    cache.removeAllTextures();
    engine::FileUtils::getInstance().setAssetRoots({});
    engine::AutoreleasePool::instance().drain();
}

TEST(ViewMapping, ExactFitStretchesEachAxisAndRoundTrips) {
    struct Case {
        Size design;
        Size frame;
        Vec2 designPoint;
        Vec2 windowPoint;
    };
    // Each axis has its own scale, and y is measured from the top in the window. For the 800 x
    // 1280 frame, x = 1024 * 800 / 1024 = 800 and y = (768 - 0) * 1280 / 768 = 1280. Without a
    // frame the scale is 1, so only the turn remains: 768 - 700 = 68.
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
        // Maps back the computed point, not the one in the table, so the two directions are
        // checked against each other, also for the empty frame.
        const Vec2 back = mapping.windowToDesign(window);
        EXPECT_NEAR(window.x, c.windowPoint.x, 1e-3);
        EXPECT_NEAR(window.y, c.windowPoint.y, 1e-3);
        EXPECT_NEAR(back.x, c.designPoint.x, 1e-3);
        EXPECT_NEAR(back.y, c.designPoint.y, 1e-3);
    }
}

} // namespace
