#include "engine/render/TriangleLayer.h"

#include "engine/base/Log.h"
#include "engine/render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>

namespace engine {

namespace {
// Corners are placed on a grid of 1/256 pixel, so that an edge two triangles share divides the pixels
// exactly between them: neither leaves a gap nor blends a pixel twice.
constexpr int kSubpixelBits = 8;
constexpr int64_t kSubpixels = int64_t{1} << kSubpixelBits;
// Beyond this the fixed-point edge products could overflow.
constexpr float kFarthestCorner = 32768;

// SDL's triangles start and end on whole pixels, cut toward zero; so do these, to sit where SDL's would.
float onWholePixel(float pixels) { return std::trunc(pixels); }

int64_t toGrid(float pixels) { return std::llround(static_cast<double>(pixels) * kSubpixels); }

// Rounded a * b / 255 for a, b in 0..255.
int mul255(int a, int b) {
    const int p = a * b + 128;
    return (p + (p >> 8)) >> 8;
}

// For d > 0.
int64_t floorDiv(int64_t n, int64_t d) { return n >= 0 ? n / d : -((-n + d - 1) / d); }
int64_t ceilDiv(int64_t n, int64_t d) { return n >= 0 ? (n + d - 1) / d : -(-n / d); }

// One edge's inside test along a row: value + step * column >= 0 inside.
struct EdgeRow {
    int64_t value; // at column 0 of row 0, less one where the edge leaves its own pixels to its neighbour
    int64_t rowStep;
    int64_t step;
};

// The edge from (x0, y0) to (x1, y1) of a triangle wound so that its inside is where the value is positive.
// Of two triangles sharing it (they run it in opposite directions) exactly one takes the pixels on it.
EdgeRow edgeRow(int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
    const int64_t dx = x1 - x0;
    const int64_t dy = y1 - y0;
    const bool takesPixelsOnIt = dy > 0 || (dy == 0 && dx < 0);
    const int64_t centre = kSubpixels / 2;
    const int64_t atOrigin = dx * (centre - y0) - dy * (centre - x0);
    return {atOrigin - (takesPixelsOnIt ? 0 : 1), dx * kSubpixels, -dy * kSubpixels};
}

// The source pixel over the layer pixel, both straight alpha: the layer then blends onto the target as
// the two would one after the other.
void blendOver(unsigned char* layer, int r, int g, int b, int a) {
    const int under = layer[3];
    if (under == 0 || a == 255) {
        const unsigned char pixel[4] = {static_cast<unsigned char>(r), static_cast<unsigned char>(g),
                                        static_cast<unsigned char>(b), static_cast<unsigned char>(a)};
        std::memcpy(layer, pixel, sizeof pixel);
        return;
    }
    const int sourceWeight = a * 255;
    const int underWeight = under * (255 - a);
    const int total = sourceWeight + underWeight; // the result's alpha times 255
    const auto mix = [&](int source, int below) {
        return static_cast<unsigned char>((source * sourceWeight + below * underWeight + total / 2) / total);
    };
    layer[0] = mix(r, layer[0]);
    layer[1] = mix(g, layer[1]);
    layer[2] = mix(b, layer[2]);
    layer[3] = static_cast<unsigned char>((total + 127) / 255);
}

// Where a row's texels come from: the first pixel's sampling point and its step to the next, in texels.
struct TexelWalk {
    const unsigned char* texels;
    int texelsWide;
    float lastColumn;
    float lastRow;
    float s;
    float t;
    float sStep;
    float tStep;
};

// `count` layer pixels from `out` on, each blended over by its texel. Untinted (white, opaque) texels
// need no products: a product by 255 rounds back to the texel.
template <bool kTinted>
void blendRow(unsigned char* out, int64_t count, TexelWalk walk, Color4B tint) {
    for (int64_t i = 0; i < count; ++i, walk.s += walk.sStep, walk.t += walk.tStep, out += 4) {
        const int texelX = static_cast<int>(std::clamp(walk.s, 0.0F, walk.lastColumn));
        const int texelY = static_cast<int>(std::clamp(walk.t, 0.0F, walk.lastRow));
        unsigned char texel[4];
        std::memcpy(texel, walk.texels + (static_cast<std::ptrdiff_t>(texelY) * walk.texelsWide + texelX) * 4,
                    sizeof texel);
        const int alpha = kTinted ? mul255(texel[3], tint.a) : texel[3];
        if (alpha == 0) {
            continue;
        }
        if constexpr (kTinted) {
            blendOver(out, mul255(texel[0], tint.r), mul255(texel[1], tint.g), mul255(texel[2], tint.b), alpha);
        } else {
            blendOver(out, texel[0], texel[1], texel[2], alpha);
        }
    }
}
} // namespace

TriangleLayer::TriangleLayer(SDL_Renderer* renderer) : renderer_(renderer) {}

void TriangleLayer::DestroyTexture::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

bool TriangleLayer::drawable(const Vertex* vertices, std::size_t vertexCount, const int* indices,
                             std::size_t indexCount) {
    if (indexCount % 3 != 0) {
        return false;
    }
    for (std::size_t i = 0; i < indexCount; i += 3) {
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const int index = indices[i + corner];
            if (index < 0 || static_cast<std::size_t>(index) >= vertexCount) {
                return false;
            }
            const Vertex& v = vertices[index];
            if (!(std::fabs(v.position.x) <= kFarthestCorner && std::fabs(v.position.y) <= kFarthestCorner) ||
                !(v.color == vertices[indices[i]].color)) {
                return false;
            }
        }
    }
    return true;
}

bool TriangleLayer::draw(const Vertex* vertices, std::size_t vertexCount, const int* indices, std::size_t indexCount,
                         const Texture& picture) {
    if (!drawable(vertices, vertexCount, indices, indexCount)) {
        return false;
    }
    const unsigned char* texels = picture.getPixels();
    if (texels == nullptr || picture.getPixelsWide() <= 0 || picture.getPixelsHigh() <= 0) {
        return false;
    }
    const std::optional<Bounds> target = fitToTarget();
    if (!target) {
        return false;
    }
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(layer_.get(), nullptr, &locked, &pitch) != 0) {
        return false;
    }
    const Pixels layer{static_cast<unsigned char*>(locked), pitch};
    clear(layer, touched_);
    touched_ = {width_, height_, 0, 0};
    // Under a clip (a few areas drawn again after a screenshot) only what the copy keeps is rasterised.
    Bounds limit = *target;
    if (SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE) {
        SDL_Rect clip{};
        SDL_RenderGetClipRect(renderer_, &clip);
        limit = {std::max(limit.left, clip.x), std::max(limit.top, clip.y), std::min(limit.right, clip.x + clip.w),
                 std::min(limit.bottom, clip.y + clip.h)};
    }
    for (std::size_t i = 0; i < indexCount; i += 3) {
        drawTriangle(layer, limit, vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], picture,
                     texels);
    }
    SDL_UnlockTexture(layer_.get());
    if (touched_.empty()) {
        touched_ = {};
        return true;
    }
    const SDL_Rect area{touched_.left, touched_.top, touched_.right - touched_.left, touched_.bottom - touched_.top};
    if (SDL_RenderCopy(renderer_, layer_.get(), &area, &area) != 0) {
        log("TriangleLayer: the layer could not be drawn: %s", SDL_GetError());
    }
    return true;
}

std::optional<TriangleLayer::Bounds> TriangleLayer::fitToTarget() {
    int width = 0;
    int height = 0;
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    const bool sized = target != nullptr ? SDL_QueryTexture(target, nullptr, nullptr, &width, &height) == 0
                                         : SDL_GetRendererOutputSize(renderer_, &width, &height) == 0;
    if (!sized || width <= 0 || height <= 0) {
        return std::nullopt;
    }
    const Bounds targetBounds{0, 0, width, height};
    // One layer serves the screen and the pictures drawn off it: it only grows.
    if (layer_ && width <= width_ && height <= height_) {
        return targetBounds;
    }
    width = std::max(width, width_);
    height = std::max(height, height_);
    layer_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height));
    void* locked = nullptr;
    int pitch = 0;
    if (!layer_ || SDL_SetTextureBlendMode(layer_.get(), SDL_BLENDMODE_BLEND) != 0 ||
        SDL_LockTexture(layer_.get(), nullptr, &locked, &pitch) != 0) {
        log("TriangleLayer: no layer of %d x %d: %s", width, height, SDL_GetError());
        layer_.reset();
        width_ = 0;
        height_ = 0;
        return std::nullopt;
    }
    clear({static_cast<unsigned char*>(locked), pitch}, {0, 0, width, height});
    SDL_UnlockTexture(layer_.get());
    width_ = width;
    height_ = height;
    touched_ = {};
    return targetBounds;
}

void TriangleLayer::drawTriangle(const Pixels& layer, const Bounds& limit, const Vertex& a, const Vertex& b,
                                 const Vertex& c, const Texture& picture, const unsigned char* texels) {
    const Vertex* v[3] = {&a, &b, &c};
    Vec2 at[3];
    int64_t x[3];
    int64_t y[3];
    for (int i = 0; i < 3; ++i) {
        at[i] = {onWholePixel(v[i]->position.x), onWholePixel(v[i]->position.y)};
        x[i] = toGrid(at[i].x);
        y[i] = toGrid(at[i].y);
    }
    const int64_t area = (x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0]);
    if (area == 0) {
        return;
    }
    if (area < 0) {
        std::swap(v[1], v[2]);
        std::swap(at[1], at[2]);
        std::swap(x[1], x[2]);
        std::swap(y[1], y[2]);
    }
    const int left =
        static_cast<int>(std::max<int64_t>(limit.left, floorDiv(std::min({x[0], x[1], x[2]}), kSubpixels)));
    const int right =
        static_cast<int>(std::min<int64_t>(limit.right, ceilDiv(std::max({x[0], x[1], x[2]}), kSubpixels)));
    const int top = static_cast<int>(std::max<int64_t>(limit.top, floorDiv(std::min({y[0], y[1], y[2]}), kSubpixels)));
    const int bottom =
        static_cast<int>(std::min<int64_t>(limit.bottom, ceilDiv(std::max({y[0], y[1], y[2]}), kSubpixels)));
    if (left >= right || top >= bottom) {
        return;
    }
    const EdgeRow edges[3] = {edgeRow(x[0], y[0], x[1], y[1]), edgeRow(x[1], y[1], x[2], y[2]),
                              edgeRow(x[2], y[2], x[0], y[0])};

    // Texel coordinates as an affine function of the window position.
    const int texelsWide = picture.getPixelsWide();
    const int texelsHigh = picture.getPixelsHigh();
    const Vec2 p0 = at[0];
    const float e1x = at[1].x - p0.x;
    const float e1y = at[1].y - p0.y;
    const float e2x = at[2].x - p0.x;
    const float e2y = at[2].y - p0.y;
    const float det = e1x * e2y - e2x * e1y;
    if (det == 0) {
        return;
    }
    const auto gradient = [&](float t0, float t1, float t2, float& perX, float& perY) {
        perX = ((t1 - t0) * e2y - (t2 - t0) * e1y) / det;
        perY = ((t2 - t0) * e1x - (t1 - t0) * e2x) / det;
    };
    float sPerX = 0;
    float sPerY = 0;
    float tPerX = 0;
    float tPerY = 0;
    gradient(v[0]->texCoord.x * texelsWide, v[1]->texCoord.x * texelsWide, v[2]->texCoord.x * texelsWide, sPerX,
             sPerY);
    gradient(v[0]->texCoord.y * texelsHigh, v[1]->texCoord.y * texelsHigh, v[2]->texCoord.y * texelsHigh, tPerX,
             tPerY);
    const float s0 = v[0]->texCoord.x * texelsWide;
    const float t0 = v[0]->texCoord.y * texelsHigh;
    const Color4B tint = a.color;
    const bool tinted = !(tint == Color4B{255, 255, 255, 255});
    TexelWalk walk{texels, texelsWide, static_cast<float>(texelsWide - 1), static_cast<float>(texelsHigh - 1),
                   0, 0, sPerX, tPerX};

    for (int row = top; row < bottom; ++row) {
        int64_t first = left;
        int64_t last = right - 1;
        for (const EdgeRow& e : edges) {
            const int64_t value = e.value + e.rowStep * row;
            if (e.step > 0) {
                first = std::max(first, ceilDiv(-value, e.step));
            } else if (e.step < 0) {
                last = std::min(last, floorDiv(value, -e.step));
            } else if (value < 0) {
                last = first - 1;
            }
        }
        if (first > last) {
            continue;
        }
        touched_.left = std::min(touched_.left, static_cast<int>(first));
        touched_.right = std::max(touched_.right, static_cast<int>(last) + 1);
        touched_.top = std::min(touched_.top, row);
        touched_.bottom = std::max(touched_.bottom, row + 1);
        const float dx = static_cast<float>(first) + 0.5F - p0.x;
        const float dy = static_cast<float>(row) + 0.5F - p0.y;
        walk.s = s0 + sPerX * dx + sPerY * dy;
        walk.t = t0 + tPerX * dx + tPerY * dy;
        unsigned char* out = layer.rows + static_cast<std::ptrdiff_t>(row) * layer.pitch + first * 4;
        if (tinted) {
            blendRow<true>(out, last - first + 1, walk, tint);
        } else {
            blendRow<false>(out, last - first + 1, walk, tint);
        }
    }
}

void TriangleLayer::clear(const Pixels& layer, const Bounds& area) {
    if (area.empty()) {
        return;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(area.right - area.left) * 4;
    for (int row = area.top; row < area.bottom; ++row) {
        std::memset(layer.rows + static_cast<std::ptrdiff_t>(row) * layer.pitch + area.left * 4, 0, rowBytes);
    }
}

} // namespace engine
