// CanvasView: the page's canvas showing finished frames of a run that plays on the fixed headless
// clock (the scripted player in the browser). Showing a frame hands control back to the browser for
// a moment (so the page draws it and stays responsive); the run must be built with asyncify for that.
// Emscripten only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class CanvasView {
public:
    CanvasView(int width, int height);
    ~CanvasView();
    CanvasView(const CanvasView&) = delete;
    CanvasView& operator=(const CanvasView&) = delete;

    [[nodiscard]] bool ok() const;
    // Shows an RGBA frame (top row first), stretched to the canvas, and lets the browser run.
    void show(const std::vector<uint8_t>& rgba, int width, int height);
    // Lets the browser run for about `milliseconds` without showing anything new.
    static void yield(int milliseconds = 0);

private:
    struct Canvas;
    std::unique_ptr<Canvas> canvas_;
};

} // namespace platform
