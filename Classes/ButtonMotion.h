// ButtonMotion: the button animations the menu screens share: the press pulse and the idle heartbeat.
// Builders only: each call returns a new autoreleased action for the caller to run.
#pragma once

namespace engine {
class Action;
class ActionInterval;
} // namespace engine

class ButtonMotion {
public:
    // Scale to 0.9 × rest in 0.5 s, then back to rest in 0.5 s, the two under back-out easing.
    [[nodiscard]] static engine::ActionInterval* pulse(float rest);
    // For ever: wait `wait` s (none when 0), then `beats` times scale to `peak` in 0.2 s and back to
    // `rest` in 0.2 s.
    [[nodiscard]] static engine::Action* heartbeat(float wait, float peak, float rest, unsigned beats);
};
