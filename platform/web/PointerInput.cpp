/*
 * Turns mouse and finger events into touches, letting a move or an end through only for a touch
 * that began here. The mouse keeps one fixed id while it is down; a finger gets the lowest free id
 * above it and keeps that until it lifts. Finger events also stamp the time by which mouse presses
 * are judged to be echoes.
 */
#include "platform/web/PointerInput.h"

namespace platform {

using engine::TouchPhase;

bool PointerInput::mouseIsEcho(double nowMs) const {
    // With the last finger event at 1000 ms, a press at 1799 is an echo and one at 1800 is not.
    return !fingers_.empty() || (lastFingerMs_ && nowMs - *lastFingerMs_ < kMouseEchoMs);
}

std::optional<PointerTouch> PointerInput::mouseDown(engine::Vec2 view, double nowMs) {
    if (mouse_ || mouseIsEcho(nowMs)) {
        return std::nullopt;
    }
    mouse_ = view;
    return PointerTouch{TouchPhase::Began, {kMouseTouchId, view}};
}

std::optional<PointerTouch> PointerInput::mouseMove(engine::Vec2 view, double /*nowMs*/) {
    // No echo test is needed: a dropped press left mouse_ empty, so its moves and release are
    // dropped too. A drag that began before a finger came down can still finish.
    if (!mouse_) {
        return std::nullopt;
    }
    mouse_ = view;
    return PointerTouch{TouchPhase::Moved, {kMouseTouchId, view}};
}

std::optional<PointerTouch> PointerInput::mouseUp(engine::Vec2 view, double /*nowMs*/) {
    if (!mouse_) {
        return std::nullopt;
    }
    mouse_.reset();
    return PointerTouch{TouchPhase::Ended, {kMouseTouchId, view}};
}

int PointerInput::freeTouchId() const {
    const auto taken = [this](int id) {
        for (const auto& [finger, touch] : fingers_) {
            if (touch.first == id) {
                return true;
            }
        }
        return false;
    };
    // With ids 1 and 2 down, lifting the first makes 1 free for the next finger, while the other
    // stays 2.
    int id = kMouseTouchId + 1;
    while (taken(id)) {
        ++id;
    }
    return id;
}

std::optional<PointerTouch> PointerInput::fingerDown(int64_t finger, engine::Vec2 view, double nowMs) {
    lastFingerMs_ = nowMs;
    if (fingers_.count(finger) != 0) {
        return std::nullopt;
    }
    const int id = freeTouchId();
    fingers_[finger] = {id, view};
    return PointerTouch{TouchPhase::Began, {id, view}};
}

std::optional<PointerTouch> PointerInput::fingerMove(int64_t finger, engine::Vec2 view, double nowMs) {
    lastFingerMs_ = nowMs;
    const auto found = fingers_.find(finger);
    if (found == fingers_.end()) {
        return std::nullopt;
    }
    found->second.second = view;
    return PointerTouch{TouchPhase::Moved, {found->second.first, view}};
}

std::optional<PointerTouch> PointerInput::fingerUp(int64_t finger, engine::Vec2 view, double nowMs) {
    lastFingerMs_ = nowMs;
    const auto found = fingers_.find(finger);
    if (found == fingers_.end()) {
        return std::nullopt;
    }
    const int id = found->second.first;
    fingers_.erase(found);
    return PointerTouch{TouchPhase::Ended, {id, view}};
}

std::vector<PointerTouch> PointerInput::cancelAll() {
    std::vector<PointerTouch> cancelled;
    if (mouse_) {
        cancelled.push_back({TouchPhase::Cancelled, {kMouseTouchId, *mouse_}});
        mouse_.reset();
    }
    for (const auto& [finger, touch] : fingers_) {
        // A cancel comes with no position of its own, so the last known one is sent.
        cancelled.push_back({TouchPhase::Cancelled, {touch.first, touch.second}});
    }
    fingers_.clear();
    return cancelled;
}

} // namespace platform
