// HeadlessRunner: the game without a window, for tests, benchmarks and screenshots. A fixed clock of
// 1/60 s a frame, scripted input in view coordinates (window pixels, origin top-left), the host's
// pause/resume, and a renderer that draws only when a frame is captured: SDL's software renderer on
// an off-screen surface, or the GL renderer into a framebuffer of a windowless EGL context (Mesa on
// the CPU; SDL's again, after one log line, where EGL cannot start), made with the surface size as a
// device's surface is, before the first frame. One runner at a time: it starts from a reset director (no scene, no callbacks), sets the
// view and the frame size, and resets the director again when it goes.
#pragma once

#include "engine/base/Size.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/RendererKind.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Application;
}

namespace platform {

class HeadlessRunner {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    // The surface (and the director's frame size) in pixels.
    explicit HeadlessRunner(int width = 1024, int height = 768,
                            engine::RendererKind renderer = engine::RendererKind::Sdl);
    ~HeadlessRunner();
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    // Runs the application's launch; false when it fails.
    bool launch(engine::Application& app);

    void stepFrame();
    // Whole frames until at least `seconds` have passed (a tiny tolerance absorbs rounding).
    void advance(double seconds);
    [[nodiscard]] double getTime() const { return time_; }

    void touchBegan(int id, engine::Vec2 viewPoint);
    void touchMoved(int id, engine::Vec2 viewPoint);
    void touchEnded(int id, engine::Vec2 viewPoint);
    void touchCancelled(int id, engine::Vec2 viewPoint);
    void touches(engine::TouchPhase phase, const std::vector<engine::TouchPoint>& points);
    void backKey();

    // The host hides and shows the game: the application's background/foreground hooks (or the
    // director's pause/resume when no application exists). Touches still down are cancelled.
    void pause();
    void resume();

    void setSurfaceSize(int width, int height);
    [[nodiscard]] engine::Size getSurfaceSize() const;
    // What captures draw with (SDL's when GL was asked for and could not start).
    [[nodiscard]] engine::RendererKind getRenderer() const;

    // Whether each frame is drawn within the frame, as on a device (for timing figures); else frames
    // draw only when captured. Captures draw the scene again either way, so they show the same.
    void setDrawEachFrame(bool on) { drawEachFrame_ = on; }

    // The current scene rendered at the surface size: RGBA, top row first.
    [[nodiscard]] std::vector<uint8_t> captureFrame();
    // False (logged) when the file cannot be written.
    [[nodiscard]] bool saveFrame(const std::string& pngPath);

private:
    struct Surface;
    struct GlTarget;
    struct SoftwareTarget;
    std::unique_ptr<GlTarget> gl_; // with the GL renderer
    std::unique_ptr<SoftwareTarget> software_; // with SDL's, drawing through surface_
    std::unique_ptr<Surface> surface_;
    int width_ = 0;
    int height_ = 0;
    double time_ = 0;
    bool drawEachFrame_ = false;
};

} // namespace platform
