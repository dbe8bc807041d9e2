/*
 * Runs the desktop runner for a few frames on SDL's dummy and offscreen video drivers and checks
 * what reaches the application. The driver is chosen through environment variables, which have to
 * be in place before the runner starts SDL. The scripted application launches a scene, queues its
 * SDL events, and lets its layer and its focus callbacks write to one journal, so the order across
 * touches, back keys and focus changes can be compared in a single list. A frame limit ends the
 * runs that open a window.
 */
#include "platform/desktop/DesktopRunner.h"

#include "engine/base/Application.h"
#include "engine/input/Touch.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "platform/egl/EglOffscreenContext.h"
#include "tests/engine/LogCapture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// Sets an environment variable (or removes it, with nullopt) for its lifetime.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied into a string, because the pointer getenv returns may no longer
        // hold once setenv changes the variable.
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
    }
    // A variable that was not set before is removed again rather than set to an empty string,
    // since programs can tell the two apart.
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the guard; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

class InputLayer : public engine::Layer {
public:
    static InputLayer* create(std::vector<std::string>* journal) {
        return engine::createAutoreleased<InputLayer>(journal);
    }
    bool init(std::vector<std::string>* journal) {
        journal_ = journal;
        return Layer::init();
    }
    void onTouchesBegan(const std::vector<engine::Touch*>& t) override { note("began", t); }
    void onTouchesEnded(const std::vector<engine::Touch*>& t) override { note("ended", t); }
    void onTouchesCancelled(const std::vector<engine::Touch*>& t) override { note("cancelled", t); }
    void onKeyBackClicked() override { journal_->push_back("back"); }

private:
    // Gives lines such as "began 512,384". It reads the first touch only, so the list must not be
    // empty, and the casts drop any fraction of a point.
    void note(const char* phase, const std::vector<engine::Touch*>& touches) {
        const engine::Vec2 at = touches.front()->getLocation();
        journal_->push_back(std::string(phase) + " " + std::to_string(static_cast<int>(at.x)) + "," +
                            std::to_string(static_cast<int>(at.y)));
    }
    // Borrowed: it points into the application that created the layer, which has to outlive the
    // layer's last callback.
    std::vector<std::string>* journal_ = nullptr;
};

// SDL copies the event into its own queue, so the address of the by-value parameter is good
// enough.
void push(SDL_Event event) { SDL_PushEvent(&event); }

SDL_Event key(SDL_Keycode code) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = code;
    return event;
}

SDL_Event windowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    return event;
}

SDL_Event mouseButton(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// The runner's window is not handed out, so ids 1 to 7 are tried until one names a window. With no
// window found the answer is false.
bool isFullscreen() {
    SDL_Window* window = SDL_GetWindowFromID(1);
    for (Uint32 id = 1; window == nullptr && id < 8; ++id) {
        window = SDL_GetWindowFromID(id);
    }
    // The desktop fullscreen flag includes the plain fullscreen bit, so a non-zero result covers
    // both kinds of fullscreen.
    return window != nullptr && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// Launches a scene with one input layer and queues the events a player would make.
class ScriptedApp : public engine::Application {
public:
    explicit ScriptedApp(std::vector<SDL_Event> script) : script_(std::move(script)) {}

    bool applicationDidFinishLaunching() override {
        auto* layer = InputLayer::create(&journal);
        layer->setTouchEnabled(true);
        layer->setKeypadEnabled(true);
        auto* scene = engine::Scene::create();
        scene->addChild(layer);
        engine::Director::getInstance().runWithScene(scene);
        // The events are queued only after the scene has been handed to the director, so that
        // there is a layer to receive them when the runner polls.
        for (const SDL_Event& event : script_) {
            push(event);
        }
        return true;
    }
    void applicationDidEnterBackground() override {
        // The base class goes first, so the journal line shows whether its handling left the
        // director paused.
        Application::applicationDidEnterBackground();
        journal.push_back(std::string("background") + (engine::Director::getInstance().isPaused() ? " paused" : ""));
    }
    void applicationWillEnterForeground() override {
        Application::applicationWillEnterForeground();
        // Fullscreen is noted here because F11 itself leaves no line in the journal; this later
        // callback is where its effect shows.
        journal.push_back(std::string("foreground") + (engine::Director::getInstance().isPaused() ? "" : " running") +
                          (isFullscreen() ? " fullscreen" : ""));
    }

    std::vector<std::string> journal;

private:
    std::vector<SDL_Event> script_;
};

// Traces one script through the runner. The view is 768 points high and SDL counts y downwards, so
// a release at y 0 is journaled as "ended 0,768" and a press at y 768 as "began 0,0". That second
// press is never released by the script: losing focus has to cancel it before the application goes
// to the background.
TEST(DesktopRunner, MouseIsOneTouchEscAndBackspaceAreBackFocusPausesAndF11GoesFullscreen) {
    // The guards are declared before the runner, so the drivers are set when SDL starts and are
    // put back after the runner is gone.
    const ScopedEnv driver("SDL_VIDEODRIVER", std::string("dummy"));
    const ScopedEnv audio("SDL_AUDIODRIVER", std::string("dummy"));
    ScriptedApp app({
        mouseButton(SDL_MOUSEBUTTONDOWN, 512, 384),
        mouseButton(SDL_MOUSEBUTTONUP, 0, 0),
        key(SDLK_ESCAPE),
        key(SDLK_BACKSPACE),
        key(SDLK_F11),
        mouseButton(SDL_MOUSEBUTTONDOWN, 0, 768),
        windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), // the finger that is down lets go
        windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED),
    });
    platform::DesktopOptions options;
    // The script holds no quit event; the limit of three frames is what makes run() return.
    options.frameLimit = 3;
    platform::DesktopRunner runner(options);
    ASSERT_EQ(runner.run(app), 0);
    EXPECT_EQ(app.journal, (std::vector<std::string>{"began 512,384", "ended 0,768", "back", "back", "began 0,0",
                                                     "cancelled 0,0", "background paused",
                                                     "foreground running fullscreen"}));
}

TEST(DesktopRunner, WithoutADisplayItSaysSoInOneLineAndPointsAtHeadless) {
    // With no driver named and neither an X11 nor a Wayland display announced, SDL has no desktop
    // to open a window on.
    const ScopedEnv driver("SDL_VIDEODRIVER", std::nullopt);
    const ScopedEnv display("DISPLAY", std::nullopt);
    const ScopedEnv wayland("WAYLAND_DISPLAY", std::nullopt);
    ScriptedApp app({});
    // The default options are used, without setting a frame limit: run() is expected to give up
    // before it launches the game.
    platform::DesktopRunner runner;
    ::testing::internal::CaptureStderr();
    const int code = runner.run(app);
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 2);
    EXPECT_TRUE(app.journal.empty()) << "the game does not launch";
    // Counting newlines checks that the whole message is one line, whatever its wording.
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
    EXPECT_NE(printed.find("No display"), std::string::npos) << printed;
    EXPECT_NE(printed.find("--headless"), std::string::npos) << printed;
}

} // namespace

namespace {

// Launches an empty scene and notes which backend the director draws with.
class BackendProbe : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        engine::Director::getInstance().runWithScene(engine::Scene::create());
        // The cast also gives null when there is no backend at all, so false means anything other
        // than the GL backend.
        usesGl = dynamic_cast<engine::GlRenderBackend*>(engine::Director::getInstance().getRenderBackend()) != nullptr;
        return true;
    }
    bool usesGl = false;
};

TEST(DesktopRunner, DrawsWithGlWhenTheWindowGetsAContextElseWithSdlAfterOneLine) {
    std::string why;
    // Whether EGL works depends on the machine, so it is tried with a 1 by 1 context and the
    // offscreen cases below take their expectation from the result.
    const bool eglWorks = EglOffscreenContext::create(1, 1, why) != nullptr;
    struct Case {
        const char* driver;
        std::optional<engine::RendererKind> asked;
        bool gl;
        // How often the log must mention the fallback. Asking for SDL's renderer outright is no
        // fallback, so it expects 0 even on the dummy driver, while asking for GL there expects 1.
        std::size_t fallbackLines;
    };
    const Case cases[] = {
        {"dummy", std::nullopt, false, 1}, // no GL there: SDL's renderer, saying so once
        {"dummy", engine::RendererKind::Gl, false, 1},
        {"dummy", engine::RendererKind::Sdl, false, 0},
        {"offscreen", std::nullopt, eglWorks, eglWorks ? 0U : 1U}, // GL through EGL, where EGL works
        {"offscreen", engine::RendererKind::Sdl, false, 0},
    };
    for (const Case& c : cases) {
        const ScopedEnv driver("SDL_VIDEODRIVER", std::string(c.driver));
        const ScopedEnv audio("SDL_AUDIODRIVER", std::string("dummy"));
        // A new capture for each case keeps the lines of one run out of the count of the next.
        enginetest::LogCapture log;
        BackendProbe app;
        platform::DesktopOptions options;
        options.frameLimit = 2;
        options.renderer = c.asked;
        platform::DesktopRunner runner(options);
        ASSERT_EQ(runner.run(app), 0) << c.driver;
        EXPECT_EQ(app.usesGl, c.gl) << c.driver;
        EXPECT_EQ(log.count("drawing with SDL's renderer"), c.fallbackLines) << c.driver;
    }
}

} // namespace
