// SdlRenderBackend: rasterises draw lists with SDL_RenderGeometry, one call per batch, into an
// SDL_Renderer shared with its owner (a window's, or a software renderer on a surface). Blend
// functions map to the nearest standard SDL blend mode, since the software renderer has only those.
// A sprite drawn mirrored left to right (a negative x scale, unrotated) is drawn from a flipped copy
// of its picture, which SDL copies plainly where it would otherwise flip it on every frame.
#pragma once

#include "engine/render/BlendFunc.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Vertex.h"

#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct DrawBatch;

// The SDL_BlendMode value for a blend function.
[[nodiscard]] int sdlBlendModeFor(BlendFunc blend);

class SdlRenderBackend : public RenderBackend {
public:
    explicit SdlRenderBackend(std::shared_ptr<SDL_Renderer> renderer);

    // Clears to black, draws, presents.
    void render(const DrawList& list, const ViewMapping& mapping) override;
    // Into a target texture of this renderer, so the pictures it already holds are drawn as they are,
    // not uploaded to another renderer and again to this one on the next frame. Through
    // renderInSoftware where the renderer has no target textures.
    [[nodiscard]] std::vector<uint8_t> renderOffscreen(const DrawList& list, const ViewMapping& mapping, int width,
                                                       int height) override;
    // Clears to black and draws without presenting (for reading pixels back).
    void draw(const DrawList& list, const ViewMapping& mapping);
    // The list drawn by SDL's software renderer of its own straight into the returned picture: RGBA, top
    // row first; empty (logged) when no surface can be made.
    [[nodiscard]] static std::vector<uint8_t> renderInSoftware(const DrawList& list, const ViewMapping& mapping,
                                                               int width, int height);

private:
    // One batch: runs of its quads, each from the picture or from its flipped copy.
    void drawBatch(const DrawBatch& batch, const int* indices, SDL_Texture* texture, int blendMode);
    void drawTriangles(SDL_Texture* texture, const int* indices, std::size_t count);

    std::shared_ptr<SDL_Renderer> renderer_;
    std::vector<Vertex> windowVertices_; // the list's vertices in window pixels
};

} // namespace engine
