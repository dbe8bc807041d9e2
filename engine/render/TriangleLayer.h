// TriangleLayer: draws a batch of textured triangles, one colour each, for SDL's software renderer,
// which blends every textured triangle of SDL_RenderGeometry through a surface of its own (about 8 us a
// triangle, and a division per pixel: a pet's skeleton or a celebration's confetti is hundreds of
// them). The triangles are rasterised here into a transparent streaming texture of the render
// target's size, each over the ones before it, and the layer's touched rectangle is then blended onto
// the target with one unscaled SDL_RenderCopy: the same result as blending the triangles one after
// another (straight alpha, SDL's BLEND), and a clip rectangle set on the renderer cuts it exactly.
// Corners sit on whole pixels and texels are sampled nearest at pixel centres, as SDL's triangles do.
// Only for a software renderer: elsewhere a locked streaming texture is a copy, not its pixels.
#pragma once

#include "engine/render/Vertex.h"

#include <cstddef>
#include <memory>
#include <optional>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture;

class TriangleLayer {
public:
    // The renderer must outlive the layer.
    explicit TriangleLayer(SDL_Renderer* renderer);

    // The triangles of `indices` (three a triangle, into `vertices`, whose positions are in window
    // pixels), from the picture's RGBA pixels, each tinted by its corners' one colour, over what is on
    // the render target. False, having drawn nothing, when the layer cannot be made, an index is out
    // of range, a triangle's corners differ in colour or one lies too far out to rasterise exactly:
    // the caller then draws them another way.
    bool draw(const Vertex* vertices, std::size_t vertexCount, const int* indices, std::size_t indexCount,
              const Texture& picture);
    // Makes the layer for the render target now, where a frame has time, so that the first draw that
    // needs it does not pay for its pages.
    void prepare() { (void)fitToTarget(); }

private:
    struct DestroyTexture {
        void operator()(SDL_Texture* texture) const;
    };
    // A rectangle of layer pixels, right and bottom exclusive.
    struct Bounds {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        [[nodiscard]] bool empty() const { return right <= left || bottom <= top; }
    };
    // A locked layer's pixels.
    struct Pixels {
        unsigned char* rows;
        int pitch;
    };

    [[nodiscard]] static bool drawable(const Vertex* vertices, std::size_t vertexCount, const int* indices,
                                       std::size_t indexCount);
    // A cleared layer at least of the render target's size, and the target's bounds in it; none when
    // none can be made.
    [[nodiscard]] std::optional<Bounds> fitToTarget();
    // Rasterised only inside `limit`.
    void drawTriangle(const Pixels& layer, const Bounds& limit, const Vertex& a, const Vertex& b, const Vertex& c,
                      const Texture& picture, const unsigned char* texels);
    static void clear(const Pixels& layer, const Bounds& area);

    SDL_Renderer* renderer_;
    std::unique_ptr<SDL_Texture, DestroyTexture> layer_;
    int width_ = 0;
    int height_ = 0;
    Bounds touched_; // what the last draw wrote, cleared at the next one
};

} // namespace engine
