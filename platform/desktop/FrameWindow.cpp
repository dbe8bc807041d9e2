/*
 * Shows ready-made RGBA frames in an SDL window at no more than 60 per second. The constructor
 * opens video, window and renderer, and leaves the renderer empty on failure, which is what ok()
 * tests. A show() call drains the events, uploads a usable frame to a texture that is kept while
 * the size stays the same, waits until the frame is due and presents it.
 */
#include "platform/desktop/FrameWindow.h"

#include "platform/SdlHandles.h"

#include <SDL.h>

#include <cstdio>
#include <string>

namespace platform {

namespace {
constexpr double kFrameSeconds = 1.0 / 60;
} // namespace

struct FrameWindow::Window {
    bool sdlStarted = false;
    SdlWindow window;
    SdlRenderer renderer;
    SdlTexture texture;
    int textureWidth = 0;
    int textureHeight = 0;
    Uint64 nextFrame = 0;
    bool closed = false;

    // The texture depends on the renderer and the renderer on the window, and they must go before
    // the video subsystem stops, which happens in this body, earlier than members are destroyed.
    ~Window() {
        texture.reset();
        renderer.reset();
        window.reset();
        if (sdlStarted) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }
};

FrameWindow::FrameWindow(int width, int height, const std::string& title) : window_(std::make_unique<Window>()) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "snuggle-paws-gala: no display to watch on (%s); add --headless\n", SDL_GetError());
        return;
    }
    window_->sdlStarted = true;
    // SDL falls back to its windowless drivers when nothing else works; those count only when asked for.
    const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    const bool windowless = driver.empty() || driver == "offscreen" || driver == "dummy";
    if (windowless && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
        std::fprintf(stderr, "snuggle-paws-gala: no display to watch on; add --headless\n");
        return;
    }
    window_->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                           SDL_WINDOW_RESIZABLE));
    if (window_->window) {
        window_->renderer.reset(SDL_CreateRenderer(window_->window.get(), -1, 0));
    }
    if (!window_->renderer) {
        std::fprintf(stderr, "snuggle-paws-gala: cannot open a window (%s); add --headless\n", SDL_GetError());
        window_->window.reset();
    }
}

FrameWindow::~FrameWindow() = default;

bool FrameWindow::ok() const {
    return window_->renderer != nullptr && !window_->closed;
}

bool FrameWindow::show(const std::vector<uint8_t>& rgba, int width, int height) {
    Window& w = *window_;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            w.closed = true;
        }
    }
    // A 2 by 2 frame needs 16 bytes; a shorter buffer is skipped without waiting, so the upload
    // cannot read past its end.
    if (!ok() || width <= 0 || height <= 0 ||
        rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        return ok();
    }
    if (!w.texture || w.textureWidth != width || w.textureHeight != height) {
        w.texture.reset(
            SDL_CreateTexture(w.renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height));
        w.textureWidth = width;
        w.textureHeight = height;
    }
    if (w.texture) {
        SDL_UpdateTexture(w.texture.get(), nullptr, rgba.data(), width * 4);
        SDL_RenderClear(w.renderer.get());
        SDL_RenderCopy(w.renderer.get(), w.texture.get(), nullptr, nullptr);
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    const auto frame = static_cast<Uint64>(kFrameSeconds * static_cast<double>(SDL_GetPerformanceFrequency()));
    if (w.nextFrame > now) {
        SDL_Delay(static_cast<Uint32>((w.nextFrame - now) * 1000 / SDL_GetPerformanceFrequency()));
    }
    // An early frame counts the next due time from its own due time, so the delay's rounding to
    // milliseconds does not add up. A late one counts from now, so a stall is not followed by a
    // burst. With a counter of 1,000,000 ticks per second, frame is 16666.
    w.nextFrame = (w.nextFrame > now ? w.nextFrame : now) + frame;
    SDL_RenderPresent(w.renderer.get());
    return true;
}

} // namespace platform
