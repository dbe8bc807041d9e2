/*
 * Holds the game's screen graph as data and carries out the changes it allows. follow asks
 * routeFor for a route, using the global Selected_Level, and hands it to changeScene, which builds
 * the target through its maker in kScreens before the director replaces the running scene. Fixed
 * moves are rows of kEdges, while the settings panel's next and previous are worked out from the
 * selected phase. A new screen needs a row in kScreens to be made and rows in kEdges to be reached
 * and left.
 */
#include "Classes/Navigation.h"

#include "Classes/Card_View.h"
#include "Classes/Charecter_Selection.h"
#include "Classes/DressUp_View.h"
#include "Classes/Globals.h"
#include "Classes/Level_Selection.h"
#include "Classes/Main_Screen.h"
#include "Classes/Pillow_View.h"
#include "Classes/SceneLayer.h"
#include "Classes/SplashScreen.h"
#include "Classes/Story_Screen.h"
#include "Classes/View3_Eating_View.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/TransitionRoundFade.h"

#include <algorithm>
#include <array>

namespace {

struct Screen {
    SceneId id;
    const char* className;
    engine::Scene* (*maker)();
};

template <class T> constexpr Screen screenOf() {
    return Screen{T::kTraits.id, T::kTraits.className, &T::scene};
}

// Searched by id, so the order is free. An id without a row here makes makeScene return null and
// className return "?", and the change is then refused.
constexpr std::array<Screen, 9> kScreens = {
    screenOf<SplashScreen>(),      screenOf<Main_Screen>(),         screenOf<Level_Selection>(),
    screenOf<Story_Screen>(),      screenOf<Card_View>(),           screenOf<Pillow_View>(),
    screenOf<View3_Eating_View>(), screenOf<Charecter_Selection>(), screenOf<DressUp_View>(),
};

struct Edge {
    SceneId from;
    Trigger trigger;
    Route route;
};

constexpr float kNone = 0;
constexpr float kStandard = Navigation::kStandardFade;
constexpr float kLong = Navigation::kLongFade;

// The first row that matches both screen and trigger wins, so a pair may appear once; a second row
// for it would never be reached.
constexpr std::array<Edge, 19> kEdges = {{
    {SceneId::SplashScreen, Trigger::Timeout, {SceneId::Main_Screen, kNone}},
    {SceneId::Main_Screen, Trigger::PlayButton, {SceneId::Level_Selection, kStandard}},
    {SceneId::Level_Selection, Trigger::HomeButton, {SceneId::Main_Screen, kStandard}},
    {SceneId::Level_Selection, Trigger::BackKey, {SceneId::Main_Screen, kStandard}},
    {SceneId::Level_Selection, Trigger::PhaseButton1, {SceneId::Story_Screen, kStandard}},
    {SceneId::Level_Selection, Trigger::PhaseButton2, {SceneId::Pillow_View, kStandard}},
    {SceneId::Level_Selection, Trigger::PhaseButton3, {SceneId::View3_Eating_View, kStandard}},
    {SceneId::Level_Selection, Trigger::PhaseButton4, {SceneId::Charecter_Selection, kStandard}},
    {SceneId::Story_Screen, Trigger::NextButton, {SceneId::Card_View, kStandard}},
    {SceneId::Story_Screen, Trigger::BackKey, {SceneId::Level_Selection, kStandard}},
    {SceneId::Card_View, Trigger::BackKey, {SceneId::Level_Selection, kStandard}},
    {SceneId::Pillow_View, Trigger::BackKey, {SceneId::Level_Selection, kStandard}},
    {SceneId::View3_Eating_View, Trigger::BackKey, {SceneId::Level_Selection, kStandard}},
    {SceneId::Charecter_Selection, Trigger::BackKey, {SceneId::Level_Selection, kStandard}},
    {SceneId::Charecter_Selection, Trigger::BackButton, {SceneId::Level_Selection, kStandard}},
    {SceneId::Charecter_Selection, Trigger::PetChosen, {SceneId::DressUp_View, kLong}},
    {SceneId::DressUp_View, Trigger::BackKey, {SceneId::Charecter_Selection, kStandard}},
    {SceneId::DressUp_View, Trigger::PetsButton, {SceneId::Charecter_Selection, kLong}},
    {SceneId::DressUp_View, Trigger::HomeButton, {SceneId::Level_Selection, kStandard}},
}};

bool isPhaseScene(SceneId id) {
    // Rests on the order of SceneId: whatever is declared from Story_Screen on counts as a phase
    // scene and answers the panel's triggers.
    return id >= SceneId::Story_Screen;
}

// The settings panel's arrows walk the phases 1, 2, 3, 4; going back from 2 skips the story.
std::optional<SceneId> panelTarget(Trigger trigger, int level) {
    if (trigger == Trigger::PanelNext && level >= 1 && level <= 3) {
        return Navigation::phaseScene(level + 1);
    }
    if (trigger == Trigger::PanelPrevious && level >= 2 && level <= 4) {
        // Phase 1 has two screens, and stepping back from phase 2 lands on its second, Card_View.
        // From phase 3 the step gives phaseScene(2), Pillow_View; from phase 1 it gives nothing.
        return level == 2 ? SceneId::Card_View : Navigation::phaseScene(level - 1);
    }
    return std::nullopt;
}

} // namespace

std::optional<Route> Navigation::routeFor(SceneId from, Trigger trigger, int selectedLevel) {
    if (trigger == Trigger::PanelHome || trigger == Trigger::PanelNext || trigger == Trigger::PanelPrevious) {
        // Panel triggers are settled before the table is searched, so a row for one in kEdges
        // would have no effect.
        if (!isPhaseScene(from)) {
            return std::nullopt;
        }
        if (trigger == Trigger::PanelHome) {
            return Route{SceneId::Level_Selection, kLong};
        }
        const auto target = panelTarget(trigger, selectedLevel);
        return target ? std::optional<Route>(Route{*target, kLong}) : std::nullopt;
    }
    const auto* const edge = std::find_if(kEdges.begin(), kEdges.end(),
                                          [&](const Edge& e) { return e.from == from && e.trigger == trigger; });
    return edge == kEdges.end() ? std::nullopt : std::optional<Route>(edge->route);
}

bool Navigation::follow(SceneId from, Trigger trigger, SceneLayer* caller) {
    const auto route = routeFor(from, trigger, Selected_Level);
    // Checked before the back key's side effects, so a back key that leads nowhere leaves the
    // keypad on and the sounds playing.
    if (!route) {
        return false;
    }
    if (trigger == Trigger::BackKey) {
        if (caller != nullptr) {
            caller->setKeypadEnabled(false);
        }
        engine::AudioEngine::getInstance().stopAllEffects();
    }
    return changeScene(*route, caller);
}

bool Navigation::changeScene(const Route& route, SceneLayer* caller) {
    // The new scene is made before the director is touched, so a failure leaves the running scene
    // whole and needs no more than unlocking the caller.
    engine::Scene* next = makeScene(route.to);
    if (next == nullptr) {
        engine::log("Navigation: %s could not be opened; the running scene stays", className(route.to));
        if (caller != nullptr) {
            caller->unlockAfterFailedSceneChange();
        }
        return false;
    }
    auto& director = engine::Director::getInstance();
    // A duration of 0, as on the splash's hand-over, skips the transition object and swaps the
    // scenes directly.
    if (route.transitionSeconds > 0) {
        director.replaceScene(engine::TransitionRoundFade::create(route.transitionSeconds, next));
    } else {
        director.replaceScene(next);
    }
    return true;
}

engine::Scene* Navigation::makeScene(SceneId id) {
    const auto* const screen =
        std::find_if(kScreens.begin(), kScreens.end(), [&](const Screen& s) { return s.id == id; });
    return screen == kScreens.end() ? nullptr : screen->maker();
}

const char* Navigation::className(SceneId id) {
    const auto* const screen =
        std::find_if(kScreens.begin(), kScreens.end(), [&](const Screen& s) { return s.id == id; });
    return screen == kScreens.end() ? "?" : screen->className;
}

std::optional<SceneId> Navigation::phaseScene(int phase) {
    constexpr std::array<SceneId, 4> kFirstScreens = {SceneId::Story_Screen, SceneId::Pillow_View,
                                                      SceneId::View3_Eating_View, SceneId::Charecter_Selection};
    if (phase < 1 || phase > 4) {
        return std::nullopt;
    }
    // Phases count from 1 and the array from 0: phase 3 reads slot 2, View3_Eating_View. The range
    // test above keeps the index within 0 to 3.
    return kFirstScreens[static_cast<std::size_t>(phase - 1)];
}
