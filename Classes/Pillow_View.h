// Pillow_View: the pillow fight, phase 2. In a bedroom the four pets hide behind two sofas; one at a
// time, drawn at random, a pet peeks up for a second and the child hits its head with the pillow.
// A hint stage comes first: pet 1 peeks up with a pulsing ring round its head and waits for the first
// hit, which is not counted. Then pets pop up without end; each counted hit adds 6.66 percent to the
// progress bar, and after 15 the phase is complete: no pet comes again, the settings panel's next arrow
// pulses and a celebration bursts 3 s later. A hit earns stars over the head, feathers, "GREAT" and a
// praise; a miss earns feathers, "YOU MISSED" and, at most once in 2.3 s, a miss voice. The toys and
// the ball answer taps (a prop still moving ignores them) and the pillow can be dragged, which hides
// the settings panel until the finger lifts (or the touch is cancelled).
// Every node is named after its file (the labels after their string keys), so it can be found by name.
#pragma once

#include "Classes/GameScene.h"
#include "Classes/PillowRoom.h"

#include <array>

namespace engine {
class Label;
class ProgressTimer;
class Sprite;
} // namespace engine
namespace skeleton {
class SkeletonAnimation;
}
class ParticleSetup;

class Pillow_View final : public GameScene<Pillow_View> {
public:
    static constexpr SceneTraits kTraits{
        SceneId::Pillow_View, "Pillow_View", "snugglepawsgala_Pillow_View", true, true, true};
    static constexpr int kPetCount = 4;
    static constexpr int kSettingPanelZOrder = 1000;
    static constexpr int kFeathersZOrder = 19;
    // Each counted hit; the score is worked out in double and shown as a float.
    static constexpr double kScorePerHit = 6.66;
    static constexpr float kCompleteAbove = 99;
    static constexpr float kVoiceDelay = 1.0F;
    static constexpr float kHintActionDelay = 1.0F;
    static constexpr float kHintRingDelay = 1.5F;
    static constexpr float kPetUpSeconds = 1.0F;
    static constexpr float kMissVoiceLock = 2.3F;
    static constexpr float kCelebrationDelay = 3.0F;
    static constexpr float kClosingVoiceDelay = 3.5F;

    // The opening voice-over, one of two at random.
    void first_vocal(float dt);
    // "YOU NEED TO HIT THE PET.mp3", and the back key on.
    void keyPadTouch(float dt) override;

    // Hint stage: pet 1 peeks up with the hit area on its head; then the ring round it.
    void Hint_Action(float dt);
    void hint_call(float dt);
    // After the hint hit: pet 1 sinks, the first pop-up comes 3.5 s later.
    void Hint_Out();
    // One pop-up: a random pet rises; Animal_Out a second later.
    void Animal_Come();
    // The next pop-up, unless the phase is complete.
    void Call_AnimalCome(float dt);
    // Ends a pop-up and schedules the next.
    void Animal_Out(float dt);
    // The pet of the previous pop-up back to its idle loop.
    void stopAllanimation();
    void Appriciation_call();
    void WrongAppriciation_call();
    // Clears the miss-voice lock.
    void sound_manage(float dt);
    // Pop, shrink, grow and vanish in 1.2 s; nothing while the label still animates.
    void Lable_Effect(engine::Label* label);
    // The end-of-phase celebration.
    void phase_CompleteParitcles(float dt);

    // Pet 1 to 4; null for another number or a skeleton that could not be loaded.
    [[nodiscard]] const skeleton::SkeletonAnimation* getPet(int pet) const;
    [[nodiscard]] const engine::Sprite* getHitTarget() const { return hitTarget; }
    [[nodiscard]] const engine::Sprite* getPillow() const { return pillow; }
    [[nodiscard]] const engine::Sprite* getBall() const { return ball; }
    [[nodiscard]] const engine::Sprite* getToy1() const { return toy1; }
    [[nodiscard]] const engine::Sprite* getToy2() const { return toy2; }
    [[nodiscard]] const engine::Sprite* getHeadStars() const { return headStars; }
    [[nodiscard]] const engine::Sprite* getHintRing() const { return hintRing; }
    [[nodiscard]] const engine::Label* getGreatLabel() const { return greatLabel; }
    [[nodiscard]] const engine::Label* getMissedLabel() const { return missedLabel; }
    [[nodiscard]] const engine::ProgressTimer* getProgressBar() const { return progressBar; }
    [[nodiscard]] bool isHintStage() const { return hintFlag; }
    [[nodiscard]] int getHitCount() const { return hitCount; }
    [[nodiscard]] int getCurrentPet() const { return currentPet; }
    [[nodiscard]] bool isDraggingPillow() const { return pillowDrag == 1; }
    [[nodiscard]] bool isMissVoiceLocked() const { return missVoiceLock; }

protected:
    bool buildContent() override;
    void touchBegan(engine::Vec2 point) override;
    void touchMoved(engine::Vec2 point) override;
    void touchEnded(engine::Vec2 point) override;

private:
    void buildPets();
    void buildHeadStars();
    void buildFurniture();
    void buildScore();
    [[nodiscard]] engine::Label* addMessage(const char* key);
    // Toys and ball: true when the point is on one (a moving one takes the tap and does nothing).
    bool tapProp(engine::Vec2 point);
    void shakeRattle();
    void hopToy();
    void bounceBall();
    void pickUpPillow();
    void hitAt(engine::Vec2 point);
    void missAt(engine::Vec2 point);
    void addFeathers(engine::Vec2 point);
    // Off-screen, where there is nothing to hit.
    void parkHitTarget();
    [[nodiscard]] float percentage() const;
    [[nodiscard]] bool isComplete() const { return percentage() > kCompleteAbove; }
    // Pop-ups, the pillow's jump to a hit and misses go on only below the mark; the end is above it.
    [[nodiscard]] bool isBelowMark() const { return percentage() < kCompleteAbove; }

    // Not owning: all are children of this layer.
    bool hintFlag = false;
    ParticleSetup* particleLayer = nullptr;
    PillowRoom room;
    engine::Sprite* ball = nullptr;
    engine::Sprite* ballShadow = nullptr;
    engine::Sprite* sofa1 = nullptr;
    engine::Sprite* sofa2 = nullptr;
    engine::Sprite* frontTable = nullptr;
    engine::Sprite* toy1 = nullptr;
    engine::Sprite* toy2 = nullptr;
    engine::Sprite* pillow = nullptr;
    engine::Sprite* headStars = nullptr;
    std::array<skeleton::SkeletonAnimation*, kPetCount> pets{};
    engine::Sprite* hitTarget = nullptr;
    int hitCount = 0;
    int lastHitCount = 0;
    int currentPet = 0;
    engine::Label* greatLabel = nullptr;
    engine::Label* missedLabel = nullptr;
    engine::Sprite* progressFrame = nullptr;
    engine::ProgressTimer* progressBar = nullptr;
    bool missVoiceLock = false;
    engine::Sprite* hintRing = nullptr;
    int pillowDrag = 0;
};
