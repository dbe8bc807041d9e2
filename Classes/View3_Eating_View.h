// View3_Eating_View: the refreshments, phase 3. Four pets and the girl sit at a party table laid with
// five kinds of food, five pieces each. One guest at a time wishes for a food in a thought bubble (the
// first with a hint hand); the child drags a piece to the wishing guest's mouth, and it is eaten as soon
// as it touches the mouth box. Right and wrong picks get their reactions and voices; after 25 feedings
// (every guest has eaten every kind) the settings panel's next arrow pulses and the phase celebrates.
// Beyond the game's own description: the redraws of guest and wish are loops with a bound; when the
// finger lifts every held piece flies home, so none is stranded; the eating burst is only touched by
// the feeding that made it.
#pragma once

#include "Classes/GameScene.h"
#include "Classes/WishBoard.h"

#include <array>

namespace engine {
class ParticleSystem;
class Sprite;
} // namespace engine
namespace skeleton {
class SkeletonAnimation;
}

class View3_Eating_View final : public GameScene<View3_Eating_View> {
public:
    static constexpr SceneTraits kTraits{
        SceneId::View3_Eating_View, "View3_Eating_View", "snugglepawsgala_View3_Eating_View", true, true, true};
    static constexpr int kGuests = WishBoard::kGuests;
    static constexpr int kKinds = WishBoard::kKinds;
    static constexpr int kPieces = 5;
    enum Kind { Cake = 1, Chocolate, Cupcake, Sandwich, Candy };

    static constexpr float kFirstBubbleDelay = 4.0F;
    static constexpr float kIdleInterval = 4.0F;
    static constexpr float kFirstVoiceDelay = 1.0F;
    static constexpr float kNextBubbleDelay = 3.0F;
    static constexpr float kPraiseDelay = 2.0F;
    static constexpr float kPhaseCompleteDelay = 3.0F;
    static constexpr float kComplaintDelay = 0.7F;
    static constexpr float kComplaintLock = 1.5F;
    static constexpr float kReturnSeconds = 0.25F;
    static constexpr int kHeldZOrder = 10;

    void first_vocal(float dt);
    // Every guest from its setup pose into one of eight random idle sets.
    void Animation_Play(float dt);
    // Opens the bubble of a random guest that has not eaten everything.
    void Randomly_Popup_Generated(float dt);
    // Open bubble 1 to 5 with a freshly drawn wish the guest has not eaten yet.
    void Popup1_Regenerated();
    void Popup2_Regenerated();
    void Popup3_Regenerated();
    void Popup4_Regenerated();
    void Popup5_Regenerated();

    void TouchBegan_Expression();
    void Ignore_Expression();
    void Char1_Eating();
    void Char2_Eating();
    void Char3_Eating();
    void Char4_Eating();
    void Girl_Eating();
    void GirlHappy();
    void GirlClapping(float dt);
    void Eating_Particle();
    void appriciation(float dt);
    void wrong_appriciation(float dt);
    void reset_sound(float dt);
    void phase_complete(float dt);

    // Guest 1 to 5 (pets 1 to 4, the girl); null out of range or when not loaded.
    [[nodiscard]] skeleton::SkeletonAnimation* getGuest(int guest) const;
    // Piece 1 to 5 of a kind; null out of range or when not loaded.
    [[nodiscard]] engine::Sprite* getPiece(int kind, int piece) const;
    [[nodiscard]] engine::Sprite* getBubble(int guest) const;
    [[nodiscard]] engine::Sprite* getBubblePicture(int guest) const;
    [[nodiscard]] engine::Sprite* getHintHand() const { return hintHand; }
    [[nodiscard]] engine::Sprite* getBigGlassBack() const { return bigGlassBack; }
    [[nodiscard]] engine::Sprite* getBigGlassFront() const { return bigGlassFront; }
    [[nodiscard]] const WishBoard& getWishes() const { return board; }
    // The piece of the kind the finger holds, 0 for none.
    [[nodiscard]] int getSelection(int kind) const;
    [[nodiscard]] int getCurrentWishKind() const { return currentWishKind; }
    [[nodiscard]] bool isHintShowing() const { return hintFlag; }
    [[nodiscard]] bool isWrongVoiceLocked() const { return wrongVoiceLock; }
    [[nodiscard]] const engine::ParticleSystem* getEatingParticle() const { return eatingParticle; }
    // Where the mouth of a guest takes food, in the layer's space (an empty box out of range).
    [[nodiscard]] static engine::Rect mouthBox(int guest);

protected:
    bool buildContent() override;
    void touchBegan(engine::Vec2 point) override;
    void touchMoved(engine::Vec2 point) override;
    void touchEnded(engine::Vec2 point) override;

private:
    void buildTable(bool phone);
    void buildGuests();
    void buildFood();
    void buildBubbles();
    void openBubble(int guest);
    // One draw of a bubble's wish with its side effects: the log line, the bubble's grow, the sound.
    void showDrawnWish(int guest, int kind);
    void startHint(int guest, int kind);
    void stopHint();
    // Picks up the pieces of one kind under the point.
    void pickUp(int kind, engine::Vec2 point);
    void drag(int kind, engine::Vec2 point);
    void feed(int guest, int kind, engine::Sprite* piece);
    void react(int guest, int kind);
    void eat(int guest);
    void sendHome(int kind, int piece);
    [[nodiscard]] int& selection(int kind);

    // Not owning: all are children of this layer.
    std::array<skeleton::SkeletonAnimation*, kGuests> guests{};
    engine::Sprite* bigGlassBack = nullptr;
    engine::Sprite* bigGlassFront = nullptr;
    std::array<std::array<engine::Sprite*, kPieces>, kKinds> pieces{}; // [kind - 1][piece - 1]
    std::array<engine::Sprite*, kGuests> bubbles{};
    std::array<engine::Sprite*, kGuests> bubblePictures{};
    engine::Sprite* hintHand = nullptr;
    engine::ParticleSystem* eatingParticle = nullptr; // set and cleared within one feeding

    std::array<int, kKinds> selections{};
    WishBoard board;
    unsigned thinkingSound = 0;
    int currentWishKind = 0;
    bool wrongVoiceLock = false;
    bool hintFlag = true;
};
