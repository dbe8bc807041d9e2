#include "platform/headless/HeadlessRunner.h"

#include "engine/base/Application.h"
#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/scene/Director.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

namespace platform {

namespace {
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

engine::Director& director() { return engine::Director::getInstance(); }
} // namespace

// The off-screen picture and the software renderer that draws into it.
struct HeadlessRunner::Surface {
    SurfacePtr pixels;
    std::shared_ptr<SDL_Renderer> renderer;
    std::unique_ptr<engine::SdlRenderBackend> backend;

    Surface(int width, int height)
        : pixels(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)) {
        if (!pixels) {
            engine::log("HeadlessRunner: no %d x %d surface: %s", width, height, SDL_GetError());
            return;
        }
        renderer.reset(SDL_CreateSoftwareRenderer(pixels.get()), SDL_DestroyRenderer);
        if (!renderer) {
            engine::log("HeadlessRunner: no software renderer: %s", SDL_GetError());
            return;
        }
        backend = std::make_unique<engine::SdlRenderBackend>(renderer);
    }
    ~Surface() {
        backend.reset();
        renderer.reset(); // before the surface it draws into
    }
};

HeadlessRunner::HeadlessRunner(int width, int height) {
    director().reset();
    setSurfaceSize(width, height);
    director().setViewReady(true);
}

HeadlessRunner::~HeadlessRunner() {
    director().reset();
    director().setViewReady(false);
}

bool HeadlessRunner::launch(engine::Application& app) {
    if (!app.applicationDidFinishLaunching()) {
        engine::log("HeadlessRunner: the application did not launch");
        return false;
    }
    return true;
}

void HeadlessRunner::stepFrame() {
    director().drawScene(static_cast<float>(kFrameSeconds));
    time_ += kFrameSeconds;
}

void HeadlessRunner::advance(double seconds) {
    const double frames = std::ceil(seconds / kFrameSeconds - 1e-6);
    for (long i = 0; i < static_cast<long>(frames); ++i) {
        stepFrame();
    }
}

void HeadlessRunner::touchBegan(int id, engine::Vec2 viewPoint) { touches(engine::TouchPhase::Began, {{id, viewPoint}}); }

void HeadlessRunner::touchMoved(int id, engine::Vec2 viewPoint) { touches(engine::TouchPhase::Moved, {{id, viewPoint}}); }

void HeadlessRunner::touchEnded(int id, engine::Vec2 viewPoint) { touches(engine::TouchPhase::Ended, {{id, viewPoint}}); }

void HeadlessRunner::touchCancelled(int id, engine::Vec2 viewPoint) {
    touches(engine::TouchPhase::Cancelled, {{id, viewPoint}});
}

void HeadlessRunner::touches(engine::TouchPhase phase, const std::vector<engine::TouchPoint>& points) {
    director().handleTouches(phase, points);
}

void HeadlessRunner::backKey() { director().handleBackKey(); }

void HeadlessRunner::pause() {
    director().getTouchDispatcher().cancelAllTouches();
    if (engine::Application* app = engine::Application::getInstance()) {
        app->applicationDidEnterBackground();
    } else {
        director().pause();
    }
}

void HeadlessRunner::resume() {
    if (engine::Application* app = engine::Application::getInstance()) {
        app->applicationWillEnterForeground();
    } else {
        director().resume();
    }
}

void HeadlessRunner::setSurfaceSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        engine::log("HeadlessRunner: ignored surface size %d x %d", width, height);
        return;
    }
    surface_ = std::make_unique<Surface>(width, height);
    director().setFrameSize(static_cast<float>(width), static_cast<float>(height));
}

engine::Size HeadlessRunner::getSurfaceSize() const {
    if (!surface_ || !surface_->pixels) {
        return {};
    }
    return {static_cast<float>(surface_->pixels->w), static_cast<float>(surface_->pixels->h)};
}

std::vector<uint8_t> HeadlessRunner::captureFrame() {
    if (!surface_ || !surface_->backend) {
        return {};
    }
    engine::DrawList list;
    director().buildDrawList(list);
    surface_->backend->draw(list, director().getViewMapping());
    SDL_Surface* pixels = surface_->pixels.get();
    std::vector<uint8_t> rgba(static_cast<std::size_t>(pixels->w) * pixels->h * 4);
    if (SDL_RenderReadPixels(surface_->renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), pixels->w * 4) !=
        0) {
        engine::log("HeadlessRunner: cannot read the frame: %s", SDL_GetError());
        return {};
    }
    return rgba;
}

bool HeadlessRunner::saveFrame(const std::string& pngPath) {
    std::vector<uint8_t> rgba = captureFrame();
    if (rgba.empty()) {
        return false;
    }
    const int width = surface_->pixels->w;
    const int height = surface_->pixels->h;
    SurfacePtr image(SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), width, height, 32, width * 4,
                                                        SDL_PIXELFORMAT_RGBA32));
    if (!image || IMG_SavePNG(image.get(), pngPath.c_str()) != 0) {
        engine::log("HeadlessRunner: cannot write '%s': %s", pngPath.c_str(), SDL_GetError());
        return false;
    }
    return true;
}

} // namespace platform
