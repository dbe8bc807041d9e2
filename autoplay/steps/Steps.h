// The scripted walk through the game, one file of steps per part of it. Every phase's list starts on
// a settled hub (its four pictures popped in) and ends back on a settled hub, so the lists chain in
// any order; MenuSteps.cpp holds the way in (launch, splash, title, hub) and the way out (home).
// How to add steps: autoplay/README.md.
#pragma once

#include "autoplay/Step.h"

namespace steps {

[[nodiscard]] StepList menuOpening(); // launch to a settled hub
[[nodiscard]] StepList card();        // phase 1: story, card
[[nodiscard]] StepList pillow();      // phase 2
[[nodiscard]] StepList eating();      // phase 3
[[nodiscard]] StepList dressUp();     // phase 4: character selection, dress-up
[[nodiscard]] StepList menuClosing(); // from the hub to the title
// All of the above, in that order.
[[nodiscard]] StepList fullWalk();

// Shared moves. From a settled hub, a tap on phase `phase`'s picture; expects `firstScene`.
[[nodiscard]] Step openPhase(int phase, const std::string& firstScene);
// The back key once it works (3 s after the scene was made), back to a settled hub.
[[nodiscard]] StepList backKeyToHub(const std::string& from);
// Waits for the hub's four pictures to pop in; `caption` names the picture, empty for none.
[[nodiscard]] Step hubSettles(const std::string& caption);

} // namespace steps
