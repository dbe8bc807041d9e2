// Navigation: the one map of how the game's screens replace each other: for each screen and trigger,
// the screen that follows and the round-fade transition's duration (none for 0). There is no scene
// stack: every change replaces the running scene. A target whose scene cannot be made leaves the
// running scene in place, logged, with the caller's touch turned back on (and its back key, once armed).
#pragma once

#include "Classes/SceneId.h"

#include <optional>

namespace engine {
class Scene;
}
class SceneLayer;

enum class Trigger {
    Timeout,    // the splash's hand-over
    PlayButton, // Main_Screen
    BackKey,
    HomeButton,   // Level_Selection, DressUp_View
    PhaseButton1, // Level_Selection
    PhaseButton2,
    PhaseButton3,
    PhaseButton4,
    NextButton, // Story_Screen
    BackButton, // Charecter_Selection's on-screen back
    PetChosen,  // Charecter_Selection
    PetsButton, // DressUp_View, back to the pets
    PanelHome,  // the settings panel of any phase scene
    PanelNext,  // by Selected_Level
    PanelPrevious,
};

struct Route {
    SceneId to;
    float transitionSeconds; // 0: replaced at once
};

class Navigation {
public:
    static constexpr float kStandardFade = 1.0F;
    static constexpr float kLongFade = 1.5F;

    // Where a trigger leads from a screen; nothing where the graph has no edge (the panel's next
    // button in phase 4, its previous button in phase 1, the splash's back key, Main_Screen's back key).
    [[nodiscard]] static std::optional<Route> routeFor(SceneId from, Trigger trigger, int selectedLevel);
    // Follows routeFor with the current Selected_Level. A back key first turns the caller's keypad off and
    // stops every sound effect. False when nothing changed.
    static bool follow(SceneId from, Trigger trigger, SceneLayer* caller);
    // The one scene-change helper.
    static bool changeScene(const Route& route, SceneLayer* caller);

    // The scene maker of each screen; null (logged by the maker) when its layer cannot be created.
    [[nodiscard]] static engine::Scene* makeScene(SceneId id);
    [[nodiscard]] static const char* className(SceneId id);
    // The first screen of phases 1 to 4.
    [[nodiscard]] static std::optional<SceneId> phaseScene(int phase);
};
