/*
 * Runs the game from the browser's frame callback. start prepares SDL, the window and a renderer
 * and registers frame as the main loop; frame waits for the store to be ready, launches the
 * application, and from then on handles events, persists the store and draws. Canvas owns the SDL
 * objects and turns their events into touches in frame pixels by way of PointerInput. The director
 * only borrows the render backend, so the destructor takes it back before Canvas goes.
 */
#include "platform/web/WebRunner.h"

#include "engine/base/Application.h"
#include "engine/base/FrameTime.h"
#include "engine/base/Log.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/scene/Director.h"
#include "platform/SdlHandles.h"
#include "platform/web/PointerInput.h"
#include "platform/web/WebPage.h"
#include "platform/web/WebStore.h"

#include <SDL.h>
#include <emscripten.h>

#include <optional>

namespace platform {

namespace {
constexpr double kFixedStep = 1.0 / 60;
// Rounding of many 1/60 s steps must not keep a held moment from being reached.
constexpr double kHoldTolerance = 1e-6;


engine::Director& director() { return engine::Director::getInstance(); }
} // namespace

// Members are destroyed in reverse order: the backend, which was given a share of the renderer,
// goes first, then the renderer, then the window it draws into.
struct WebRunner::Canvas {
    explicit Canvas(const WebOptions& options)
        : store(options.writableFolder, options.writableFolder + options.storeFileName) {}

    WebStore store;
    SdlWindow window;
    std::shared_ptr<SDL_Renderer> renderer;
    std::unique_ptr<engine::SdlRenderBackend> backend;
    PointerInput pointers;
    bool hidden = false;

    // Must run again whenever the canvas changes size, because both position conversions below
    // scale by the director's frame size.
    void syncFrameSize() const {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(renderer.get(), &width, &height);
        director().setFrameSize(static_cast<float>(width), static_cast<float>(height));
    }

    // Mouse positions are in CSS pixels; the frame is in device pixels.
    [[nodiscard]] engine::Vec2 fromWindow(int x, int y) const {
        // In a window 400 wide with a frame 800 wide, x = 100 becomes 200. A size of 0 is replaced
        // by 1 to avoid dividing by zero.
        int windowWidth = 1;
        int windowHeight = 1;
        SDL_GetWindowSize(window.get(), &windowWidth, &windowHeight);
        const engine::Size frame = director().getFrameSize();
        return {static_cast<float>(x) * frame.width / static_cast<float>(windowWidth > 0 ? windowWidth : 1),
                static_cast<float>(y) * frame.height / static_cast<float>(windowHeight > 0 ? windowHeight : 1)};
    }

    // Finger positions are fractions of the canvas.
    [[nodiscard]] static engine::Vec2 fromCanvas(float x, float y) {
        const engine::Size frame = director().getFrameSize();
        return {x * frame.width, y * frame.height};
    }

    // PointerInput answers with nothing for an event the game should not see, such as a move with
    // no button down.
    static void deliver(const std::optional<PointerTouch>& touch) {
        if (touch) {
            director().handleTouches(touch->phase, {touch->point});
        }
    }

    void setHidden(bool now) {
        // Hidden and minimized can both be reported for one change; only the first may pause the
        // game, and likewise for resuming.
        if (now == hidden) {
            return;
        }
        hidden = now;
        engine::Application* app = engine::Application::getInstance();
        if (now) {
            // Touches are cancelled before the pause, so the game hears of them while it still
            // runs and no finger seems held down on return.
            for (const PointerTouch& touch : pointers.cancelAll()) {
                deliver(touch);
            }
            // Without an Application instance the director is paused directly.
            app ? app->applicationDidEnterBackground() : director().pause();
        } else {
            app ? app->applicationWillEnterForeground() : director().resume();
        }
    }

    void handle(const SDL_Event& event, double nowMs) {
        switch (event.type) {
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                syncFrameSize();
            } else if (event.window.event == SDL_WINDOWEVENT_HIDDEN ||
                       event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                setHidden(true);
            } else if (event.window.event == SDL_WINDOWEVENT_SHOWN ||
                       event.window.event == SDL_WINDOWEVENT_RESTORED) {
                setHidden(false);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL_TOUCH_MOUSEID marks mouse events that SDL made from a touch; that touch already
            // arrives as a finger event.
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                deliver(pointers.mouseDown(fromWindow(event.button.x, event.button.y), nowMs));
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                deliver(pointers.mouseMove(fromWindow(event.motion.x, event.motion.y), nowMs));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                deliver(pointers.mouseUp(fromWindow(event.button.x, event.button.y), nowMs));
            }
            break;
        case SDL_FINGERDOWN:
            deliver(pointers.fingerDown(event.tfinger.fingerId, fromCanvas(event.tfinger.x, event.tfinger.y), nowMs));
            break;
        case SDL_FINGERMOTION:
            deliver(pointers.fingerMove(event.tfinger.fingerId, fromCanvas(event.tfinger.x, event.tfinger.y), nowMs));
            break;
        case SDL_FINGERUP:
            deliver(pointers.fingerUp(event.tfinger.fingerId, fromCanvas(event.tfinger.x, event.tfinger.y), nowMs));
            break;
        case SDL_KEYDOWN:
            // Key repeats are skipped, so holding the key counts as one press of back.
            if (event.key.repeat == 0 &&
                (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_BACKSPACE)) {
                director().handleBackKey();
            }
            break;
        default: break;
        }
    }
};

WebRunner::WebRunner(WebOptions options) : options_(std::move(options)) {}

WebRunner::~WebRunner() {
    // The loop is stopped first, since its callback holds a pointer to this runner. The director
    // is then reset while its backend is still set, and only after that loses it.
    emscripten_cancel_main_loop();
    director().reset();
    director().setRenderBackend(nullptr);
    director().setViewReady(false);
}

// True means that the loop is registered, not that the game has launched: that happens in a later
// frame. Only the address of `app` is kept, so it must outlive the runner's use of it.
bool WebRunner::start(engine::Application& app) {
    app_ = &app;
    // Each tap is one touch: SDL makes no mouse events of fingers, nor fingers of the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::log("WebRunner: SDL cannot start (%s)", SDL_GetError());
        return false;
    }
    canvas_ = std::make_unique<Canvas>(options_);
    canvas_->window.reset(SDL_CreateWindow("Snuggle Paws Gala", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                           WebPage::innerWidth(), WebPage::innerHeight(),
                                           SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!canvas_->window) {
        engine::log("WebRunner: no canvas (%s)", SDL_GetError());
        return false;
    }
    // A failed accelerated renderer is not the end: the software one is tried before giving up.
    SDL_Renderer* renderer = SDL_CreateRenderer(canvas_->window.get(), -1, SDL_RENDERER_ACCELERATED);
    if (renderer == nullptr) {
        engine::log("WebRunner: no WebGL (%s); drawing in software", SDL_GetError());
        renderer = SDL_CreateRenderer(canvas_->window.get(), -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        engine::log("WebRunner: cannot draw into the canvas (%s)", SDL_GetError());
        return false;
    }
    canvas_->renderer.reset(renderer, SDL_DestroyRenderer);
    canvas_->backend = std::make_unique<engine::SdlRenderBackend>(canvas_->renderer);
    WebPage::reportState("loading");
    // The first 0 lets the browser's own animation frames set the pace; the second makes the call
    // return at once instead of simulating an endless loop. The runner must stay at this address
    // while the loop runs.
    emscripten_set_main_loop_arg([](void* runner) { static_cast<WebRunner*>(runner)->frame(); }, this, 0, 0);
    return true;
}

void WebRunner::launch() {
    // Set before anything can fail, so a launch is attempted only once.
    launched_ = true;
    // Frame size, backend and view must be in place before applicationDidFinishLaunching, where
    // the application may already build its first scene.
    canvas_->syncFrameSize();
    director().setRenderBackend(canvas_->backend.get());
    director().setViewReady(true);
    if (!app_->applicationDidFinishLaunching()) {
        engine::log("WebRunner: the application did not launch");
        WebPage::reportState("failed");
        emscripten_cancel_main_loop();
        return;
    }
    WebPage::reportState("running");
}

void WebRunner::frame() {
    const double nowMs = emscripten_get_now();
    if (!launched_) {
        // Returning hands control back to the browser, and the next frame asks again.
        if (!canvas_->store.isReady()) {
            return;
        }
        launch();
        // Makes the first measured interval 0 ms; otherwise it would span the time spent loading.
        lastFrameMs_ = nowMs;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        canvas_->handle(event, nowMs);
    }
    // The fixed clock ignores real time, so each drawn frame advances the game by 1/60 s however
    // long the browser took.
    const double dt = options_.fixedClock ? kFixedStep : engine::clampFrameTime((nowMs - lastFrameMs_) / 1000);
    // Updated before the hold can return, so the interval always runs from the previous callback.
    lastFrameMs_ = nowMs;
    // Whatever wrote the store (the game, or the page while the game is held) is kept.
    canvas_->store.persistIfChanged();
    // With a hold at 0.5, thirty steps bring gameTime_ to about 0.5, and the tolerance stops it
    // there even if the sum falls slightly short. Events and the store have been served by now;
    // only drawing, time and the frame report stand still.
    if (options_.fixedClock && gameTime_ + kHoldTolerance >= WebPage::holdAt()) {
        return;
    }
    director().drawScene(static_cast<float>(dt));
    gameTime_ += dt;
    // The work time is counted from the top of this callback, so it includes events and the store
    // as well as drawing.
    WebPage::reportFrame(gameTime_, emscripten_get_now() - nowMs);
}

} // namespace platform
