// Phase 4, from the hub and back: the character selection, then the dress-up. Both are placeholders
// for now: the selection opens, and the back key leads home to the hub. Play it to completion here,
// with the player's input only.
#include "autoplay/Player.h"
#include "autoplay/steps/Steps.h"

namespace steps {

StepList dressUp() {
    StepList list{openPhase(4, "Charecter_Selection")};
    for (Step& step : backKeyToHub("Charecter_Selection")) {
        list.push_back(std::move(step));
    }
    return list;
}

} // namespace steps
