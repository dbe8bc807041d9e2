/*
 * Turns a draw list into GL calls, for the screen or an off-screen framebuffer. The drawing calls
 * get the device through prepare, bind their target and hand over to draw, which clears, cuts the
 * batches into runs, uploads vertices and rebuilt indices once, then draws run by run. indices_
 * and runs_ are scratch space, refilled for every list that has vertices. The context must be
 * current throughout, and after a loss contextLost has to come before the next draw, or the old
 * device would still be used.
 */
#include "engine/render/GlRenderBackend.h"

#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlDevice.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/render/ViewMapping.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>

namespace engine {

namespace {
// 65535, the largest distance from a run's lowest vertex to its highest that a 16-bit index can
// express.
constexpr std::size_t kLargestRunSpan = std::numeric_limits<uint16_t>::max();

// With a buffer bound, GL reads its pointer arguments as byte offsets into that buffer, hence the
// cast.
const void* bufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); } // NOLINT
} // namespace

GlRenderBackend::GlRenderBackend(std::function<void()> present) : present_(std::move(present)) {}

// The device deletes its objects, so the context must still be current here (or lost and forgotten).
GlRenderBackend::~GlRenderBackend() = default;

// A negative size becomes 0, and while either side is 0 render neither draws nor presents.
void GlRenderBackend::setSurfaceSize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
}

void GlRenderBackend::contextLost() {
    if (device_) {
        // Abandon comes before the reset: releasing the device otherwise deletes its GL objects,
        // whose context is gone.
        device_->abandon();
    }
    device_.reset();
    // A new context gets its own attempt, even if the last one could not give a device.
    deviceFailed_ = false;
}

// A failure is remembered, so later frames return at once instead of trying and logging again
// until contextLost clears it.
bool GlRenderBackend::prepare() {
    if (device_) {
        return true;
    }
    if (deviceFailed_) {
        return false;
    }
    device_ = GlDevice::create();
    if (!device_) {
        deviceFailed_ = true;
        log("GlRenderBackend: no GL device on this context; frames show nothing");
        return false;
    }
    return true;
}

bool GlRenderBackend::prepareOffscreen(int width, int height) {
    // Drivers that compile on first use (Mesa's llvmpipe takes 5 ms at a first draw) do it here.
    const Color4B clear{0, 0, 0, 0};
    const Vertex pixel[4] = {
        {{0, 0}, clear, {0, 1}}, {{1, 0}, clear, {1, 1}}, {{0, 1}, clear, {0, 0}}, {{1, 1}, clear, {1, 0}}};
    DrawList firstDraw;
    // The null texture makes draw use the device's white one, so no picture has to be loaded for
    // this.
    firstDraw.addQuad(nullptr, BlendFunc::alpha(), pixel);
    const Size size{static_cast<float>(width), static_cast<float>(height)};
    return drawOffscreen(firstDraw, ViewMapping::exactFit(size, size), width, height);
}

void GlRenderBackend::render(const DrawList& list, const ViewMapping& mapping) {
    if (width_ == 0 || height_ == 0 || !prepare()) {
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    draw(list, mapping, width_, height_);
    checkErrors();
    if (present_) {
        present_();
    }
    uploadOnePictureAhead();
}

void GlRenderBackend::uploadOnePictureAhead() {
    // One picture a frame bounds the added cost; glTexture is called for its upload, so its result
    // is dropped.
    const auto awaits = [this](const Texture& picture) { return picture.awaitsGlUpload(device_); };
    if (const Texture* picture = TextureCache::getInstance().findTexture(awaits)) {
        (void)picture->glTexture(device_);
    }
}

bool GlRenderBackend::drawIntoOffscreen(const DrawList& list, const ViewMapping& mapping, int width, int height) {
    // The order matters: prepare must have made device_ before bindOffscreen is called through it.
    if (width <= 0 || height <= 0 || !prepare() || !device_->bindOffscreen(width, height)) {
        return false;
    }
    draw(list, mapping, width, height);
    return true;
}

bool GlRenderBackend::drawOffscreen(const DrawList& list, const ViewMapping& mapping, int width, int height) {
    if (!drawIntoOffscreen(list, mapping, width, height)) {
        return false;
    }
    // Waits for the drawing itself to end, where a flush would only hand the commands over.
    glFinish();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    checkErrors();
    return true;
}

std::vector<uint8_t> GlRenderBackend::renderOffscreen(const DrawList& list, const ViewMapping& mapping, int width,
                                                      int height) {
    if (!drawIntoOffscreen(list, mapping, width, height)) {
        return {};
    }
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<uint8_t> pixels(rowBytes * static_cast<std::size_t>(height));
    // Rows must be packed without padding to fit the vector. An alignment of 8 left by other code
    // would stretch a 3-pixel row from 12 bytes to 16 and write past the end.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL's rows start at the bottom; ours at the top.
    std::vector<uint8_t> row(rowBytes);
    // Swaps rows from the outside in: of 5 rows, 0 and 4 then 1 and 3 change places and row 2
    // stays. A single row needs no swap, and height is at least 1 here, so the subtraction cannot
    // wrap.
    for (std::size_t top = 0, bottom = static_cast<std::size_t>(height) - 1; top < bottom; ++top, --bottom) {
        std::memcpy(row.data(), &pixels[top * rowBytes], rowBytes);
        std::memcpy(&pixels[top * rowBytes], &pixels[bottom * rowBytes], rowBytes);
        std::memcpy(&pixels[bottom * rowBytes], row.data(), rowBytes);
    }
    checkErrors();
    return pixels;
}

void GlRenderBackend::draw(const DrawList& list, const ViewMapping& mapping, int width, int height) {
    device_->beginFrame();
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // A scissor left on by the host would limit the clear below as well as the drawing.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const ArrayView<Vertex> vertices = list.vertices();
    // Checked after the clear, so an empty list still gives a black picture.
    if (vertices.empty()) {
        return;
    }
    splitIntoRuns(list);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(uint16_t)),
                 indices_.data(), GL_STREAM_DRAW);
    // Design points to clip space: the exact-fit scale to pixels, then pixels to -1..1, y up as GL's.
    glUniform2f(device_->scaleUniform(), 2 * mapping.scaleX / static_cast<float>(width),
                2 * mapping.scaleY / static_cast<float>(height));
    for (int attribute : {device_->positionAttribute(), device_->colorAttribute(), device_->texCoordAttribute()}) {
        glEnableVertexAttribArray(static_cast<GLuint>(attribute));
    }
    glEnable(GL_BLEND);
    // A value no run has as its base, so the first run drawn sets the vertex pointers.
    std::size_t boundBase = std::numeric_limits<std::size_t>::max();
    for (const Run& run : runs_) {
        const DrawBatch& batch = list.batches()[run.batch];
        const unsigned texture = batch.texture != nullptr ? batch.texture->glTexture(device_) : device_->whiteTexture();
        // Drawing with texture 0 would sample opaque black, so the run is left out and the others
        // still draw.
        if (texture == 0) {
            continue; // logged by the texture
        }
        glBindTexture(GL_TEXTURE_2D, texture);
        // Colour blends as the pair says; alpha composes over, so an opaque target stays opaque and a
        // destination-alpha factor reads 1 as it does on the screen.
        glBlendFuncSeparate(batch.blend.src, batch.blend.dst, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Neighbouring runs often share a base, as batches with the same lowest vertex do; the
        // pointers move only when it changes.
        if (run.baseVertex != boundBase) {
            bindVertices(run.baseVertex);
            boundBase = run.baseVertex;
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_SHORT,
                       bufferOffset(run.firstIndex * sizeof(uint16_t)));
    }
}

// Each batch becomes runs of whole triangles whose vertices lie within 65536 of the run's lowest, so
// 16-bit indices (all that ES 2 promises) reach them from that base. Triangles naming a vertex
// outside the list are dropped rather than read out of bounds.
void GlRenderBackend::splitIntoRuns(const DrawList& list) {
    indices_.clear();
    runs_.clear();
    const ArrayView<int> indices = list.indices();
    const auto vertexCount = static_cast<long long>(list.vertices().size());
    const auto valid = [vertexCount](int index) { return index >= 0 && index < vertexCount; };
    for (std::size_t b = 0; b < list.batches().size(); ++b) {
        const DrawBatch& batch = list.batches()[b];
        const std::size_t end = batch.firstIndex + batch.indexCount;
        std::size_t i = batch.firstIndex;
        // One or two indices left over at a batch's end make no triangle and are ignored: 8
        // indices give two triangles.
        while (i + 3 <= end) {
            auto low = std::numeric_limits<std::size_t>::max();
            std::size_t high = 0;
            const std::size_t runStart = indices_.size();
            std::size_t j = i;
            for (; j + 3 <= end; j += 3) {
                const int* t = &indices[j];
                // An invalid triangle does not end the run; j steps over it and the copying pass
                // below leaves it out again.
                if (!valid(t[0]) || !valid(t[1]) || !valid(t[2])) {
                    continue;
                }
                const auto triangleLow = static_cast<std::size_t>(std::min({t[0], t[1], t[2]}));
                const auto triangleHigh = static_cast<std::size_t>(std::max({t[0], t[1], t[2]}));
                const std::size_t newLow = std::min(low, triangleLow);
                const std::size_t newHigh = std::max(high, triangleHigh);
                // Tested before low and high are updated, so the run keeps bounds that fit. After
                // vertices 0, 1, 2, a triangle 70000, 70001, 70002 would span 70002, so it stays
                // at j and opens the next run.
                if (newHigh - newLow > kLargestRunSpan) {
                    break;
                }
                low = newLow;
                high = newHigh;
            }
            if (j == i) {
                i += 3; // one triangle wider than a run can reach: dropped
                continue;
            }
            // A second pass, because a later triangle may still lower the base and the indices can
            // be rebased only once low is final. The triangle 70000, 70001, 70002 alone is stored
            // as 0, 1, 2 with base 70000.
            for (std::size_t k = i; k < j; k += 3) {
                const int* t = &indices[k];
                if (valid(t[0]) && valid(t[1]) && valid(t[2])) {
                    for (int corner = 0; corner < 3; ++corner) {
                        indices_.push_back(static_cast<uint16_t>(static_cast<std::size_t>(t[corner]) - low));
                    }
                }
            }
            // A stretch of nothing but invalid triangles adds no indices, and low was never set
            // for it, so it must not become a run.
            if (indices_.size() > runStart) {
                runs_.push_back(Run{b, low, runStart, indices_.size() - runStart});
            }
            i = j;
        }
    }
}

// ES 2 has no draw call that takes a base vertex, so the attribute pointers are moved instead:
// index 0 then reads vertex baseVertex. The vertex buffer must be bound, since GL ties it to each
// pointer here.
void GlRenderBackend::bindVertices(std::size_t baseVertex) const {
    const std::size_t base = baseVertex * sizeof(Vertex);
    constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glVertexAttribPointer(static_cast<GLuint>(device_->positionAttribute()), 2, GL_FLOAT, GL_FALSE, stride,
                          bufferOffset(base + offsetof(Vertex, position)));
    // Normalised, so a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(static_cast<GLuint>(device_->colorAttribute()), 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          bufferOffset(base + offsetof(Vertex, color)));
    glVertexAttribPointer(static_cast<GLuint>(device_->texCoordAttribute()), 2, GL_FLOAT, GL_FALSE, stride,
                          bufferOffset(base + offsetof(Vertex, texCoord)));
}

void GlRenderBackend::checkErrors() const {
#ifndef NDEBUG
    // GL can hold several error flags and returns one a call, so they are read until none is left.
    // Release builds skip this, as asking can stall the driver.
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
        log("GlRenderBackend: GL error 0x%x this frame", error);
    }
#endif
}

} // namespace engine
