/*
 * Draws finished RGBA frames into the canvas through one streaming texture of fixed size. The
 * constructor makes window, renderer and texture in turn and gives up at the first failure, so
 * ok() need only look at the texture. Each show uploads and presents a frame and then yields; a
 * frame that cannot be shown yields too, so the browser gets its turn either way.
 */
#include "platform/web/CanvasView.h"

#include "engine/base/Log.h"
#include "platform/SdlHandles.h"
#include "platform/web/WebPage.h"

#include <SDL.h>
#include <emscripten.h>

namespace platform {

// The order of the members matters: they are destroyed in reverse, the texture before its renderer
// and the renderer before its window.
struct CanvasView::Canvas {
    SdlWindow window;
    SdlRenderer renderer;
    SdlTexture texture;
    int textureWidth = 0;
    int textureHeight = 0;
};

CanvasView::CanvasView(int width, int height) : canvas_(std::make_unique<Canvas>()) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        engine::log("CanvasView: SDL cannot start (%s)", SDL_GetError());
        return;
    }
    canvas_->window.reset(SDL_CreateWindow("Snuggle Paws Gala", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                           WebPage::innerWidth(), WebPage::innerHeight(),
                                           SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (canvas_->window) {
        canvas_->renderer.reset(SDL_CreateRenderer(canvas_->window.get(), -1, 0));
    }
    if (!canvas_->renderer) {
        engine::log("CanvasView: cannot draw into the canvas (%s)", SDL_GetError());
        return;
    }
    canvas_->texture.reset(
        SDL_CreateTexture(canvas_->renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height));
    canvas_->textureWidth = width;
    canvas_->textureHeight = height;
}

// Defined here because unique_ptr needs the complete Canvas to delete it.
CanvasView::~CanvasView() = default;

bool CanvasView::ok() const { return canvas_->texture != nullptr; }

void CanvasView::show(const std::vector<uint8_t>& rgba, int width, int height) {
    // SDL reads `height` rows of width * 4 bytes from the buffer, so a shorter one would be read
    // past its end. A 2 by 2 frame must have 16 bytes.
    if (!ok() || width != canvas_->textureWidth || height != canvas_->textureHeight ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        yield();
        return;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // The run plays itself; the page's input is not for it.
    }
    SDL_UpdateTexture(canvas_->texture.get(), nullptr, rgba.data(), width * 4);
    SDL_RenderClear(canvas_->renderer.get());
    SDL_RenderCopy(canvas_->renderer.get(), canvas_->texture.get(), nullptr, nullptr);
    SDL_RenderPresent(canvas_->renderer.get());
    yield();
}

void CanvasView::yield(int milliseconds) { emscripten_sleep(static_cast<unsigned>(milliseconds)); }

} // namespace platform
