// GlDevice: the GL ES 2 objects of one live context: the one shader, the vertex and index buffers
// streamed each frame, a white texture that untextured triangles sample, off-screen framebuffers,
// and the textures uploaded from decoded pixels. Every call needs its context current on the calling
// thread. When the context dies with the app in the background, abandon() makes the destructor forget
// the objects without calling GL: a dead context's names mean nothing and its driver freed them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class GlDevice {
public:
    // Null (logged) when the shader cannot be built.
    [[nodiscard]] static std::shared_ptr<GlDevice> create();
    ~GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    // A texture of straight-alpha RGBA pixels, top row first; 0 (logged) when it cannot be made.
    [[nodiscard]] unsigned uploadTexture(int width, int height, const uint8_t* rgba);
    // Textures may go between frames, when no context need be current: deleted at the next frame.
    void releaseTexture(unsigned name);
    // Start of a frame: deletes what was released, and makes the shader and buffers current.
    void beginFrame();
    // Binds a framebuffer of width × height pixels (made or resized on demand); false (logged) if incomplete.
    // The first size asked for keeps a framebuffer of its own (headless, the screen's, drawn every
    // frame); other sizes (a screenshot) share a second one, so that neither is made anew each time.
    [[nodiscard]] bool bindOffscreen(int width, int height);
    void abandon() { abandoned_ = true; }

    [[nodiscard]] unsigned whiteTexture() const { return white_; }
    [[nodiscard]] int positionAttribute() const { return position_; }
    [[nodiscard]] int colorAttribute() const { return color_; }
    [[nodiscard]] int texCoordAttribute() const { return texCoord_; }
    [[nodiscard]] int scaleUniform() const { return scale_; }
    // Textures uploaded and not yet deleted; for tests of the lost context.
    [[nodiscard]] std::size_t liveTextureCount() const { return liveTextures_; }

private:
    GlDevice() = default;
    bool build();

    unsigned program_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    unsigned white_ = 0;
    // A framebuffer drawing into a texture of its size.
    struct OffscreenTarget {
        unsigned framebuffer = 0;
        unsigned texture = 0;
        int width = 0;
        int height = 0;
    };
    [[nodiscard]] static bool bindTarget(OffscreenTarget& target, int width, int height);
    static void deleteTarget(const OffscreenTarget& target);

    OffscreenTarget firstTarget_;
    OffscreenTarget otherTarget_;
    int position_ = -1;
    int color_ = -1;
    int texCoord_ = -1;
    int scale_ = -1;
    std::vector<unsigned> released_;
    std::size_t liveTextures_ = 0;
    bool abandoned_ = false;
};

} // namespace engine
