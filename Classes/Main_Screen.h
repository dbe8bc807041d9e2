// Main_Screen: the title screen. For now the common shape with its own rules: touch and the back key
// come on together 3 s after creation, the back key asks the host for its instance and the scene
// stays, and 1 s after creation the host shows its more-games button and its home-screen pop-up.
#pragma once

#include "Classes/GameScene.h"

class Main_Screen final : public GameScene<Main_Screen> {
public:
    static constexpr SceneTraits kTraits{
        SceneId::Main_Screen, "Main_Screen", "snugglepawsgala_Main_Screen", false, true, true};
    static constexpr float kHostButtonsDelay = 1.0F;

    void keyPadTouch(float dt) override;

protected:
    bool buildContent() override;
    void onBackKey() override;

private:
    void showHostButtons(float dt);
};
