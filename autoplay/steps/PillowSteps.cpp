// Phase 2, from the hub and back. Its screen is a placeholder for now: it opens, and the back key
// leads home to the hub. Play it to completion here, with the player's input only.
#include "autoplay/Player.h"
#include "autoplay/steps/Steps.h"

namespace steps {

StepList pillow() {
    StepList list{openPhase(2, "Pillow_View")};
    for (Step& step : backKeyToHub("Pillow_View")) {
        list.push_back(std::move(step));
    }
    return list;
}

} // namespace steps
