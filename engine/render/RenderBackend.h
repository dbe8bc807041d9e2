// RenderBackend: where a frame's draw list goes. The director hands it one list per frame; the SDL
// backend rasterises it, benchmarks and tests may count or drop it.
#pragma once

#include "engine/render/ViewMapping.h"

namespace engine {

class DrawList;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Draws the list (design points) into the window through the mapping, then shows it.
    virtual void render(const DrawList& list, const ViewMapping& mapping) = 0;
};

} // namespace engine
