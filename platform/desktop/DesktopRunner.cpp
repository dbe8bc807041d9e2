#include "platform/desktop/DesktopRunner.h"

#include "engine/base/Application.h"
#include "engine/base/FrameTime.h"
#include "engine/base/Log.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/scene/Director.h"

#include <SDL.h>

#include <cstdio>
#include <string>

namespace platform {

namespace {
constexpr double kFrameCap = 1.0 / 60;
constexpr int kMouseTouchId = 0;

struct WindowDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

engine::Director& director() { return engine::Director::getInstance(); }

// SDL falls back to its windowless drivers when nothing else works; those count only when asked for.
bool hasDisplay() {
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const bool windowless = driver.empty() || driver == "offscreen" || driver == "dummy";
    return !windowless || SDL_getenv("SDL_VIDEODRIVER") != nullptr;
}
} // namespace

struct DesktopRunner::Window {
    bool sdlStarted = false;
    std::unique_ptr<SDL_Window, WindowDeleter> window;
    std::shared_ptr<SDL_Renderer> renderer;
    std::unique_ptr<engine::SdlRenderBackend> backend;
    bool vsync = false;
    bool mouseDown = false;
    bool focused = true;

    ~Window() {
        director().reset();
        director().setRenderBackend(nullptr);
        director().setViewReady(false);
        backend.reset();
        renderer.reset();
        window.reset();
        if (sdlStarted) {
            SDL_Quit();
        }
    }

    void syncFrameSize() const {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(renderer.get(), &width, &height);
        director().setFrameSize(static_cast<float>(width), static_cast<float>(height));
    }

    void toggleFullscreen() const {
        const bool fullscreen = (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        SDL_SetWindowFullscreen(window.get(), fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        syncFrameSize();
    }

    void setFocused(bool now) {
        if (now == focused) {
            return;
        }
        focused = now;
        engine::Application* app = engine::Application::getInstance();
        if (!now) {
            mouseDown = false;
            director().getTouchDispatcher().cancelAllTouches();
            app ? app->applicationDidEnterBackground() : director().pause();
        } else {
            app ? app->applicationWillEnterForeground() : director().resume();
        }
    }

    void mouse(engine::TouchPhase phase, int x, int y) const {
        director().handleTouches(phase, {{kMouseTouchId, engine::Vec2{static_cast<float>(x), static_cast<float>(y)}}});
    }

    // False when the window closes.
    bool handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT: return false;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                syncFrameSize();
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                setFocused(false);
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                setFocused(true);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && !mouseDown) {
                mouseDown = true;
                mouse(engine::TouchPhase::Began, event.button.x, event.button.y);
            }
            break;
        case SDL_MOUSEMOTION:
            if (mouseDown) {
                mouse(engine::TouchPhase::Moved, event.motion.x, event.motion.y);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && mouseDown) {
                mouseDown = false;
                mouse(engine::TouchPhase::Ended, event.button.x, event.button.y);
            }
            break;
        case SDL_KEYDOWN:
            if (event.key.repeat != 0) {
                break;
            }
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_BACKSPACE) {
                director().handleBackKey();
            } else if (event.key.keysym.sym == SDLK_F11) {
                toggleFullscreen();
            }
            break;
        default: break;
        }
        return true;
    }
};

DesktopRunner::DesktopRunner(DesktopOptions options) : options_(std::move(options)) {}

DesktopRunner::~DesktopRunner() = default;

int DesktopRunner::run(engine::Application& app) {
    window_ = std::make_unique<Window>();
    // Probing for a windowing system that is not there makes the libraries print noise; skip it.
    const bool displayNamed = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
    const bool started = displayNamed && SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    window_->sdlStarted = started;
    if (!started || !hasDisplay()) {
        std::fprintf(stderr, "No display available (%s): the window cannot open. Run without one with --headless.\n",
                     started || !displayNamed ? "no windowing system found" : SDL_GetError());
        window_.reset();
        return 2;
    }
    const Uint32 flags = SDL_WINDOW_RESIZABLE | (options_.fullscreen ? static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP) : 0u);
    window_->window.reset(SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           options_.width, options_.height, flags));
    if (!window_->window) {
        std::fprintf(stderr, "Cannot open a window (%s). Run without a window with --headless.\n", SDL_GetError());
        return 2;
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window_->window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) {
        renderer = SDL_CreateRenderer(window_->window.get(), -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        std::fprintf(stderr, "Cannot draw into the window (%s).\n", SDL_GetError());
        return 2;
    }
    window_->renderer.reset(renderer, SDL_DestroyRenderer);
    SDL_RendererInfo info{};
    window_->vsync = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    window_->backend = std::make_unique<engine::SdlRenderBackend>(window_->renderer);
    window_->syncFrameSize();
    director().setRenderBackend(window_->backend.get());
    director().setViewReady(true);
    if (!app.applicationDidFinishLaunching()) {
        engine::log("DesktopRunner: the application did not launch");
        return 2;
    }

    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    for (long frame = 0; options_.frameLimit <= 0 || frame < options_.frameLimit; ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            if (!window_->handle(event)) {
                window_.reset();
                return 0;
            }
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const double dt = engine::clampFrameTime(static_cast<double>(now - last) / ticksPerSecond);
        last = now;
        director().drawScene(static_cast<float>(dt));
        if (!window_->vsync) {
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticksPerSecond;
            if (spent < kFrameCap) {
                SDL_Delay(static_cast<Uint32>((kFrameCap - spent) * 1000));
            }
        }
    }
    window_.reset();
    return 0;
}

} // namespace platform
