// DressUp_View: dressing the chosen pet, phase 4. For now a screen with the common shape only (analytics name, back key
// after 3 s along the navigation graph); its content comes with the scene itself.
#pragma once

#include "Classes/GameScene.h"

class DressUp_View final : public GameScene<DressUp_View> {
public:
    static constexpr SceneTraits kTraits{
        SceneId::DressUp_View, "DressUp_View", "snugglepawsgala_DressUp_View", true, true, true};

protected:
    bool buildContent() override;
};
