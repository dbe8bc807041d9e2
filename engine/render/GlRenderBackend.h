// GlRenderBackend: draws draw lists with GL ES 2 (or a compatible desktop GL) into the current
// context: one vertex and one index buffer streamed per frame, one draw call per batch (and per
// 65536-vertex run, since ES 2 indices are 16-bit), every blend pair as written, the exact-fit view
// as viewport and projection. Textures upload from the pixels each Texture keeps, so after a lost
// context (contextLost) the next frame makes every GL object again. It never creates or swaps a
// context: the host or platform owns that and keeps it current on the drawing thread.
#pragma once

#include "engine/render/RenderBackend.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class GlDevice;

class GlRenderBackend : public RenderBackend {
public:
    // `present` shows a drawn frame (a swap); empty where the host shows it.
    explicit GlRenderBackend(std::function<void()> present = {});
    ~GlRenderBackend() override;
    GlRenderBackend(const GlRenderBackend&) = delete;
    GlRenderBackend& operator=(const GlRenderBackend&) = delete;

    // The default framebuffer's size in pixels.
    void setSurfaceSize(int width, int height);
    // Clears to black, draws into the default framebuffer, presents.
    void render(const DrawList& list, const ViewMapping& mapping) override;
    // Through an off-screen framebuffer, read back the right way up.
    // Into an off-screen framebuffer, waiting until it is drawn (as a swap waits on a driver that draws
    // on the CPU), without reading it back: a frame shown, where there is no screen. False when it cannot.
    bool drawOffscreen(const DrawList& list, const ViewMapping& mapping, int width, int height);
    [[nodiscard]] std::vector<uint8_t> renderOffscreen(const DrawList& list, const ViewMapping& mapping, int width,
                                                       int height) override;
    // Makes the GL objects on the current context now (frames do it when needed); false (logged) when
    // they cannot be made there.
    [[nodiscard]] bool prepare();
    // Makes the off-screen framebuffer of width × height now and draws one clear pixel in it as frames
    // draw, so that the driver has the framebuffer and the shader built for it before the first frame
    // there (as a window's surface is ready before its first frame); false (logged) when it cannot.
    bool prepareOffscreen(int width, int height);
    // The context went away: forget every GL object without a GL call; the next frame makes them anew.
    void contextLost();
    // Null until the first frame on a context has made the device (or when it cannot be made).
    [[nodiscard]] const GlDevice* device() const { return device_.get(); }

private:
    struct Run {
        std::size_t batch;
        std::size_t baseVertex;
        std::size_t firstIndex;
        std::size_t indexCount;
    };

    void draw(const DrawList& list, const ViewMapping& mapping, int width, int height);
    // Uploads one picture of the texture cache that is decoded and not yet on the device, after a
    // presented frame: a coming scene's pictures then cost the frame that first draws them nothing.
    void uploadOnePictureAhead();
    // The off-screen framebuffer of that size bound and drawn into (left bound); false when it cannot be.
    bool drawIntoOffscreen(const DrawList& list, const ViewMapping& mapping, int width, int height);
    void splitIntoRuns(const DrawList& list);
    void bindVertices(std::size_t baseVertex) const;
    void checkErrors() const;

    std::shared_ptr<GlDevice> device_;
    std::function<void()> present_;
    int width_ = 0;
    int height_ = 0;
    bool deviceFailed_ = false; // logged once per context
    std::vector<uint16_t> indices_;
    std::vector<Run> runs_;
};

} // namespace engine
