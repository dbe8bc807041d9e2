// Charecter_Selection: choosing a pet, the start of phase 4. The four pets sit on four chairs, each in
// the outfit stored for it, and a voice asks the child to choose. Only the invisible touch areas
// choose a pet (in the order 1 to 4); the choice is stored in Selected_Char, a sparkle plays where the
// pet's touch area stands and the dress-up scene opens 0.5 s later. The back button and the back key
// (from 3 s on) lead to the hub. Every second each pet is offered one random expression, queued only
// when nothing waits behind the one playing, so the pets never stand still and the queues stay short.
// A tap the back button takes goes no further.
#pragma once

#include "Classes/DressUpPet.h"
#include "Classes/GameScene.h"

#include <array>

namespace engine {
class Label;
class Sprite;
} // namespace engine

class Charecter_Selection final : public GameScene<Charecter_Selection> {
public:
    static constexpr SceneTraits kTraits{
        SceneId::Charecter_Selection, "Charecter_Selection", "snugglepawsgala_Charecter_Selection", true, true, true};
    static constexpr float kExpressionInterval = 1.0F;
    static constexpr float kStartingSoundDelay = 0.1F;
    static constexpr float kRedirectDelay = 0.5F;

    // The voice asking for a choice.
    void StartingSound(float dt);
    // One random expression offered to one pet (pet 3: both its instances).
    void randomEXPChar1(float dt);
    void randomEXPChar2(float dt);
    void randomEXPChar3(float dt);
    void randomEXPChar4(float dt);
    // Opens the dress-up scene for Selected_Char.
    void lvlredirect(float dt);

    // Pet 1 to 4; empty nodes for another number.
    [[nodiscard]] const DressUpPet::Nodes& getPet(int pet) const;
    [[nodiscard]] const engine::Sprite* getTouchArea(int pet) const;
    [[nodiscard]] const engine::Sprite* getBackButton() const { return back_button; }
    [[nodiscard]] const engine::Label* getTitle() const { return title; }

protected:
    bool buildContent() override;
    void touchBegan(engine::Vec2 point) override;

private:
    void buildFurniture();
    void buildPets();
    void offerExpression(int pet);
    void pressBack();
    void choosePet(int pet);

    // Not owning: all are children of this layer.
    engine::Sprite* back_button = nullptr;
    engine::Label* title = nullptr;
    std::array<engine::Sprite*, DressUpPet::kPets> touch_areas{};
    std::array<DressUpPet::Nodes, DressUpPet::kPets> pets{};
};
