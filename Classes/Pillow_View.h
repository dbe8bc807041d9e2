// Pillow_View: the pillow fight, phase 2. For now a screen with the common shape only (analytics name, back key after
// 3 s along the navigation graph); its content comes with the scene itself.
#pragma once

#include "Classes/GameScene.h"

class Pillow_View final : public GameScene<Pillow_View> {
public:
    static constexpr SceneTraits kTraits{
        SceneId::Pillow_View, "Pillow_View", "snugglepawsgala_Pillow_View", true, true, true};

protected:
    bool buildContent() override;
};
