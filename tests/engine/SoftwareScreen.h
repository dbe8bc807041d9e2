// SoftwareScreen: an RGBA surface of opaque black that SDL's software renderer draws into, for tests
// of what the SDL backend puts on a screen.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

struct SoftwareScreen {
    SoftwareScreen(int width, int height)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface),
          renderer(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr, [](SDL_Renderer* r) {
              if (r != nullptr) {
                  SDL_DestroyRenderer(r);
              }
          }) {
        if (surface) {
            SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 255));
        }
    }

    // The surface's bytes row by row, pitch included, once what was asked is drawn.
    [[nodiscard]] std::vector<uint8_t> pixels() const {
        SDL_RenderFlush(renderer.get());
        const auto* bytes = static_cast<const uint8_t*>(surface->pixels);
        return {bytes, bytes + static_cast<std::ptrdiff_t>(surface->pitch) * surface->h};
    }

    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface;
    std::shared_ptr<SDL_Renderer> renderer; // destroyed first: it draws into the surface
};
