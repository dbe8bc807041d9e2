/*
 * Plugs one of two render targets into the shared director and drives it by hand: stepFrame runs a
 * scene step, touches and keys go straight to the director, and captureFrame asks it for a fresh
 * draw list and turns that into pixels. The constructor settles on gl_ or software_, and later
 * methods tell the two apart by gl_ alone. Both targets refer back to the runner and read its
 * draw-each-frame flag, size or surface at the moment of a call, so a resize needs no new
 * registration. The director is handed a raw pointer to the target, so the destructor unhooks it
 * first.
 */
#include "platform/headless/HeadlessRunner.h"

#include "engine/base/Application.h"
#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/scene/Director.h"
#include "platform/egl/EglOffscreenContext.h"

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
    // Null when SDL could not make the surface; renderer and backend are then null too, so testing
    // the backend alone covers both failures.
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
        // The backend was handed the renderer's shared pointer, so it goes first: a reference it
        // still held would put off SDL_DestroyRenderer.
        backend.reset();
        renderer.reset(); // before the surface it draws into
    }
};

// The GL renderer on a windowless context. The director gets a view that draws a frame only where
// each frame is drawn (off screen, at the surface size; else frames draw when captured) and renders
// RenderTexture pictures through the framebuffer, as on a device.
struct HeadlessRunner::GlTarget : engine::RenderBackend {
    explicit GlTarget(const HeadlessRunner& owner) : runner(owner) {}
    std::unique_ptr<EglOffscreenContext> context;
    std::unique_ptr<engine::GlRenderBackend> backend;
    const HeadlessRunner& runner;

    void render(const engine::DrawList& list, const engine::ViewMapping& mapping) override {
        // GL calls act on whichever context is current on the thread, so it is made current before
        // each use.
        if (runner.drawEachFrame_ && context->makeCurrent()) {
            (void)backend->drawOffscreen(list, mapping, runner.width_, runner.height_);
        }
    }
    std::vector<uint8_t> renderOffscreen(const engine::DrawList& list, const engine::ViewMapping& mapping, int width,
                                         int height) override {
        return context->makeCurrent() ? backend->renderOffscreen(list, mapping, width, height) : std::vector<uint8_t>{};
    }
    ~GlTarget() override {
        // When the context cannot be made current, GL calls cannot delete the objects, so the
        // backend is told of the loss before it is destroyed. The context outlives the backend in
        // both cases, being declared before it.
        if (context && context->makeCurrent()) {
            backend.reset(); // its objects go while their context is current
        } else if (backend) {
            backend->contextLost();
        }
    }
};

// The director's view with SDL's renderer, in the same way: RenderTexture pictures are drawn by the
// surface's renderer, which holds the pictures' textures already, so none is uploaded again.
struct HeadlessRunner::SoftwareTarget : engine::RenderBackend {
    explicit SoftwareTarget(const HeadlessRunner& owner) : runner(owner) {}
    void render(const engine::DrawList& list, const engine::ViewMapping& mapping) override {
        if (runner.drawEachFrame_ && runner.surface_ && runner.surface_->backend) {
            runner.surface_->backend->draw(list, mapping);
        }
    }
    std::vector<uint8_t> renderOffscreen(const engine::DrawList& list, const engine::ViewMapping& mapping, int width,
                                         int height) override {
        // Without a surface backend the picture is still drawn, by the static fallback that needs
        // no renderer of the runner's.
        return runner.surface_ && runner.surface_->backend
                   ? runner.surface_->backend->renderOffscreen(list, mapping, width, height)
                   : engine::SdlRenderBackend::renderInSoftware(list, mapping, width, height);
    }
    const HeadlessRunner& runner;
};

// Tries GL when asked, and falls back to software whenever gl_ is still empty. The target is
// chosen before setSurfaceSize, which branches on gl_ to decide what to allocate, and the view is
// declared ready last, once the backend and frame size are in place.
HeadlessRunner::HeadlessRunner(int width, int height, engine::RendererKind renderer) {
    director().reset();
    if (renderer == engine::RendererKind::Gl) {
        std::string why;
        auto target = std::make_unique<GlTarget>(*this);
        // One pixel is enough for the context's own surface, since frames go to the off-screen
        // framebuffer that setSurfaceSize prepares.
        target->context = EglOffscreenContext::create(1, 1, why);
        if (target->context) {
            target->backend = std::make_unique<engine::GlRenderBackend>();
            if (!target->backend->prepare()) {
                why = "the GL objects cannot be made";
            }
        }
        // The backend exists only if the context does, so the order of this test keeps a null
        // backend from being used. A target that fails it is destroyed at the end of this block.
        if (target->context && target->backend->device() != nullptr) {
            gl_ = std::move(target);
            director().setRenderBackend(gl_.get());
        } else {
            engine::log("HeadlessRunner: no GL renderer (%s); drawing with SDL's software renderer", why.c_str());
        }
    }
    if (!gl_) {
        software_ = std::make_unique<SoftwareTarget>(*this);
        director().setRenderBackend(software_.get());
    }
    setSurfaceSize(width, height);
    director().setViewReady(true);
}

// The body runs before the members are destroyed, so the director resets while its backend is
// still alive and then drops the pointer to it.
HeadlessRunner::~HeadlessRunner() {
    director().reset();
    director().setViewReady(false);
    director().setRenderBackend(nullptr);
}

engine::RendererKind HeadlessRunner::getRenderer() const {
    return gl_ ? engine::RendererKind::Gl : engine::RendererKind::Sdl;
}

bool HeadlessRunner::launch(engine::Application& app) {
    if (!app.applicationDidFinishLaunching()) {
        engine::log("HeadlessRunner: the application did not launch");
        return false;
    }
    return true;
}

// The director gets the same step whatever the real time spent, so the same script gives the same
// frame times on a slow machine.
void HeadlessRunner::stepFrame() {
    director().drawScene(static_cast<float>(kFrameSeconds));
    time_ += kFrameSeconds;
}

void HeadlessRunner::advance(double seconds) {
    // Rounds up to whole frames: 0.51 s is 30.6 frames and runs 31. The 1e-6 keeps a quotient such
    // as 30.0000000001 from costing an extra frame. Zero or negative time runs none.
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
    // Touches are cancelled before the background hook, so the game sees them end while it is
    // still in the foreground.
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

// A size that is not positive changes nothing. With software drawing a whole new surface replaces
// the old one; with GL the framebuffer is prepared at the new size. The director is told last,
// after the stored size has changed.
void HeadlessRunner::setSurfaceSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        engine::log("HeadlessRunner: ignored surface size %d x %d", width, height);
        return;
    }
    if (!gl_) {
        surface_ = std::make_unique<Surface>(width, height);
        // Without pixels the stored size and the director's frame size stay as they were. A
        // surface that has pixels but no renderer goes on, and captures then return an empty
        // vector.
        if (!surface_->pixels) {
            return;
        }
    }
    if (gl_ && gl_->context->makeCurrent()) {
        // The surface a device has before its first frame: frames draw into it, captured.
        (void)gl_->backend->prepareOffscreen(width, height);
    }
    width_ = width;
    height_ = height;
    director().setFrameSize(static_cast<float>(width), static_cast<float>(height));
}

engine::Size HeadlessRunner::getSurfaceSize() const {
    return {static_cast<float>(width_), static_cast<float>(height_)};
}

// Builds the draw list anew, so a capture does not depend on an earlier frame having been drawn.
// An empty result means failure in both paths.
std::vector<uint8_t> HeadlessRunner::captureFrame() {
    engine::DrawList list;
    director().buildDrawList(list);
    if (gl_) {
        return gl_->renderOffscreen(list, director().getViewMapping(), width_, height_);
    }
    if (!surface_ || !surface_->backend) {
        return {};
    }
    surface_->backend->draw(list, director().getViewMapping());
    SDL_Surface* pixels = surface_->pixels.get();
    // Four bytes a pixel with no row padding: 1024 x 768 takes 3,145,728 bytes in rows of 4096.
    // The first operand is widened so that the product is computed in size_t.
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
    // SDL wraps these bytes without copying them, so rgba must outlive image; declaring it first
    // ensures that.
    SurfacePtr image(SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), width_, height_, 32, width_ * 4,
                                                        SDL_PIXELFORMAT_RGBA32));
    if (!image || IMG_SavePNG(image.get(), pngPath.c_str()) != 0) {
        engine::log("HeadlessRunner: cannot write '%s': %s", pngPath.c_str(), SDL_GetError());
        return false;
    }
    return true;
}

} // namespace platform
