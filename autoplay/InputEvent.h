// InputEvent: one thing the outside world did to the game (a touch set, the back key, pause, resume,
// a new surface, a screen-fitting call, a new device language), stamped with the number of frames
// run before it. Touches are in view pixels, as the host gives them, so a replay needs no mapping.
#pragma once

#include "engine/input/TouchDispatcher.h"

#include <string>
#include <vector>

enum class InputKind { Touch, BackKey, Pause, Resume, Surface, ScaleMyView, Language };

struct InputEvent {
    long frame = 0;
    InputKind kind = InputKind::BackKey;
    engine::TouchPhase phase = engine::TouchPhase::Began; // Touch
    std::vector<engine::TouchPoint> points;               // Touch
    int width = 0;                                        // Surface
    int height = 0;
    std::string text; // ScaleMyView, Language
};
