#include "engine/render/SdlRenderBackend.h"

#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

#include <SDL.h>

#include <array>
#include <cstddef>

namespace engine {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex), "Vertex must match SDL_Vertex");
static_assert(offsetof(Vertex, position) == offsetof(SDL_Vertex, position), "Vertex must match SDL_Vertex");
static_assert(offsetof(Vertex, color) == offsetof(SDL_Vertex, color), "Vertex must match SDL_Vertex");
static_assert(offsetof(Vertex, texCoord) == offsetof(SDL_Vertex, tex_coord), "Vertex must match SDL_Vertex");

namespace {
struct BlendRule {
    uint32_t src;
    uint32_t dst;
    SDL_BlendMode mode;
};

// Exact matches first; anything else takes the nearest by its destination factor.
constexpr std::array<BlendRule, 8> kBlendRules{{
    {BlendFunc::SRC_ALPHA, BlendFunc::ONE_MINUS_SRC_ALPHA, SDL_BLENDMODE_BLEND},
    {BlendFunc::ONE, BlendFunc::ONE_MINUS_SRC_ALPHA, SDL_BLENDMODE_BLEND},
    {BlendFunc::SRC_ALPHA, BlendFunc::ONE, SDL_BLENDMODE_ADD},
    {BlendFunc::ONE, BlendFunc::ONE, SDL_BLENDMODE_ADD},
    {BlendFunc::DST_COLOR, BlendFunc::ONE_MINUS_SRC_ALPHA, SDL_BLENDMODE_MUL},
    {BlendFunc::DST_COLOR, BlendFunc::ZERO, SDL_BLENDMODE_MOD},
    {BlendFunc::ZERO, BlendFunc::SRC_COLOR, SDL_BLENDMODE_MOD},
    {BlendFunc::ONE, BlendFunc::ZERO, SDL_BLENDMODE_NONE},
}};
} // namespace

int sdlBlendModeFor(BlendFunc blend) {
    // The screen is opaque, so destination alpha is 1: a 770/772 file glows additively as on GL.
    const auto onOpaqueScreen = [](uint32_t factor) {
        return factor == BlendFunc::DST_ALPHA             ? BlendFunc::ONE
               : factor == BlendFunc::ONE_MINUS_DST_ALPHA ? BlendFunc::ZERO
                                                          : factor;
    };
    blend = {onOpaqueScreen(blend.src), onOpaqueScreen(blend.dst)};
    for (const BlendRule& rule : kBlendRules) {
        if (rule.src == blend.src && rule.dst == blend.dst) {
            return rule.mode;
        }
    }
    if (blend.dst == BlendFunc::ONE) {
        return SDL_BLENDMODE_ADD;
    }
    if (blend.src == BlendFunc::DST_COLOR || blend.dst == BlendFunc::SRC_COLOR) {
        return SDL_BLENDMODE_MOD;
    }
    return SDL_BLENDMODE_BLEND;
}

SdlRenderBackend::SdlRenderBackend(std::shared_ptr<SDL_Renderer> renderer) : renderer_(std::move(renderer)) {}

void SdlRenderBackend::render(const DrawList& list, const ViewMapping& mapping) {
    draw(list, mapping);
    SDL_RenderPresent(renderer_.get());
}

void SdlRenderBackend::draw(const DrawList& list, const ViewMapping& mapping) {
    SDL_Renderer* renderer = renderer_.get();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    const ArrayView<Vertex> vertices = list.vertices();
    windowVertices_.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        windowVertices_[i] = Vertex{mapping.designToWindow(vertices[i].position), vertices[i].color,
                                    vertices[i].texCoord};
    }
    const auto* sdlVertices = reinterpret_cast<const SDL_Vertex*>(windowVertices_.data());
    const int* indices = list.indices().data();
    for (const DrawBatch& batch : list.batches()) {
        SDL_Texture* texture = batch.texture != nullptr ? batch.texture->deviceTexture(renderer_) : nullptr;
        if (batch.texture != nullptr && texture == nullptr) {
            continue; // logged by the texture
        }
        const auto mode = static_cast<SDL_BlendMode>(sdlBlendModeFor(batch.blend));
        if (texture != nullptr) {
            SDL_SetTextureBlendMode(texture, mode);
        } else {
            SDL_SetRenderDrawBlendMode(renderer, mode);
        }
        SDL_RenderGeometry(renderer, texture, sdlVertices, static_cast<int>(windowVertices_.size()),
                           indices + batch.firstIndex, static_cast<int>(batch.indexCount));
    }
}

std::vector<uint8_t> SdlRenderBackend::renderOffscreen(const DrawList& list, const ViewMapping& mapping, int width,
                                                       int height) {
    SDL_Renderer* renderer = renderer_.get();
    const auto destroy = [](SDL_Texture* t) { SDL_DestroyTexture(t); };
    std::unique_ptr<SDL_Texture, decltype(destroy)> target(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height), destroy);
    if (!target || SDL_SetRenderTarget(renderer, target.get()) != 0) {
        return renderInSoftware(list, mapping, width, height);
    }
    draw(list, mapping);
    std::vector<uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    const bool read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) == 0;
    SDL_SetRenderTarget(renderer, nullptr);
    if (!read) {
        log("SdlRenderBackend: the off-screen picture could not be read: %s", SDL_GetError());
        return {};
    }
    return pixels;
}

std::vector<uint8_t> SdlRenderBackend::renderInSoftware(const DrawList& list, const ViewMapping& mapping, int width,
                                                        int height) {
    std::vector<uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    const auto free = [](SDL_Surface* s) { SDL_FreeSurface(s); };
    std::unique_ptr<SDL_Surface, decltype(free)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32), free);
    std::shared_ptr<SDL_Renderer> renderer(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr,
                                           [](SDL_Renderer* r) {
                                               if (r != nullptr) {
                                                   SDL_DestroyRenderer(r);
                                               }
                                           });
    if (!renderer) {
        log("SdlRenderBackend: no off-screen renderer: %s", SDL_GetError());
        return {};
    }
    SdlRenderBackend(renderer).draw(list, mapping);
    SDL_RenderFlush(renderer.get());
    return pixels;
}

} // namespace engine
