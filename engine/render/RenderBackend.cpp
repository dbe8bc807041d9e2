/*
 * Gives a backend with no off-screen drawing of its own a picture rasterised by SDL's software
 * renderer instead.
 */
#include "engine/render/RenderBackend.h"

#include "engine/render/SdlRenderBackend.h"

namespace engine {

std::vector<uint8_t> RenderBackend::renderOffscreen(const DrawList& list, const ViewMapping& mapping, int width,
                                                    int height) {
    return SdlRenderBackend::renderInSoftware(list, mapping, width, height);
}

} // namespace engine
