// Card_View: the invitation card, phase 1. For now a screen with the common shape only (analytics name, back key after
// 3 s along the navigation graph); its content comes with the scene itself.
#pragma once

#include "Classes/GameScene.h"

class Card_View final : public GameScene<Card_View> {
public:
    static constexpr SceneTraits kTraits{
        SceneId::Card_View, "Card_View", "snugglepawsgala_Card_View", true, true, true};

protected:
    bool buildContent() override;
};
