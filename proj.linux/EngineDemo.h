// EngineDemo: a small self-contained scene that shows the engine working (sprites drawn from pixels
// made at run time, motion, a round-fade transition between two scenes on a tap or every few
// seconds). A stand-in until the game's own scenes land.
#pragma once

#include "engine/base/Application.h"

namespace demo {

class EngineDemo : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
};

} // namespace demo
