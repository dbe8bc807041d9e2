// Level_Selection: the hub between the title screen and the four play phases. Four phase pictures pop
// in one after the other from 1 s; a tap on one records the phase in Selected_Level, celebrates the
// tap and opens the phase 0.2 s later. The home button returns to the title screen. The hub asks the
// host for an interstitial (1.5 s) and shows its more-games button (1 s). One tap starts at most one
// scene change: the home button is tested first, and a tap it takes goes no further.
#pragma once

#include "Classes/GameScene.h"

#include <array>

namespace engine {
class Sprite;
}

class Level_Selection final : public GameScene<Level_Selection> {
public:
    static constexpr SceneTraits kTraits{
        SceneId::Level_Selection, "Level_Selection", "snugglepawsgala_Level_Selection", true, true, true};
    static constexpr int kPhases = 4;
    static constexpr float kLevelShowDelay = 1.0F;
    static constexpr float kFullAddDelay = 1.5F;
    static constexpr float kShowMoreDelay = 1.0F;
    static constexpr float kOpenPhaseDelay = 0.2F;

    // Pops the four phase pictures in, 0.2 s apart.
    void LevelShow(float dt);
    // Asks the host for an interstitial.
    void FullAdd(float dt);
    // Shows the host's more-games button.
    void ShowMOre(float dt);
    // Hides the more-games button and opens the phase of Selected_Level.
    void OpenPhase(float dt);

    // Index 0 to 3 for phases 1 to 4; null for another index or a picture that could not be loaded.
    [[nodiscard]] engine::Sprite* getPhaseSprite(int index) const;
    [[nodiscard]] engine::Sprite* getHomeButton() const { return homeButton; }

protected:
    bool buildContent() override;
    void touchBegan(engine::Vec2 point) override;

private:
    void pressHome();
    void choosePhase(int index);

    // Not owning: all are children of this layer.
    engine::Sprite* background = nullptr;
    std::array<engine::Sprite*, kPhases> phaseSprites{};
    std::array<engine::Vec2, kPhases> phasePositions{};
    engine::Sprite* homeButton = nullptr;
};
