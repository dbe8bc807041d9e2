// QuadLayer: draws a run of many small textured quads, one colour each, for SDL's software renderer,
// which blends every textured triangle of SDL_RenderGeometry through a surface of its own (about 8 us a
// triangle; a celebration's confetti is hundreds of them). The quads are rasterised here into a
// transparent streaming texture of the output's size, each over the ones before it, and the layer's
// touched rectangle is then blended onto the render target with one unscaled SDL_RenderCopy: the
// same result as blending the quads one after another (straight alpha, SDL's BLEND), and a clip
// rectangle set on the renderer cuts it exactly. Texels are sampled nearest at pixel centres, as SDL
// does. Only for a software renderer: elsewhere a locked streaming texture is a copy, not its pixels.
#pragma once

#include "engine/render/Vertex.h"

#include <cstddef>
#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture;

class QuadLayer {
public:
    // The renderer must outlive the layer.
    explicit QuadLayer(SDL_Renderer* renderer);

    // The quads whose corners (bottom-left, bottom-right, top-left, top-right, in window pixels) start
    // at vertices[indices[6 * i]], each of its first corner's colour, from the picture's RGBA pixels,
    // over what is on the render target. False, having drawn nothing, when the layer cannot be made or
    // a corner lies too far out to rasterise exactly: the caller then draws them another way.
    bool draw(const Vertex* vertices, const int* indices, std::size_t quadCount, const Texture& picture);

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

    // A cleared layer of the output's size; false when none can be made.
    bool fitToOutput();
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
