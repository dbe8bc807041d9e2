// PointerInput: the page's mouse and touch screen as the game's touches. The mouse is one finger and
// every finger on the screen is one; a browser follows a tap with mouse events of its own, so mouse
// events while a finger is down or shortly after one was are dropped: each tap reaches the game once.
// Positions are view pixels; times are milliseconds of any steady clock. Plain code, no SDL.
#pragma once

#include "engine/input/TouchDispatcher.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace platform {

struct PointerTouch {
    engine::TouchPhase phase;
    engine::TouchPoint point;
};

class PointerInput {
public:
    // How long after a finger event the browser's imitation mouse events may still arrive.
    static constexpr double kMouseEchoMs = 800;
    static constexpr int kMouseTouchId = 0;

    std::optional<PointerTouch> mouseDown(engine::Vec2 view, double nowMs);
    std::optional<PointerTouch> mouseMove(engine::Vec2 view, double nowMs);
    std::optional<PointerTouch> mouseUp(engine::Vec2 view, double nowMs);

    std::optional<PointerTouch> fingerDown(int64_t finger, engine::Vec2 view, double nowMs);
    std::optional<PointerTouch> fingerMove(int64_t finger, engine::Vec2 view, double nowMs);
    std::optional<PointerTouch> fingerUp(int64_t finger, engine::Vec2 view, double nowMs);

    // Every touch still down, cancelled (the page lost focus or was hidden).
    [[nodiscard]] std::vector<PointerTouch> cancelAll();

private:
    [[nodiscard]] bool mouseIsEcho(double nowMs) const;
    int freeTouchId() const;

    std::optional<engine::Vec2> mouse_;
    std::map<int64_t, std::pair<int, engine::Vec2>> fingers_; // finger → touch id, last position
    std::optional<double> lastFingerMs_;
};

} // namespace platform
