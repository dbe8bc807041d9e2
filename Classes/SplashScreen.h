// SplashScreen: the first scene. One full-screen picture for half a second, then the main screen,
// with no transition. No back key, no analytics name, no touch line; touches do nothing.
#pragma once

#include "Classes/GameScene.h"

namespace engine {
class Sprite;
}

class SplashScreen final : public GameScene<SplashScreen> {
public:
    static constexpr SceneTraits kTraits{SceneId::SplashScreen, "SplashScreen", nullptr, true, false, false};
    static constexpr float kShowSeconds = 0.5F;

    void RunMyScene(float dt);
    [[nodiscard]] const engine::Sprite* getSplashSprite() const { return splash_; }

protected:
    void beforeHostReports() override;
    bool buildContent() override;

private:
    engine::Sprite* splash_ = nullptr; // not owning: a child of this layer
};
