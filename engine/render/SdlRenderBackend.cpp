/*
 * Turns a draw list into SDL calls: vertices are mapped into windowVertices_, then each batch
 * becomes filled rectangles, a pass through the triangle layer, or SDL_RenderGeometry calls.
 * mapToWindow has to run before batches are drawn, since the batch code reads that array; drawing
 * may also swap corners in it, so a second pass needs a fresh mapping. renderOffscreen leaves a
 * window-sized picture in keptPicture_; the next draw starts from it or ignores it, then moves its
 * texture to spareTarget_ for the next renderOffscreen to reuse.
 */
#include "engine/render/SdlRenderBackend.h"

#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TriangleLayer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

namespace engine {

// drawTriangles hands windowVertices_ to SDL by a reinterpret_cast, so size and field offsets have
// to agree; a field moved in either struct stops the build here instead of scrambling what is
// drawn.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex), "Vertex must match SDL_Vertex");
static_assert(offsetof(Vertex, position) == offsetof(SDL_Vertex, position), "Vertex must match SDL_Vertex");
static_assert(offsetof(Vertex, color) == offsetof(SDL_Vertex, color), "Vertex must match SDL_Vertex");
static_assert(offsetof(Vertex, texCoord) == offsetof(SDL_Vertex, tex_coord), "Vertex must match SDL_Vertex");

namespace {
struct BlendRule {
    uint32_t src;
    uint32_t dst;
    SDL_BlendMode mode;
};

// Exact matches first; anything else takes the nearest by its destination factor.
constexpr std::array<BlendRule, 8> kBlendRules{{
    {BlendFunc::SRC_ALPHA, BlendFunc::ONE_MINUS_SRC_ALPHA, SDL_BLENDMODE_BLEND},
    {BlendFunc::ONE, BlendFunc::ONE_MINUS_SRC_ALPHA, SDL_BLENDMODE_BLEND},
    {BlendFunc::SRC_ALPHA, BlendFunc::ONE, SDL_BLENDMODE_ADD},
    {BlendFunc::ONE, BlendFunc::ONE, SDL_BLENDMODE_ADD},
    {BlendFunc::DST_COLOR, BlendFunc::ONE_MINUS_SRC_ALPHA, SDL_BLENDMODE_MUL},
    {BlendFunc::DST_COLOR, BlendFunc::ZERO, SDL_BLENDMODE_MOD},
    {BlendFunc::ZERO, BlendFunc::SRC_COLOR, SDL_BLENDMODE_MOD},
    {BlendFunc::ONE, BlendFunc::ZERO, SDL_BLENDMODE_NONE},
}};

// Corners b to b + 3 in the draw list's order for a quad, all of them in the list.
bool isQuad(const int* six, std::size_t vertexCount) {
    // The sign is tested before the cast, as a negative index would turn into a huge unsigned one.
    // With 8 vertices a first corner of 4 passes (4 + 3 < 8) and 5 does not.
    return six[0] >= 0 && static_cast<std::size_t>(six[0]) + 3 < vertexCount && isQuadIndexPattern(six);
}

bool hasOneColour(const Vertex* q) {
    return q[0].color == q[1].color && q[0].color == q[2].color && q[0].color == q[3].color;
}

// What SDL's software renderer copies as a rectangle (quickly) rather than blending it as two triangles:
// one colour, edges and picture along the window's axes.
bool copiesAsRectangle(const Vertex* q) {
    const bool pictureAlongAxes = q[0].texCoord.x == q[2].texCoord.x && q[1].texCoord.x == q[3].texCoord.x &&
                                  q[0].texCoord.y == q[1].texCoord.y && q[2].texCoord.y == q[3].texCoord.y;
    return liesAlongAxes(q[0], q[1], q[2], q[3]) && pictureAlongAxes && hasOneColour(q);
}

// What SDL draws as a rectangle flipped left to right: one colour, edges along the window's axes, the
// picture's whole width from right to left. With its left and right corners swapped over the flipped
// picture, SDL sees a plain rectangle whose source is the same pixels.
bool runsRightToLeft(const Vertex* q) {
    const Vertex& bottomLeft = q[0];
    const Vertex& bottomRight = q[1];
    // Left and right are judged by window position, not corner order. Corner 0 at x = 300 with u =
    // 0 and corner 1 at x = 100 with u = 1 give leftU 1 and rightU 0: mirrored. Once drawBatch has
    // swapped the positions, the same quad no longer counts as mirrored.
    const float leftU = bottomLeft.position.x < bottomRight.position.x ? bottomLeft.texCoord.x : bottomRight.texCoord.x;
    const float rightU =
        bottomLeft.position.x < bottomRight.position.x ? bottomRight.texCoord.x : bottomLeft.texCoord.x;
    // Only the full width will do: swapped corners with u from 0.25 to 0.5 would show that part of
    // the flipped picture, which is 0.5 to 0.75 of the plain one.
    return copiesAsRectangle(q) && leftU == 1 && rightU == 0;
}
} // namespace

int sdlBlendModeFor(BlendFunc blend) {
    // The screen is opaque, so destination alpha is 1: a 770/772 file glows additively as on GL.
    const auto onOpaqueScreen = [](uint32_t factor) {
        return factor == BlendFunc::DST_ALPHA             ? BlendFunc::ONE
               : factor == BlendFunc::ONE_MINUS_DST_ALPHA ? BlendFunc::ZERO
                                                          : factor;
    };
    blend = {onOpaqueScreen(blend.src), onOpaqueScreen(blend.dst)};
    for (const BlendRule& rule : kBlendRules) {
        if (rule.src == blend.src && rule.dst == blend.dst) {
            return rule.mode;
        }
    }
    // No row fits, so a destination kept whole is taken as adding light. This is asked before the
    // colour factors: DST_COLOR with ONE gives ADD, while DST_COLOR with SRC_COLOR goes on to MOD.
    if (blend.dst == BlendFunc::ONE) {
        return SDL_BLENDMODE_ADD;
    }
    if (blend.src == BlendFunc::DST_COLOR || blend.dst == BlendFunc::SRC_COLOR) {
        return SDL_BLENDMODE_MOD;
    }
    return SDL_BLENDMODE_BLEND;
}

SdlRenderBackend::SdlRenderBackend(std::shared_ptr<SDL_Renderer> renderer)
    : renderer_(std::move(renderer)) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        triangleLayer_ = std::make_unique<TriangleLayer>(renderer_.get());
    }
}

// Defined here because the unique_ptr needs TriangleLayer complete. Members go in reverse order of
// declaration, so the target textures and the layer are destroyed before renderer_ gives up its
// share of the renderer.
SdlRenderBackend::~SdlRenderBackend() = default;

void SdlRenderBackend::DestroyTexture::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

void SdlRenderBackend::render(const DrawList& list, const ViewMapping& mapping) {
    draw(list, mapping);
    SDL_RenderPresent(renderer_.get());
    if (triangleLayer_) {
        triangleLayer_->prepare();
    }
    uploadOneBackgroundAhead();
}

void SdlRenderBackend::draw(const DrawList& list, const ViewMapping& mapping) {
    // The mapping comes first, as drawFromKeptPicture already works on windowVertices_. When that
    // declines, the frame is cleared and drawn in list order, later batches over earlier ones.
    mapToWindow(list, mapping);
    if (!drawFromKeptPicture(list, mapping)) {
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer_.get());
        for (std::size_t b = 0; b < list.batches().size(); ++b) {
            drawBatchAt(list, b);
        }
    }
    if (keptPicture_) {
        // A kept picture serves one screen draw at most, whether it was used or not. Its texture
        // replaces any earlier spare, which the assignment destroys.
        spareTarget_ = std::move(keptPicture_->texture);
        keptPicture_.reset();
    }
}

void SdlRenderBackend::uploadOneBackgroundAhead() {
    const auto awaits = [this](const Texture& picture) { return picture.awaitsOpaqueUpload(renderer_); };
    if (const Texture* picture = TextureCache::getInstance().findTexture(awaits)) {
        (void)picture->deviceTexture(renderer_);
    }
}

void SdlRenderBackend::mapToWindow(const DrawList& list, const ViewMapping& mapping) {
    const ArrayView<Vertex> vertices = list.vertices();
    // The array is written anew from the list each time, which also undoes the corner swaps
    // drawBatch made. Vertex order is kept, so the list's indices serve it unchanged.
    windowVertices_.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        windowVertices_[i] =
            Vertex{mapping.designToWindow(vertices[i].position), vertices[i].color, vertices[i].texCoord};
    }
}

void SdlRenderBackend::drawBatchAt(const DrawList& list, std::size_t index) {
    const DrawBatch& batch = list.batches()[index];
    const int* indices = list.indices().data() + batch.firstIndex;
    const int mode = sdlBlendModeFor(batch.blend);
    if (batch.texture != nullptr) {
        drawBatch(batch, indices, mode);
        return;
    }
    // fillAsRectangles draws nothing when it declines, so the triangles never land on a
    // half-finished fill. Untextured geometry takes its blending from the renderer's draw mode; a
    // texture carries its own.
    if (!fillAsRectangles(indices, batch.indexCount, mode)) {
        SDL_SetRenderDrawBlendMode(renderer_.get(), static_cast<SDL_BlendMode>(mode));
        drawTriangles(nullptr, indices, batch.indexCount);
    }
}

// Finds what this frame adds to the kept picture, copies the picture, then redraws the added areas
// under a clip. Each false is returned before a batch is drawn, so draw can start over with the
// mapping intact.
bool SdlRenderBackend::drawFromKeptPicture(const DrawList& list, const ViewMapping& mapping) {
    if (!keptPicture_) {
        return false;
    }
    const auto [width, height] = outputSize();
    const VisibleBatches screen(list, {windowVertices_.data(), windowVertices_.size()}, width, height);
    std::optional<std::vector<PixelArea>> added = keptPicture_->batches.areasAddedIn(screen);
    if (!added) {
        return false;
    }
    long long addedPixels = 0;
    for (PixelArea& area : *added) {
        area = screen.takingInResizedCopies(area);
        addedPixels += static_cast<long long>(area.width) * area.height;
    }
    // At 1280 × 720 (921600 pixels) added areas of 460800 pixels still go by the copy; one pixel
    // more and the whole frame is drawn.
    if (addedPixels * 2 > static_cast<long long>(width) * height) {
        return false; // drawing it all again is as cheap
    }
    SDL_Renderer* renderer = renderer_.get();
    SDL_Texture* picture = keptPicture_->texture.get();
    // Unblended and over the whole output, so the copy replaces everything and needs no clear
    // first. On failure draw clears and draws it all.
    if (SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE) != 0 ||
        SDL_RenderCopy(renderer, picture, nullptr, nullptr) != 0) {
        return false;
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    for (const PixelArea& area : *added) {
        const SDL_Rect clip{area.x, area.y, area.width, area.height};
        // The clip keeps a batch that reaches beyond this area from blending a second time over
        // pixels the copy already has right.
        SDL_RenderSetClipRect(renderer, &clip);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer, &clip);
        // A mirrored quad's corners change places as it is drawn: each area starts from the list's own.
        mapToWindow(list, mapping);
        for (const std::size_t b : screen.batchesMeeting(area)) {
            drawBatchAt(list, b);
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    return true;
}

SdlRenderBackend::TexturePtr SdlRenderBackend::takeTarget(int width, int height) {
    int spareWidth = 0;
    int spareHeight = 0;
    if (spareTarget_ && SDL_QueryTexture(spareTarget_.get(), nullptr, nullptr, &spareWidth, &spareHeight) == 0 &&
        spareWidth == width && spareHeight == height) {
        return std::move(spareTarget_);
    }
    return TexturePtr(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
}

std::pair<int, int> SdlRenderBackend::outputSize() const {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer_.get(), &width, &height) != 0) {
        return {0, 0};
    }
    return {width, height};
}

void SdlRenderBackend::drawBatch(const DrawBatch& batch, const int* indices, int blendMode) {
    const std::size_t count = batch.indexCount;
    // An index count that is no multiple of 6, or one group of 6 that is not a quad, sends the
    // whole batch down the triangle path. Where quads stays true, the four corners of each are
    // known to be in windowVertices_.
    bool quads = count % 6 == 0;
    for (std::size_t i = 0; quads && i < count; i += 6) {
        quads = isQuad(indices + i, windowVertices_.size());
    }
    // The layer reads the picture's own pixels: SDL's copy of them is made only for what SDL draws.
    if (drawThroughLayer(batch, indices, blendMode, quads)) {
        return;
    }
    SDL_Texture* texture = batch.texture->deviceTexture(renderer_);
    if (texture == nullptr) {
        return; // logged by the texture
    }
    // Blending an opaque picture untinted gives the picture: a plain copy is several times quicker.
    if (blendMode == SDL_BLENDMODE_BLEND && batch.texture->isOpaque() && allOpaqueWhite(indices, count)) {
        blendMode = SDL_BLENDMODE_NONE;
    }
    SDL_SetTextureBlendMode(texture, static_cast<SDL_BlendMode>(blendMode));
    if (!quads) {
        drawTriangles(texture, indices, count);
        return;
    }
    // Runs of quads alike, in order; SDL pairs the two triangles of each quad the same either way.
    SDL_Texture* flipped = nullptr;
    // Asked for at the first mirrored quad, so a batch without one makes no flipped copy. When
    // none can be made, such quads are drawn from the plain texture with their corners unswapped.
    bool flippedAsked = false;
    std::size_t runStart = 0;
    bool runFlipped = false;
    for (std::size_t i = 0; i < count; i += 6) {
        Vertex* corners = &windowVertices_[static_cast<std::size_t>(indices[i])];
        bool mirrored = runsRightToLeft(corners);
        if (mirrored && !flippedAsked) {
            flipped = batch.texture->mirroredDeviceTexture(renderer_);
            if (flipped != nullptr) {
                SDL_SetTextureBlendMode(flipped, static_cast<SDL_BlendMode>(blendMode));
            }
            flippedAsked = true;
        }
        mirrored = mirrored && flipped != nullptr;
        if (mirrored != runFlipped) {
            // Quads plain, plain, mirrored, plain are drawn as indices 0 to 11 from the picture,
            // 12 to 17 from the flipped copy and 18 to 23 from the picture. A batch that opens
            // with a mirrored quad flushes an empty run here, which drawTriangles skips.
            drawTriangles(runFlipped ? flipped : texture, indices + runStart, i - runStart);
            runStart = i;
            runFlipped = mirrored;
        }
        if (mirrored) {
            // Left and right change places: the quad runs left to right over the flipped picture.
            std::swap(corners[0].position, corners[1].position);
            std::swap(corners[2].position, corners[3].position);
        }
    }
    drawTriangles(runFlipped ? flipped : texture, indices + runStart, count - runStart);
}

bool SdlRenderBackend::drawThroughLayer(const DrawBatch& batch, const int* indices, int blendMode, bool quads) {
    if (!triangleLayer_ || blendMode != SDL_BLENDMODE_BLEND) {
        return false;
    }
    // A batch SDL would copy as rectangles only stays SDL's: its copies are quick.
    bool sdlBlendsTriangles = !quads;
    for (std::size_t i = 0; !sdlBlendsTriangles && i < batch.indexCount; i += 6) {
        // The layer takes a batch whole: one turned or many-coloured quad among plain rectangles
        // sends them all. Corners are read only when quads says they are in range.
        sdlBlendsTriangles = !copiesAsRectangle(&windowVertices_[static_cast<std::size_t>(indices[i])]);
    }
    return sdlBlendsTriangles && triangleLayer_->draw(windowVertices_.data(), windowVertices_.size(), indices,
                                                      batch.indexCount, *batch.texture);
}

bool SdlRenderBackend::allOpaqueWhite(const int* indices, std::size_t count) const {
    for (std::size_t i = 0; i < count; ++i) {
        if (!(windowVertices_[static_cast<std::size_t>(indices[i])].color == Color4B{255, 255, 255, 255})) {
            return false;
        }
    }
    return true;
}

bool SdlRenderBackend::fillAsRectangles(const int* indices, std::size_t count, int blendMode) {
    // ADD, MUL and MOD need what lies beneath even under an opaque colour; with alpha 255, BLEND
    // gives the same as NONE.
    if (count % 6 != 0 || (blendMode != SDL_BLENDMODE_NONE && blendMode != SDL_BLENDMODE_BLEND)) {
        return false;
    }
    // All quads are checked before the first is filled, so a false leaves the target untouched and
    // the caller can draw the batch as triangles.
    for (std::size_t i = 0; i < count; i += 6) {
        if (!isQuad(indices + i, windowVertices_.size())) {
            return false;
        }
        const Vertex* q = &windowVertices_[static_cast<std::size_t>(indices[i])];
        if (!liesAlongAxes(q[0], q[1], q[2], q[3]) || !hasOneColour(q) || q[0].color.a != 255) {
            return false;
        }
    }
    // SDL blends a solid quad pixel by pixel even when nothing shows through it; an opaque fill is a
    // row copy. The rectangle covers what SDL's own quad does: from its corner cut toward zero, as wide
    // and high as the quad cut down, at least a pixel, and nothing where the quad has no area.
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
    for (std::size_t i = 0; i < count; i += 6) {
        const Vertex* q = &windowVertices_[static_cast<std::size_t>(indices[i])];
        const float left = std::min(q[0].position.x, q[1].position.x);
        const float top = std::min(q[0].position.y, q[2].position.y);
        const float wide = std::fabs(q[1].position.x - q[0].position.x);
        const float high = std::fabs(q[2].position.y - q[0].position.y);
        // Written as a negated test so that a NaN size is skipped too.
        if (!(wide > 0 && high > 0)) {
            continue;
        }
        // A quad from x = 10.6 that is 20.7 wide fills 20 pixels from 10; one 0.4 wide fills a
        // single pixel.
        const SDL_Rect rect{static_cast<int>(left), static_cast<int>(top), std::max(static_cast<int>(wide), 1),
                            std::max(static_cast<int>(high), 1)};
        SDL_SetRenderDrawColor(renderer_.get(), q[0].color.r, q[0].color.g, q[0].color.b, 255);
        SDL_RenderFillRect(renderer_.get(), &rect);
    }
    return true;
}

void SdlRenderBackend::drawTriangles(SDL_Texture* texture, const int* indices, std::size_t count) {
    if (count == 0) {
        return;
    }
    SDL_RenderGeometry(renderer_.get(), texture, reinterpret_cast<const SDL_Vertex*>(windowVertices_.data()),
                       static_cast<int>(windowVertices_.size()), indices, static_cast<int>(count));
}

std::vector<uint8_t> SdlRenderBackend::renderOffscreen(const DrawList& list, const ViewMapping& mapping, int width,
                                                       int height) {
    SDL_Renderer* renderer = renderer_.get();
    keptPicture_.reset();
    // Asked for before a target is set, while the renderer's output is still the window.
    const auto [windowWidth, windowHeight] = outputSize();
    TexturePtr target = takeTarget(width, height);
    if (!target || SDL_SetRenderTarget(renderer, target.get()) != 0) {
        return renderInSoftware(list, mapping, width, height);
    }
    // A new target's contents are undefined, and a spare one still holds an older picture.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    mapToWindow(list, mapping);
    VisibleBatches drawn;
    const bool windowSized = width == windowWidth && height == windowHeight;
    if (windowSized) {
        // Recorded before the loop below, since drawing a mirrored quad swaps its corners in
        // windowVertices_ and the record would then differ from what the next draw maps.
        drawn = VisibleBatches(list, {windowVertices_.data(), windowVertices_.size()}, width, height);
    }
    for (std::size_t b = 0; b < list.batches().size(); ++b) {
        drawBatchAt(list, b);
    }
    std::vector<uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    // The pixels are read while the target is still set. The window becomes the target again
    // before the result is looked at, so a failed read does not leave later frames drawing into
    // the texture.
    const bool read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) == 0;
    SDL_SetRenderTarget(renderer, nullptr);
    if (!read) {
        log("SdlRenderBackend: the off-screen picture could not be read: %s", SDL_GetError());
        return {};
    }
    if (windowSized) {
        keptPicture_ = DrawnPicture{std::move(target), std::move(drawn)};
    }
    return pixels;
}

std::vector<uint8_t> SdlRenderBackend::renderInSoftware(const DrawList& list, const ViewMapping& mapping, int width,
                                                        int height) {
    std::vector<uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    const auto free = [](SDL_Surface* s) { SDL_FreeSurface(s); };
    // The surface uses the vector's memory, so the drawing lands in the returned picture without a
    // copy. The renderer is declared after it and so destroyed first, while its surface still
    // exists.
    std::unique_ptr<SDL_Surface, decltype(free)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32), free);
    std::shared_ptr<SDL_Renderer> renderer(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr,
                                           [](SDL_Renderer* r) {
                                               // A shared_ptr runs its deleter even for a null
                                               // pointer given together with one.
                                               if (r != nullptr) {
                                                   SDL_DestroyRenderer(r);
                                               }
                                           });
    if (!renderer) {
        log("SdlRenderBackend: no off-screen renderer: %s", SDL_GetError());
        return {};
    }
    SdlRenderBackend(renderer).draw(list, mapping);
    // SDL may still have commands queued; they have to reach the surface before its memory is
    // returned.
    SDL_RenderFlush(renderer.get());
    return pixels;
}

} // namespace engine
