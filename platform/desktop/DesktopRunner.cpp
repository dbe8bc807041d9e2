/*
 * Runs the game in an SDL window: run() opens the window and a renderer, launches the application,
 * then polls events, steps the director by real elapsed time and paces frames until the window
 * closes or the frame limit is reached. What belongs to one session sits in Window, whose
 * destructor detaches the director before freeing what it draws with. Opening tries GL first
 * unless SDL's renderer was asked for, and falls back to that renderer when GL fails. Window
 * events become touches, back key presses and focus changes for the director or the application.
 */
#include "platform/desktop/DesktopRunner.h"

#include "engine/base/Application.h"
#include "engine/base/FrameTime.h"
#include "engine/base/Log.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/scene/Director.h"
#include "platform/SdlHandles.h"

#include <SDL.h>

#include <cstdio>
#include <string>

namespace platform {

namespace {
// Seconds per frame when there is no vsync; with vsync, presenting the frame paces the loop
// instead.
constexpr double kFrameCap = 1.0 / 60;
constexpr int kMouseTouchId = 0;

struct GlContextDeleter {
    // SDL_GLContext is a plain void pointer, so a unique_ptr<void> can own it, but only with a
    // deleter that knows the SDL call.
    void operator()(void* context) const { SDL_GL_DeleteContext(context); }
};

// GL ES 2 first, as on the phones; a desktop driver without it still has GL 2.1, enough for our shader.
struct GlProfile {
    int mask;
    int major;
    int minor;
};
// Tried in order; the first entry that yields a window, a context and a shader that builds wins.
constexpr GlProfile kGlProfiles[] = {{SDL_GL_CONTEXT_PROFILE_ES, 2, 0}, {SDL_GL_CONTEXT_PROFILE_COMPATIBILITY, 2, 1}};

engine::Director& director() { return engine::Director::getInstance(); }

// SDL falls back to its windowless drivers when nothing else works; those count only when asked for.
bool hasDisplay() {
    // The name is null until video has started, which counts as windowless. A driver called
    // "dummy" passes only if SDL_VIDEODRIVER is set, while "x11" passes at once.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const bool windowless = driver.empty() || driver == "offscreen" || driver == "dummy";
    return !windowless || SDL_getenv("SDL_VIDEODRIVER") != nullptr;
}
} // namespace

struct DesktopRunner::Window {
    bool sdlStarted = false;
    SdlWindow window;
    std::unique_ptr<void, GlContextDeleter> glContext; // with the GL renderer
    std::shared_ptr<SDL_Renderer> renderer;            // with SDL's renderer
    std::unique_ptr<engine::RenderBackend> backend;
    // Not owning: it points at the object in backend and stays null with SDL's renderer, which is
    // how syncFrameSize picks its way to measure.
    engine::GlRenderBackend* gl = nullptr; // the backend, when it is ours
    bool vsync = false;
    // True from a forwarded press until its release or cancellation; motion and release are
    // ignored without it, so touches stay paired.
    bool mouseDown = false;
    bool focused = true;

    ~Window() {
        // The director lets go first, because run() gave it a raw pointer to the backend. The
        // handles are reset by hand since SDL_Quit runs in this body, before the members would be
        // destroyed on their own. If SDL never started they are empty and SDL_Quit is skipped.
        director().reset();
        director().setRenderBackend(nullptr);
        director().setViewReady(false);
        backend.reset(); // GL objects go while their context is still current
        glContext.reset();
        renderer.reset();
        window.reset();
        if (sdlStarted) {
            SDL_Quit();
        }
    }

    // Asks for the real output size in pixels, since the desktop may grant another size than the
    // one requested. Call it only after an open succeeded: it reads the window or the renderer.
    void syncFrameSize() const {
        int width = 0;
        int height = 0;
        if (gl != nullptr) {
            SDL_GL_GetDrawableSize(window.get(), &width, &height);
            gl->setSurfaceSize(width, height);
        } else {
            SDL_GetRendererOutputSize(renderer.get(), &width, &height);
        }
        director().setFrameSize(static_cast<float>(width), static_cast<float>(height));
    }

    bool openWindow(const DesktopOptions& options, Uint32 flags) {
        window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.width, options.height, flags));
        return window != nullptr;
    }

    // A GL window, context and renderer; false, with `why`, when no profile gives a working one.
    bool openWithGl(const DesktopOptions& options, Uint32 flags, std::string& why) {
        for (const GlProfile& profile : kGlProfiles) {
            // GL attributes are global to SDL and apply when the window and context are created,
            // so each attempt starts from the defaults and sets its own before opening the window.
            SDL_GL_ResetAttributes();
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, profile.mask);
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, profile.major);
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, profile.minor);
            if (!openWindow(options, flags | SDL_WINDOW_OPENGL)) {
                why = SDL_GetError();
                continue;
            }
            glContext.reset(SDL_GL_CreateContext(window.get()));
            if (!glContext) {
                why = SDL_GetError();
                window.reset();
                continue;
            }
            // The swap callback captures the raw window pointer, so the backend must not be used
            // after the window is gone. The failure path below and the destructor both release
            // backend, context and window in that order.
            auto made = std::make_unique<engine::GlRenderBackend>([w = window.get()] { SDL_GL_SwapWindow(w); });
            if (!made->prepare()) {
                why = "the shader does not build on this context";
                made.reset();
                glContext.reset();
                window.reset();
                continue;
            }
            // If the driver refuses a swap interval of 1, vsync stays false and run() caps the
            // rate itself.
            vsync = SDL_GL_SetSwapInterval(1) == 0;
            // Taken before the move, which leaves made empty while the object keeps its address.
            gl = made.get();
            backend = std::move(made);
            return true;
        }
        // Drops the last profile's requests, so they do not affect a GL context that SDL's
        // renderer may create for itself.
        SDL_GL_ResetAttributes();
        return false;
    }

    // A window drawn by SDL's renderer (accelerated when it can be); false (printed) when none opens.
    bool openWithSdlRenderer(const DesktopOptions& options, Uint32 flags) {
        if (!openWindow(options, flags)) {
            std::fprintf(stderr, "Cannot open a window (%s). Run without a window with --headless.\n", SDL_GetError());
            return false;
        }
        SDL_Renderer* made = SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (made == nullptr) {
            made = SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE);
        }
        if (made == nullptr) {
            std::fprintf(stderr, "Cannot draw into the window (%s).\n", SDL_GetError());
            return false;
        }
        renderer.reset(made, SDL_DestroyRenderer);
        SDL_RendererInfo info{};
        // Asking for vsync does not guarantee it, so the flags of the renderer actually made
        // decide whether run() must cap the rate.
        vsync = SDL_GetRendererInfo(made, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        backend = std::make_unique<engine::SdlRenderBackend>(renderer);
        return true;
    }

    void toggleFullscreen() const {
        const bool fullscreen = (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        SDL_SetWindowFullscreen(window.get(), fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        syncFrameSize();
    }

    void setFocused(bool now) {
        // Repeated notices of the same state are dropped, so pausing and resuming stay paired.
        if (now == focused) {
            return;
        }
        focused = now;
        engine::Application* app = engine::Application::getInstance();
        if (!now) {
            // Forgetting the button keeps a later release from ending a touch that is cancelled
            // here.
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
            // Holding a key counts as one press; otherwise a held F11 would keep flipping
            // fullscreen on and off.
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
    // With none of the three variables set SDL_Init is not called, so SDL has no error to report
    // and the message below uses a fixed text.
    const bool started = displayNamed && SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    // Recorded before the check, so that resetting window_ also shuts SDL down when only a
    // windowless driver came up.
    window_->sdlStarted = started;
    if (!started || !hasDisplay()) {
        std::fprintf(stderr, "No display available (%s): the window cannot open. Run without one with --headless.\n",
                     started || !displayNamed ? "no windowing system found" : SDL_GetError());
        window_.reset();
        return 2;
    }
    const Uint32 flags = SDL_WINDOW_RESIZABLE | (options_.fullscreen ? static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP) : 0u);
    std::string whyNotGl;
    // An unset optional differs from every value, so GL is tried both when it is asked for and
    // when nothing is.
    const bool wantGl = options_.renderer != engine::RendererKind::Sdl;
    if (!wantGl || !window_->openWithGl(options_, flags, whyNotGl)) {
        if (wantGl) {
            engine::log("DesktopRunner: no GL context (%s); drawing with SDL's renderer", whyNotGl.c_str());
        }
        if (!window_->openWithSdlRenderer(options_, flags)) {
            return 2;
        }
    }
    // Size, backend and the ready flag are set before the launch, so code the application runs
    // there finds them in place.
    window_->syncFrameSize();
    director().setRenderBackend(window_->backend.get());
    director().setViewReady(true);
    if (!app.applicationDidFinishLaunching()) {
        engine::log("DesktopRunner: the application did not launch");
        return 2;
    }

    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    // The clock starts after the launch, so loading time does not count in the first step.
    Uint64 last = SDL_GetPerformanceCounter();
    // With a limit of 3, frames 0, 1 and 2 are drawn; 0 or less sets no limit.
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
                // Truncated to whole milliseconds: after 5 ms of work about 11.67 ms remain and
                // the delay asked for is 11.
                SDL_Delay(static_cast<Uint32>((kFrameCap - spent) * 1000));
            }
        }
    }
    window_.reset();
    return 0;
}

} // namespace platform
