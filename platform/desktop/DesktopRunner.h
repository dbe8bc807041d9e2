// DesktopRunner: the game in a resizable SDL window with a real clock (vsync, else capped at 60 Hz),
// drawn by our GL renderer when SDL gives the window a GL ES 2 (or desktop GL 2.1) context, else by
// SDL's renderer after one log line saying why.
// The mouse is one touch, Esc and Backspace are the back key, F11 toggles fullscreen, losing focus
// pauses and regaining it resumes. Without a display it prints one line saying so.
#pragma once

#include "engine/render/RendererKind.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Application;
}

namespace platform {

struct DesktopOptions {
    int width = 1024;
    int height = 768;
    std::string title = "Snuggle Paws Gala";
    bool fullscreen = false;
    long frameLimit = 0; // quit after this many frames; 0: run until the window closes
    std::optional<engine::RendererKind> renderer; // nothing: GL when it starts, else SDL's
};

class DesktopRunner {
public:
    explicit DesktopRunner(DesktopOptions options = {});
    ~DesktopRunner();
    DesktopRunner(const DesktopRunner&) = delete;
    DesktopRunner& operator=(const DesktopRunner&) = delete;

    // Opens the window, launches the application and runs until the window closes.
    // Returns the process exit code: 0, or 2 when there is no display or the launch failed.
    int run(engine::Application& app);

private:
    struct Window;
    DesktopOptions options_;
    std::unique_ptr<Window> window_;
};

} // namespace platform
