// Screens for the widget tests: an empty screen that takes a phase scene's place in the navigation
// table, and one that also answers the settings panel as the dress-up scene does, recording its calls.
#pragma once

#include "Classes/GameScene.h"
#include "Classes/SettingPanelParent.h"
#include "engine/scene/Director.h"
#include "tests/game/GameDriver.h"

#include <string>
#include <vector>

class WidgetTestScene final : public GameScene<WidgetTestScene> {
public:
    static constexpr SceneTraits kTraits{SceneId::Pillow_View, "WidgetTestScene", nullptr, true, true, true};

protected:
    bool buildContent() override { return true; }
};

class DressUpTestScene final : public GameScene<DressUpTestScene>, public SettingPanelParent {
public:
    static constexpr SceneTraits kTraits{SceneId::DressUp_View, "DressUpTestScene", nullptr, true, true, true};

    void SetClothman() override { calls.emplace_back("SetClothman"); }
    void hideall() override { calls.emplace_back("hideall"); }
    void showall() override { calls.emplace_back("showall"); }

    std::vector<std::string> calls;

protected:
    bool buildContent() override { return true; }
};

// Launches the game and runs a fresh T in place of the splash; null when that failed.
template <class T> T* openTestScene(GameDriver& game) {
    if (!game.launch()) {
        return nullptr;
    }
    engine::Director::getInstance().replaceScene(T::scene());
    game.frames(1);
    return dynamic_cast<T*>(game.runningLayer());
}
