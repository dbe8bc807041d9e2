#include "engine/render/MirroredTextures.h"

#include "engine/base/Log.h"

#include <SDL.h>

#include <cstring>
#include <vector>

namespace engine {

namespace {
std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> flippedSurface(const Texture& picture,
                                                                    std::vector<uint8_t>& rows) {
    const int width = picture.getPixelsWide();
    const int height = picture.getPixelsHigh();
    const uint8_t* source = picture.getPixels();
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    rows.resize(rowBytes * static_cast<std::size_t>(height));
    for (std::size_t row = 0; row < rows.size(); row += rowBytes) {
        for (std::size_t x = 0; x < rowBytes; x += 4) {
            std::memcpy(&rows[row + rowBytes - 4 - x], source + row + x, 4);
        }
    }
    // The same pixel format as the picture's own device texture, so SDL picks the same texture format.
    return {SDL_CreateRGBSurfaceWithFormatFrom(rows.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}
} // namespace

void MirroredTextures::TextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

MirroredTextures::MirroredTextures(std::shared_ptr<SDL_Renderer> renderer) : renderer_(std::move(renderer)) {}

// The textures go before the renderer that made them.
MirroredTextures::~MirroredTextures() = default;

SDL_Texture* MirroredTextures::flipped(const Texture& picture, int blendMode) {
    const bool known = entries_.count(&picture) != 0;
    Entry& entry = entries_[&picture];
    entry.used = true;
    if (!known) {
        entry.picture =
            const_cast<Texture*>(&picture); // NOLINT(cppcoreguidelines-pro-type-const-cast): only kept alive
        std::vector<uint8_t> rows;
        const auto surface = flippedSurface(picture, rows);
        entry.flipped.reset(surface ? SDL_CreateTextureFromSurface(renderer_.get(), surface.get()) : nullptr);
        if (!entry.flipped) {
            // Kept empty while the picture is drawn, so this is said once.
            log("MirroredTextures: no flipped texture for '%s': %s", picture.getPath().c_str(), SDL_GetError());
            return nullptr;
        }
        // Filtered as the picture's own texture is.
        SDL_SetTextureScaleMode(entry.flipped.get(), SDL_ScaleModeLinear);
    }
    if (entry.flipped) {
        SDL_SetTextureBlendMode(entry.flipped.get(), static_cast<SDL_BlendMode>(blendMode));
    }
    return entry.flipped.get();
}

void MirroredTextures::endFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.used) {
            it->second.used = false;
            ++it;
        } else {
            it = entries_.erase(it);
        }
    }
}

} // namespace engine
