/*
 * Draws small tinted quads through a triangle layer into a software renderer's surface and
 * compares the window's pixels, one by one, with what blending should give. The fixture paints a
 * background straight into the surface, sends the quads through the layer, flushes the renderer
 * and then reads the same memory back. Expected colours come from a real-number blend or from SDL
 * drawing the same squares itself. Painting, drawing and reading share one surface, so each
 * comparison needs a fresh background before it and a flush before the pixels are read.
 */
#include "engine/render/TriangleLayer.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "tests/engine/SoftwareScreen.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

using engine::Color4B;
using engine::Vertex;

constexpr int kWide = 16;
constexpr int kHigh = 12;
constexpr int kSide = 4; // the picture's

using Rgba = std::array<int, 4>;

// Every texel differs, every other one translucent.
Rgba texelAt(int column, int row) {
    // Red follows the column alone and green the row alone, so a shifted, mirrored or turned
    // picture shows up as a wrong colour. Texel (1, 0) is {60, 200, 70, 128}. The largest index,
    // 3, gives at most 140 red and 120 blue and at least 110 green, so the values fit a byte.
    return {40 * column + 20, 200 - 30 * row, 60 + 10 * column + 10 * row, (column + row) % 2 == 0 ? 255 : 128};
}

engine::RefPtr<engine::Texture> numberedPicture() {
    std::vector<uint8_t> rgba;
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            const Rgba t = texelAt(column, row);
            rgba.insert(rgba.end(), {static_cast<uint8_t>(t[0]), static_cast<uint8_t>(t[1]),
                                     static_cast<uint8_t>(t[2]), static_cast<uint8_t>(t[3])});
        }
    }
    return engine::Texture::createFromPixels(kSide, kSide, rgba.data());
}

// Each pixel differs from its neighbours, so a misplaced write is seen. At the far corner (15, 11)
// this is {155, 168, 90}, still within a byte.
Rgba background(int x, int y) { return {10 * x + 5, 15 * y + 3, 90, 255}; }

// The texel modulated by the tint and blended over the pixel below, straight alpha, in real numbers.
Rgba over(const Rgba& below, const Rgba& texel, Color4B tint) {
    // Both alphas are out of 255, hence two divisions. For texel (0, 0) over pixel (3, 2) with
    // tint {200, 150, 255, 180}, alpha is 0.706 and the red source 20 * 200 / 255 = 15.7, so red
    // becomes 15.7 * 0.706 + 35 * 0.294 = 21.
    const double alpha = texel[3] * tint.a / 255.0 / 255.0;
    const std::array<int, 3> tints{tint.r, tint.g, tint.b};
    Rgba out{0, 0, 0, 255};
    for (int c = 0; c < 3; ++c) {
        const double source = texel[c] * tints[c] / 255.0;
        out[c] = static_cast<int>(std::lround(source * alpha + below[c] * (1 - alpha)));
    }
    return out;
}

// A window of a software renderer over its own surface, with a layer of its own.
class TriangleLayerOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here ends SetUp before the background is written through the surface,
        // and gtest then skips the test body.
        ASSERT_TRUE(screen_.surface);
        ASSERT_TRUE(renderer_);
        paintBackground();
    }
    // The pool is emptied while the fixture's renderer and layer still exist, since members are
    // destroyed only after TearDown.
    void TearDown() override { engine::AutoreleasePool::instance().drain(); }

    void paintBackground() {
        for (int y = 0; y < kHigh; ++y) {
            for (int x = 0; x < kWide; ++x) {
                const Rgba b = background(x, y);
                uint8_t* p = pixelAt(x, y);
                for (int c = 0; c < 4; ++c) {
                    p[c] = static_cast<uint8_t>(b[c]);
                }
            }
        }
    }
    uint8_t* pixelAt(int x, int y) {
        // Rows are stepped by the pitch, in bytes, because a surface may pad its rows beyond 4 *
        // width.
        return static_cast<uint8_t*>(screen_.surface->pixels) + y * screen_.surface->pitch + x * 4;
    }
    Rgba shown(int x, int y) {
        const uint8_t* p = pixelAt(x, y);
        return {p[0], p[1], p[2], p[3]};
    }
    // Quads given as their four corners in window pixels: bottom-left, bottom-right, top-left, top-right
    // of the picture.
    bool draw(const std::vector<std::array<engine::Vec2, 4>>& quads, Color4B tint, const engine::Texture& picture) {
        std::vector<Vertex> vertices;
        std::vector<int> indices(quads.size() * 6);
        // Texture coordinates in the same order as a quad's corners. v is 1 at the bottom because
        // window y and picture rows both grow downwards.
        const std::array<engine::Vec2, 4> corners{{{0, 1}, {1, 1}, {0, 0}, {1, 0}}};
        for (std::size_t q = 0; q < quads.size(); ++q) {
            // Runs before the quad's vertices are appended, so the current size is its first
            // vertex: 0 for the first quad, 4 for the second.
            engine::writeQuadIndexPattern(&indices[q * 6], static_cast<int>(vertices.size()));
            for (int c = 0; c < 4; ++c) {
                vertices.push_back({quads[q][static_cast<std::size_t>(c)], tint, corners[static_cast<std::size_t>(c)]});
            }
        }
        const bool drawn = layer_.draw(vertices.data(), vertices.size(), indices.data(), indices.size(), picture);
        // SDL may hold render commands back in a batch; without the flush the surface could still
        // show the old pixels.
        SDL_RenderFlush(renderer_.get());
        return drawn;
    }

    // The order of these members matters: the layer is built from the renderer, so it must come
    // after the screen, and it is destroyed before it. The reference is another name for the
    // screen's pointer, not a second owner.
    SoftwareScreen screen_{kWide, kHigh};
    std::shared_ptr<SDL_Renderer>& renderer_ = screen_.renderer;
    engine::TriangleLayer layer_{renderer_.get()};
};

// Compares red, green and blue within the given number of levels; alpha is left out.
void expectNear(const Rgba& got, const Rgba& want, int x, int y, const char* name, int levels) {
    for (int c = 0; c < 3; ++c) {
        EXPECT_LE(std::abs(got[static_cast<std::size_t>(c)] - want[static_cast<std::size_t>(c)]), levels)
            << name << " at (" << x << ", " << y << ") channel " << c;
    }
}

// One quad each, drawn through the same layer in turn (each over a fresh background): the texel each
// pixel shows, none where the quad is not, nothing left over from the quad before.
TEST_F(TriangleLayerOnScreen, AQuadShowsItsTintedTexelsInPlaceAndNothingElseChanges) {
    struct Case {
        const char* name;
        std::array<engine::Vec2, 4> corners;
        // The texel (column, row) the window pixel shows, or false where it shows the background.
        std::function<bool(int x, int y, int& column, int& row)> texelFor;
        SDL_Rect clip; // empty: none
    };
    // For an upright picture whose top-left texel is at (left, top). With square(3, 2), pixel (5,
    // 4) shows texel (2, 2). Outside the picture the column and row may be out of range, but the
    // false result keeps them from being used.
    const auto square = [](int left, int top) {
        return [left, top](int x, int y, int& column, int& row) {
            column = x - left;
            row = y - top;
            return column >= 0 && column < kSide && row >= 0 && row < kSide;
        };
    };
    const Case cases[] = {
        {"at its own size", {{{3, 6}, {7, 6}, {3, 2}, {7, 2}}}, square(3, 2), {}},
        {"turned a quarter", {{{3, 2}, {3, 6}, {7, 2}, {7, 6}}},
         [](int x, int y, int& column, int& row) {
             // The picture's bottom edge runs down the window's left side, so columns grow with y
             // and rows shrink with x. Pixel (3, 2) shows column 0, row 3, the bottom-left texel.
             column = y - 2;
             row = 3 - (x - 3);
             return x >= 3 && x < 7 && y >= 2 && y < 6;
         },
         {}},
        {"through the bottom-left corner", {{{-2, 14}, {2, 14}, {-2, 10}, {2, 10}}}, square(-2, 10), {}},
        {"through the right edge", {{{14, 5}, {18, 5}, {14, 1}, {18, 1}}}, square(14, 1), {}},
        {"wholly outside", {{{-9, 40}, {-5, 40}, {-9, 36}, {-5, 36}}}, square(-9, 36), {}},
        {"cut by a clip rectangle",
         {{{8, 11}, {12, 11}, {8, 7}, {12, 7}}},
         [](int x, int y, int& column, int& row) {
             // The clip starts at x = 10, two pixels into the quad, so only columns 2 and 3 remain
             // visible.
             column = x - 8;
             row = y - 7;
             return x >= 10 && x < 12 && y >= 7 && y < 11;
         },
         {10, 0, 6, 12}},
    };
    const engine::RefPtr<engine::Texture> picture = numberedPicture();
    const Color4B tint{200, 150, 255, 180};
    for (const Case& c : cases) {
        paintBackground();
        if (c.clip.w > 0) {
            SDL_RenderSetClipRect(renderer_.get(), &c.clip);
        }
        // True is expected for the quad wholly outside as well: having nothing to show is not a
        // refusal.
        EXPECT_TRUE(draw({c.corners}, tint, *picture)) << c.name;
        // The clip belongs to the renderer and would otherwise cut the next case too.
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
        for (int y = 0; y < kHigh; ++y) {
            for (int x = 0; x < kWide; ++x) {
                int column = 0;
                int row = 0;
                // texelFor fills in column and row before texelAt reads them; the conditional
                // operator guarantees that order.
                const Rgba want = c.texelFor(x, y, column, row) ? over(background(x, y), texelAt(column, row), tint)
                                                                : background(x, y);
                // SDL's blend rounds down by up to two levels.
                expectNear(shown(x, y), want, x, y, c.name, 2);
            }
        }
    }
}

// Overlapping quads in one draw show what SDL shows blending them one after the other, including where
// a quad's own two triangles meet (no pixel blended twice) and where the second covers the first.
TEST_F(TriangleLayerOnScreen, OverlappingQuadsBlendAsIfDrawnOneAfterTheOther) {
    const engine::RefPtr<engine::Texture> picture = numberedPicture();
    const Color4B tint{255, 220, 180, 200};
    // The squares share the four pixels from (4, 4) to (5, 5), where the second must blend over
    // the first's result.
    const std::array<SDL_Rect, 2> placed{{{2, 2, kSide, kSide}, {4, 4, kSide, kSide}}};
    SDL_Texture* texture = picture->deviceTexture(renderer_);
    ASSERT_NE(texture, nullptr);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    for (const SDL_Rect& r : placed) {
        SDL_RenderCopy(renderer_.get(), texture, nullptr, &r);
    }
    SDL_RenderFlush(renderer_.get());
    std::vector<Rgba> oneAfterTheOther;
    for (int y = 0; y < kHigh; ++y) {
        for (int x = 0; x < kWide; ++x) {
            oneAfterTheOther.push_back(shown(x, y));
        }
    }
    // SDL keeps the blend mode and modulation on the texture itself, so it is let go before the
    // layer draws the same picture.
    picture->dropDeviceTexture();

    paintBackground();
    ASSERT_TRUE(draw({{{{2, 6}, {6, 6}, {2, 2}, {6, 2}}}, {{{4, 8}, {8, 8}, {4, 4}, {8, 4}}}}, tint, *picture));
    for (int y = 0; y < kHigh; ++y) {
        for (int x = 0; x < kWide; ++x) {
            // The reference already carries SDL's own rounding, so one level of tolerance is
            // enough here, against two for the real-number blend.
            expectNear(shown(x, y), oneAfterTheOther[static_cast<std::size_t>(y * kWide + x)], x, y, "overlap", 1);
        }
    }
    // Pixel (5, 5) lies in both squares. Without this check two empty drawings would agree and
    // pass.
    EXPECT_NE(oneAfterTheOther[5 * kWide + 5], background(5, 5)) << "the quads were drawn";
}

TEST_F(TriangleLayerOnScreen, CornersTooFarOutAreLeftToTheCaller) {
    const engine::RefPtr<engine::Texture> picture = numberedPicture();
    const float far = 1e9F;
    // The first quad is an ordinary one inside the window: a single bad corner must refuse the
    // whole draw, and the loop below checks that not even the good quad was drawn.
    EXPECT_FALSE(draw({{{{2, 6}, {6, 6}, {2, 2}, {6, 2}}}, {{{-far, far}, {far, far}, {-far, -far}, {far, -far}}}},
                      {255, 255, 255, 255}, *picture));
    // Comparisons with NaN are false, so a check that only asks whether a corner is too large
    // would let it through.
    EXPECT_FALSE(draw({{{{NAN, 6}, {6, 6}, {2, 2}, {6, 2}}}}, {255, 255, 255, 255}, *picture));
    for (int y = 0; y < kHigh; ++y) {
        for (int x = 0; x < kWide; ++x) {
            EXPECT_EQ(shown(x, y), background(x, y)) << "at (" << x << ", " << y << ")";
        }
    }
}

} // namespace
