// RenderBackend: where a frame's draw list goes. The director hands it one list per frame; the SDL
// and GL backends rasterise it, benchmarks and tests may count or drop it. Off-screen pictures
// (RenderTexture, screenshots) go through the same backend, so they look as the screen does.
#pragma once

#include "engine/render/ViewMapping.h"

#include <cstdint>
#include <vector>

namespace engine {

class DrawList;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Draws the list (design points) into the window through the mapping, then shows it.
    virtual void render(const DrawList& list, const ViewMapping& mapping) = 0;
    // Draws the list over opaque black into a picture of width × height pixels: RGBA, top row first.
    // Empty (logged) on failure. This default rasterises with SDL's software renderer.
    [[nodiscard]] virtual std::vector<uint8_t> renderOffscreen(const DrawList& list, const ViewMapping& mapping,
                                                               int width, int height);
};

} // namespace engine
