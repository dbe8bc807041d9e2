// SdlRenderBackend: rasterises draw lists with SDL_RenderGeometry, one call per batch, into an
// SDL_Renderer shared with its owner (a window's, or a software renderer on a surface). Blend
// functions map to the nearest standard SDL blend mode, since the software renderer has only those.
// A sprite drawn mirrored left to right (a negative x scale, unrotated) is drawn from a flipped copy
// of its picture, which SDL copies plainly where it would otherwise flip it on every frame.
// An off-screen picture of the window's size is kept until the next screen draw. When that draw's
// list is the picture's with a few batches added (a screenshot of this frame that hid some buttons),
// the screen is a copy of the picture with only the added batches' areas drawn again, so the frame
// does not draw the scene twice. Its target texture is then kept for the next picture of that size.
// With SDL's software renderer, a batch blended as BLEND with triangles SDL cannot copy as rectangles
// (a skeleton's turned parts, a celebration's particles) is drawn through a TriangleLayer, since SDL
// blends each textured triangle slowly; the layer reads the picture's own pixels, so SDL's copy of a
// picture is made only once SDL draws it. Opaque pictures drawn untinted are copied without blending,
// opaque solid rectangles filled, and after each presented frame one decoded opaque picture of the
// texture cache (a coming scene's background) is uploaded ahead of its first draw.
#pragma once

#include "engine/render/BlendFunc.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Vertex.h"
#include "engine/render/VisibleBatches.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct DrawBatch;

// The SDL_BlendMode value for a blend function.
[[nodiscard]] int sdlBlendModeFor(BlendFunc blend);

class TriangleLayer;

class SdlRenderBackend : public RenderBackend {
public:
    explicit SdlRenderBackend(std::shared_ptr<SDL_Renderer> renderer);
    ~SdlRenderBackend() override;

    // Draws as draw does, then presents.
    void render(const DrawList& list, const ViewMapping& mapping) override;
    // Into a target texture of this renderer, so the pictures it already holds are drawn as they are,
    // not uploaded to another renderer and again to this one on the next frame. Through
    // renderInSoftware where the renderer has no target textures.
    [[nodiscard]] std::vector<uint8_t> renderOffscreen(const DrawList& list, const ViewMapping& mapping, int width,
                                                       int height) override;
    // Clears to black and draws without presenting (for reading pixels back); or starts from the kept
    // off-screen picture (see above).
    void draw(const DrawList& list, const ViewMapping& mapping);
    // The list drawn by SDL's software renderer of its own straight into the returned picture: RGBA, top
    // row first; empty (logged) when no surface can be made.
    [[nodiscard]] static std::vector<uint8_t> renderInSoftware(const DrawList& list, const ViewMapping& mapping,
                                                               int width, int height);

private:
    struct DestroyTexture {
        void operator()(SDL_Texture* texture) const;
    };
    using TexturePtr = std::unique_ptr<SDL_Texture, DestroyTexture>;
    // An off-screen picture with what was drawn into it.
    struct DrawnPicture {
        TexturePtr texture;
        VisibleBatches batches;
    };

    // Uploads one opaque picture (a scene's background, the largest copies SDL makes) of the texture cache
    // that is decoded and not yet on this renderer, after a presented frame: the frame that first draws
    // it does not pay for its pages then.
    void uploadOneBackgroundAhead();
    // The list's vertices into windowVertices_.
    void mapToWindow(const DrawList& list, const ViewMapping& mapping);
    // The mapped list's batch at `index`, over what is there.
    void drawBatchAt(const DrawList& list, std::size_t index);
    // Draws the mapped list as a copy of the kept picture with the areas where they differ drawn again, when
    // that is cheaper and the picture is of this window; false, having drawn nothing, otherwise.
    bool drawFromKeptPicture(const DrawList& list, const ViewMapping& mapping);
    // A target texture of this size: the spare one when it fits, else a new one (null when none can be made).
    [[nodiscard]] TexturePtr takeTarget(int width, int height);
    // The renderer's output size now (the window's, with no target set).
    [[nodiscard]] std::pair<int, int> outputSize() const;
    // One batch of a picture: through the layer, or runs of its quads, each from the picture's device
    // texture or from its flipped copy.
    void drawBatch(const DrawBatch& batch, const int* indices, int blendMode);
    // The batch through the layer, where that pays; false, having drawn nothing, otherwise. `quads`:
    // whether its indices are all quads.
    bool drawThroughLayer(const DrawBatch& batch, const int* indices, int blendMode, bool quads);
    // Whether every corner the indices name is opaque white.
    [[nodiscard]] bool allOpaqueWhite(const int* indices, std::size_t count) const;
    // Opaque solid quads along the axes, one colour each, unblended or blended, as filled rectangles;
    // false, having drawn nothing, when the indices are anything else.
    bool fillAsRectangles(const int* indices, std::size_t count, int blendMode);
    void drawTriangles(SDL_Texture* texture, const int* indices, std::size_t count);

    std::shared_ptr<SDL_Renderer> renderer_;
    std::unique_ptr<TriangleLayer> triangleLayer_; // with SDL's software renderer only
    std::vector<Vertex> windowVertices_; // the list's vertices in window pixels
    std::optional<DrawnPicture> keptPicture_; // until the next screen draw
    TexturePtr spareTarget_; // the kept picture's, for the next one: its memory is already paged in
};

} // namespace engine
