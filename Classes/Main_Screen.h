// Main_Screen: the title screen. A bedroom with the four pets (plain skeletons), the girl, toys, the
// title picture and three buttons: play (opens the level selection), music on/off and effects on/off.
// The toy and the ball answer taps, the pets draw a random expression every second, and the title
// speaks the game's name (once per 2.6 s when tapped, and only in a supported language). Touch and the
// back key come on 3 s after creation; the back key asks the host for its instance and the scene stays.
// Each creation clears every pet's outfit and the pet choice.
#pragma once

#include "Classes/GameScene.h"

#include <array>

namespace engine {
class Sprite;
}
namespace skeleton {
class SkeletonAnimation;
}

class Main_Screen final : public GameScene<Main_Screen> {
public:
    static constexpr SceneTraits kTraits{
        SceneId::Main_Screen, "Main_Screen", "snugglepawsgala_Main_Screen", false, true, true};
    static constexpr float kButtonEffectDelay = 1.0F;
    static constexpr float kPopupDelay = 1.0F;
    static constexpr float kExpressionInterval = 1.0F;
    static constexpr float kTitleVoiceLock = 2.6F;
    static constexpr float kOpenPhaseDelay = 0.2F;

    // Starts decoding the pictures a creation now would show, so that its first frame does not wait for
    // them; for the scene shown just before this one. Only pictures that are there are asked for: a
    // missing one is reported by the creation itself, as without this.
    static void decodeAhead();

    void keyPadTouch(float dt) override;
    // The buttons' idle heartbeat and, in a supported language, the title's hop.
    void ButtonEffect(float dt);
    // One random expression offered to each pet.
    void RandomExp(float dt);
    // Host's more-games button and home-screen pop-up, and the title voice.
    void show_popup(float dt);
    // Clears the title-voice lock.
    void titleSoundon(float dt);
    // Opens the level selection.
    void OpenPhase(float dt);

    // Pet 1 to 4; null for another number or a skeleton that could not be loaded.
    [[nodiscard]] const skeleton::SkeletonAnimation* getPet(int pet) const;
    [[nodiscard]] const engine::Sprite* getTitle() const { return title; }
    [[nodiscard]] const engine::Sprite* getMusicButton() const { return musicButton; }
    [[nodiscard]] const engine::Sprite* getEffectsButton() const { return effectsButton; }
    [[nodiscard]] const engine::Sprite* getPlayHitArea() const { return playHitArea; }
    [[nodiscard]] const engine::Sprite* getMusicHitArea() const { return musicHitArea; }
    [[nodiscard]] bool isTitleVoiceLocked() const { return titleVoiceLock; }

protected:
    bool buildContent() override;
    void touchBegan(engine::Vec2 point) override;
    void onBackKey() override;

private:
    void buildRoom(bool phone);
    void buildButtons();
    void buildCharacters();
    // The first listed picture under the point reacts.
    void pressButtonAt(engine::Vec2 point);
    void switchEffects();
    void pressPlay(engine::Vec2 point);
    void switchMusic();
    void sayTitleAt(engine::Vec2 point);

    // Not owning: all are children of this layer.
    engine::Sprite* background = nullptr;
    engine::Sprite* ball = nullptr;
    engine::Sprite* paste = nullptr;
    engine::Sprite* toy = nullptr;
    engine::Sprite* pillow = nullptr;
    engine::Sprite* nightBelt = nullptr;
    engine::Sprite* table = nullptr;
    engine::Sprite* girl = nullptr;
    engine::Sprite* hand = nullptr;
    engine::Sprite* playButton = nullptr;
    engine::Sprite* musicButton = nullptr;
    engine::Sprite* effectsButton = nullptr;
    engine::Sprite* title = nullptr;
    engine::Sprite* playHitArea = nullptr;
    engine::Sprite* musicHitArea = nullptr;
    // In order of creation: pet 4, pet 3, pet 2, pet 1.
    std::array<skeleton::SkeletonAnimation*, 4> pets{};
    engine::Vec2 playHitAreaPosition;
    engine::Vec2 musicHitAreaPosition;
    bool titleVoiceLock = false;
};
