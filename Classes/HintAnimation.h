// HintAnimation: a transparent layer with a pointing hand that shows a young player what to do next:
// it blinks over something to tap, or glides again and again from where something is picked up to
// where it goes. Every hint first stops the one before, so a new hint replaces the old. The layer
// takes touch input but reacts to none. The global storyHInt is cleared when the layer it points to
// is destroyed.
#pragma once

#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}

class HintAnimation : public engine::Layer {
public:
    static HintAnimation* create();
    bool init() override;

    // Fades the hand in and out at p, for ever (a 1.5 s cycle).
    void BlinkHint(engine::Vec2 p);
    // After `delay`, glides the hand from (x1, y1) to (x2, y2) in `seconds`, hides it, puts it back at
    // the start and shows it again 0.2 s later, `repeats` times. Both points are shifted right by
    // 50 × sx, where the fingertip of the picture points.
    void OneWayHintAnimation(float delay, float x1, float y1, float x2, float y2, int repeats, int seconds);
    // Stops the hint and parks the hand, transparent, off-screen.
    void HideHint();

    // Null when "Tovimbo Hand.png" could not be loaded; every hint is then skipped.
    [[nodiscard]] engine::Sprite* getHand() const { return hand; }

protected:
    HintAnimation() = default;
    ~HintAnimation() override;
    template <class T, class... A> friend T* engine::createAutoreleased(A&&...);

private:
    // Stops what the hand does and sets it upright; false without a hand.
    bool resetHand();

    engine::Sprite* hand = nullptr; // a child
};
