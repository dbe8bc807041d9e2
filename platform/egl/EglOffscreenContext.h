// EglOffscreenContext: a GL ES 2 context with no window, through EGL: Mesa's surfaceless platform
// when it has one (no display server, llvmpipe on the CPU), else the default display. A pbuffer of
// the given size is its default framebuffer. For the headless runner, tests and the JVM host's
// stand-in of the Android surface. Depends on EGL only; never on the engine.
#pragma once

#include <memory>
#include <string>

class EglOffscreenContext {
public:
    // Made current on the calling thread. Null, with the reason in `why`, when EGL or an ES 2
    // context is not available.
    [[nodiscard]] static std::unique_ptr<EglOffscreenContext> create(int width, int height, std::string& why);
    ~EglOffscreenContext();
    EglOffscreenContext(const EglOffscreenContext&) = delete;
    EglOffscreenContext& operator=(const EglOffscreenContext&) = delete;

    [[nodiscard]] bool makeCurrent() const;
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }

private:
    EglOffscreenContext() = default;

    void* display_ = nullptr;
    void* surface_ = nullptr;
    void* context_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};
