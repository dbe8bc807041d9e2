// SdlRenderBackend: rasterises draw lists with SDL_RenderGeometry, one call per batch, into an
// SDL_Renderer it does not own (a window's or a software renderer on a surface). Blend functions map
// to the nearest standard SDL blend mode, since the software renderer supports only those.
#pragma once

#include "engine/render/BlendFunc.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Vertex.h"

#include <vector>

struct SDL_Renderer;

namespace engine {

// The SDL_BlendMode value for a blend function.
[[nodiscard]] int sdlBlendModeFor(BlendFunc blend);

class SdlRenderBackend : public RenderBackend {
public:
    // `renderer` must outlive this backend.
    explicit SdlRenderBackend(SDL_Renderer* renderer);

    void render(const DrawList& list, const ViewMapping& mapping) override;
    // Draws without presenting (for reading pixels back).
    void draw(const DrawList& list, const ViewMapping& mapping);

private:
    SDL_Renderer* renderer_; // not owning
    std::vector<Vertex> windowVertices_;
};

} // namespace engine
