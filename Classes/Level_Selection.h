// Level_Selection: the hub with the four phases. For now a screen with the common shape only (analytics name, back key
// after 3 s along the navigation graph); its content comes with the scene itself.
#pragma once

#include "Classes/GameScene.h"

class Level_Selection final : public GameScene<Level_Selection> {
public:
    static constexpr SceneTraits kTraits{
        SceneId::Level_Selection, "Level_Selection", "snugglepawsgala_Level_Selection", true, true, true};

protected:
    bool buildContent() override;
};
