// FrameWindow: a window that only shows finished frames, for watching a run that plays on the fixed
// headless clock (the scripted player, a replay). Each frame is held to 1/60 s of real time, so the
// run goes at the speed it would on a device. It reads no input but the close button. Without a
// display it prints one line saying so and is not ok().
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class FrameWindow {
public:
    FrameWindow(int width, int height, const std::string& title);
    ~FrameWindow();
    FrameWindow(const FrameWindow&) = delete;
    FrameWindow& operator=(const FrameWindow&) = delete;

    [[nodiscard]] bool ok() const;
    // Shows an RGBA frame (top row first) once its 1/60 s has come; false once the window was closed.
    bool show(const std::vector<uint8_t>& rgba, int width, int height);

private:
    struct Window;
    std::unique_ptr<Window> window_;
};

} // namespace platform
