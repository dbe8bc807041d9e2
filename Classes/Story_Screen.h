// Story_Screen: the story intro of phase 1. For now a screen with the common shape only (analytics name, back key after
// 3 s along the navigation graph); its content comes with the scene itself.
#pragma once

#include "Classes/GameScene.h"

class Story_Screen final : public GameScene<Story_Screen> {
public:
    static constexpr SceneTraits kTraits{
        SceneId::Story_Screen, "Story_Screen", "snugglepawsgala_Story_Screen", true, true, true};

protected:
    bool buildContent() override;
};
