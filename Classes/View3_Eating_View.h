// View3_Eating_View: the refreshments, phase 3. For now a screen with the common shape only (analytics name, back key
// after 3 s along the navigation graph); its content comes with the scene itself.
#pragma once

#include "Classes/GameScene.h"

class View3_Eating_View final : public GameScene<View3_Eating_View> {
public:
    static constexpr SceneTraits kTraits{
        SceneId::View3_Eating_View, "View3_Eating_View", "snugglepawsgala_View3_Eating_View", true, true, true};

protected:
    bool buildContent() override;
};
