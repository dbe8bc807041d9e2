// Charecter_Selection: choosing a pet, phase 4. For now a screen with the common shape only (analytics name, back key
// after 3 s along the navigation graph); its content comes with the scene itself.
#pragma once

#include "Classes/GameScene.h"

class Charecter_Selection final : public GameScene<Charecter_Selection> {
public:
    static constexpr SceneTraits kTraits{
        SceneId::Charecter_Selection, "Charecter_Selection", "snugglepawsgala_Charecter_Selection", true, true, true};

protected:
    bool buildContent() override;
};
