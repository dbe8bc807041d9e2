// The menu screens: launch, splash, title (a toy, the title, the music switch), the hub, and home.
#include "autoplay/Player.h"
#include "autoplay/steps/Steps.h"

namespace steps {

namespace {
// The back key and touch on the title are armed 3 s after a scene is made.
constexpr double kArmed = 3.2;
// The hub pops its pictures in from 1 s after creation, 0.2 s apart, each for 0.5 s.
constexpr double kHubPopIn = 2.2;
} // namespace

Step hubSettles(const std::string& caption) {
    return {"hub: the four phases pop in", [](Player& p) { p.wait(kHubPopIn); },
            Expectation::node("LvlScreen_4.png", 2), caption, 0};
}

Step openPhase(int phase, const std::string& firstScene) {
    const std::string picture = "LvlScreen_" + std::to_string(phase) + ".png";
    return {"hub: phase " + std::to_string(phase), [picture](Player& p) { p.tapNode(picture); },
            Expectation::scene(firstScene, 3), "", 0};
}

StepList backKeyToHub(const std::string& from) {
    return {
        {from + ": back key",
         [](Player& p) {
             p.wait(kArmed);
             p.backKey();
         },
         Expectation::scene("Level_Selection", 3), "", 0},
        hubSettles(""),
    };
}

StepList menuOpening() {
    return {
        {"launch", [](Player& p) { p.launch(); }, Expectation::scene("SplashScreen", 0.1), "", 0},
        {"splash hands over to the title", nullptr, Expectation::scene("Main_Screen", 3), "", 0},
        {"title: the voice", nullptr, Expectation::sound("playEffect SNUGGLEPAWSGALA.mp3", 3),
         "title with the pets and the toys", 1.0},
        {"title: a toy",
         [](Player& p) {
             p.wait(kArmed);
             p.tapNode("main_Toy1.png");
         },
         Expectation::sound("playEffect rattle toy.mp3", 0.5), "title: the toy spins", 0.4},
        {"title: the title", [](Player& p) { p.tapNode("English.png"); },
         Expectation::sound("playEffect SNUGGLEPAWSGALA.mp3", 0.5), "", 0},
        {"title: music off", [](Player& p) { p.tapNode("main_Sound_On.png"); },
         Expectation::sound("setBackgroundMusicVolume 0", 0.5), "title: music off", 0.3},
        // The switch keeps the name of the picture it was placed with.
        {"title: music on", [](Player& p) { p.tapNode("main_Sound_On.png"); },
         Expectation::sound("setBackgroundMusicVolume 1", 0.5), "", 0},
        {"title: play", [](Player& p) { p.tapNode("main_Play.png"); }, Expectation::scene("Level_Selection", 3), "", 0},
        hubSettles("hub after the pop-in"),
    };
}

StepList menuClosing() {
    return {
        {"hub: home", [](Player& p) { p.tapNode("stting_Home.png"); }, Expectation::scene("Main_Screen", 3), "", 0},
    };
}

StepList fullWalk() {
    StepList walk;
    for (StepList part : {menuOpening(), card(), pillow(), eating(), dressUp(), menuClosing()}) {
        walk.insert(walk.end(), part.begin(), part.end());
    }
    return walk;
}

} // namespace steps
