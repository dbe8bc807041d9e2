// Phase 3, from the hub and back. Its screen is a placeholder for now: it opens, and the back key
// leads home to the hub. Play it to completion here, with the player's input only.
#include "autoplay/Player.h"
#include "autoplay/steps/Steps.h"

namespace steps {

StepList eating() {
    StepList list{openPhase(3, "View3_Eating_View")};
    for (Step& step : backKeyToHub("View3_Eating_View")) {
        list.push_back(std::move(step));
    }
    return list;
}

} // namespace steps
