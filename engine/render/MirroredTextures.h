// MirroredTextures: SDL device textures of pictures flipped left to right, for the SDL backend.
// SDL's software renderer draws a rectangle whose picture runs right to left by scaling it into a
// scratch surface, flipping that into another and blending the result: about ten times what a plain
// copy of the flipped picture costs, for the same pixels. Each picture asked for in a frame keeps its
// flipped texture (and a reference to the picture, so its address cannot be taken by another); one
// not asked for during a whole frame is dropped at that frame's end.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"

#include <memory>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class MirroredTextures {
public:
    explicit MirroredTextures(std::shared_ptr<SDL_Renderer> renderer);
    ~MirroredTextures();
    MirroredTextures(const MirroredTextures&) = delete;
    MirroredTextures& operator=(const MirroredTextures&) = delete;

    // The flipped texture, made on first call, in the blend mode given; null (logged once) when it cannot be made.
    [[nodiscard]] SDL_Texture* flipped(const Texture& picture, int blendMode);
    // Drops what was not asked for since the last call.
    void endFrame();

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const;
    };
    struct Entry {
        RefPtr<Texture> picture;
        std::unique_ptr<SDL_Texture, TextureDeleter> flipped;
        bool used = false;
    };

    std::shared_ptr<SDL_Renderer> renderer_;
    std::unordered_map<const Texture*, Entry> entries_;
};

} // namespace engine
