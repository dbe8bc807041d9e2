// Phase 1, from the hub and back: the story intro, its next button, then the invitation card. The
// card is a placeholder for now: it opens, and the back key leads home to the hub. Play it to
// completion here, with the player's input only.
#include "autoplay/Player.h"
#include "autoplay/steps/Steps.h"

namespace steps {

StepList card() {
    StepList list{
        openPhase(1, "Story_Screen"),
        {"story: the girl speaks", nullptr,
         Expectation::sound("playEffect I WISH TO INVITE ALL THE GLIMMERKINS FOR NIGHTFROLIC.mp3", 2),
         "story with the hand", 1.6},
        {"story: next", [](Player& p) { p.tapNode("Main_next_bitton.png"); }, Expectation::scene("Card_View", 3), "",
         0},
    };
    for (Step& step : backKeyToHub("Card_View")) {
        list.push_back(std::move(step));
    }
    return list;
}

} // namespace steps
