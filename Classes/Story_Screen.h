// Story_Screen: the story intro of phase 1. In a bedroom the girl says she wants to invite the pets to
// a sleep-over (0.7 s); the speech pop-up with the story text grows in at 1 s; at 2 s the next button
// starts to beat, the hint hand blinks beside it and the button is armed. One tap on the armed button
// stops the voice and opens the invitation card 0.2 s later. The back key (from 3 s) returns to the
// level selection. The girl draws a random expression every second.
#pragma once

#include "Classes/GameScene.h"
#include "Classes/PillowRoom.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine
namespace skeleton {
class SkeletonAnimation;
}

class Story_Screen final : public GameScene<Story_Screen> {
public:
    static constexpr SceneTraits kTraits{
        SceneId::Story_Screen, "Story_Screen", "snugglepawsgala_Story_Screen", true, true, true};
    static constexpr float kVoiceDelay = 0.7F;
    static constexpr float kPopupDelay = 1.0F;
    static constexpr float kArmDelay = 1.0F; // after the pop-up
    static constexpr float kExpressionInterval = 1.0F;
    static constexpr float kOpenPhaseDelay = 0.2F;

    // The girl's voice line.
    void firstvocal(float dt);
    // Grows the pop-up and the story text in; arms the next button a second later.
    void PopupShow(float dt);
    // The next button's heartbeat and the blinking hand; arms the button.
    void ManageTouch(float dt);
    // One random expression offered to the girl.
    void CharRandomEXP(float dt);
    // Opens the invitation card.
    void OpenPhase(float dt);
    // One more of the card's wording labels rendered, a frame each once the pop-up has grown, so that
    // the frame that builds the card does not render them all.
    void renderCardAhead(float dt);

    [[nodiscard]] const skeleton::SkeletonAnimation* getGirl() const { return girl; }
    [[nodiscard]] const engine::Sprite* getPopup() const { return popup; }
    [[nodiscard]] const engine::Label* getStoryLabel() const { return storyLabel; }
    [[nodiscard]] const engine::Sprite* getNextButton() const { return nextButton; }
    [[nodiscard]] bool isNextButtonArmed() const { return nextArmed; }

protected:
    bool buildContent() override;
    void touchBegan(engine::Vec2 point) override;

private:
    void buildRoom(bool phone);
    void buildStory();

    // Not owning: all are children of this layer.
    PillowRoom room;
    engine::Sprite* ball = nullptr;
    skeleton::SkeletonAnimation* girl = nullptr;
    engine::Sprite* popup = nullptr;
    engine::Label* storyLabel = nullptr;
    engine::Sprite* nextButton = nullptr;
    int cardLabelsAhead = 0;
    bool nextArmed = false;
};
