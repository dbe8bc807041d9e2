// WebRunner: the game in the page's canvas, one frame per browser animation frame. The canvas fills
// the window at the device's pixel density; the mouse and each finger are touches (PointerInput), Esc
// and Backspace the back key; a hidden page pauses the game. The application launches once the store
// is read in from IndexedDB, and the store goes back after each write. With the fixed clock each
// frame is 1/60 s of game time (runs that must match the native headless build), and the page can
// hold the game at a moment. Emscripten only.
#pragma once

#include <memory>
#include <string>

namespace engine {
class Application;
}

namespace platform {

struct WebOptions {
    bool fixedClock = false;
    // Where the store lives; kept in IndexedDB.
    std::string writableFolder = "/snuggle/";
    std::string storeFileName = "UserDefault.xml";
};

class WebRunner {
public:
    explicit WebRunner(WebOptions options = {});
    ~WebRunner();
    WebRunner(const WebRunner&) = delete;
    WebRunner& operator=(const WebRunner&) = delete;

    // Opens the canvas and hands the page's frames to the game; returns at once (the browser drives
    // the frames). The application launches once the store is ready. False when there is no canvas.
    bool start(engine::Application& app);

private:
    struct Canvas;
    void frame();
    void launch();

    WebOptions options_;
    std::unique_ptr<Canvas> canvas_;
    engine::Application* app_ = nullptr;
    bool launched_ = false;
    double gameTime_ = 0;
    double lastFrameMs_ = 0;
};

} // namespace platform
