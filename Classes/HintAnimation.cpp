/*
 * Drives one hand sprite through engine actions. init adds it transparent and far outside the
 * screen; BlinkHint and OneWayHintAnimation go through resetHand before starting theirs, and
 * HideHint stops and parks it. Without a picture the layer still initialises and the hints return
 * early.
 */
#include "Classes/HintAnimation.h"

#include "Classes/DesignScale.h"
#include "Classes/Globals.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Place.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

namespace {
const char* const kHandPicture = "Tovimbo Hand.png";
constexpr engine::Vec2 kStartPosition{1000000, 1000000};
constexpr engine::Vec2 kParkedPosition{10000, 100000};
constexpr float kFingerShift = 50;
constexpr float kPauseBeforeNextGlide = 0.2F;
} // namespace

HintAnimation* HintAnimation::create() {
    return engine::createAutoreleased<HintAnimation>();
}

HintAnimation::~HintAnimation() {
    // A newer layer may already have taken over the global, so it is cleared only when it still
    // points here.
    if (storyHInt == this) {
        storyHInt = nullptr;
    }
}

bool HintAnimation::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    setTouchEnabled(true);
    hand = engine::Sprite::create(kHandPicture);
    if (hand != nullptr) {
        hand->setScale(0.5F * designScaleMean());
        hand->setPosition(kStartPosition);
        hand->setOpacity(0);
        addChild(hand);
    }
    return true;
}

bool HintAnimation::resetHand() {
    if (hand == nullptr) {
        return false;
    }
    hand->stopAllActions();
    hand->setRotation(0);
    return true;
}

void HintAnimation::BlinkHint(engine::Vec2 p) {
    if (!resetHand()) {
        return;
    }
    // A glide stopped between its Hide and Show leaves the hand invisible, and fading alone would
    // not bring it back.
    hand->setVisible(true);
    hand->setPosition(p);
    hand->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::FadeIn::create(0.5F),
        engine::DelayTime::create(0.5F),
        engine::FadeOut::create(0.3F),
        engine::DelayTime::create(0.2F),
    })));
}

void HintAnimation::OneWayHintAnimation(float delay, float x1, float y1, float x2, float y2, int repeats, int seconds) {
    if (!resetHand()) {
        return;
    }
    // With a horizontal scale of 1, a glide from x 100 to x 300 runs from 150 to 350.
    const float shift = kFingerShift * designScaleX();
    const engine::Vec2 from{x1 + shift, y1};
    const engine::Vec2 to{x2 + shift, y2};
    hand->setPosition(from);
    // Runs beside the sequence below and makes the hand visible when that one makes it opaque.
    hand->runAction(engine::Sequence::create({engine::DelayTime::create(delay), engine::Show::create()}));
    auto* glide = engine::Sequence::create({
        engine::MoveTo::create(static_cast<float>(seconds), to),
        engine::Hide::create(),
        engine::Place::create(from),
        engine::DelayTime::create(kPauseBeforeNextGlide),
        engine::Show::create(),
    });
    // The instant fade to 255 is needed because init, HideHint or a stopped blink can leave the
    // opacity at 0. A negative repeat count becomes 0, as the cast to unsigned would turn it into
    // a huge number. With 2 seconds and 3 repeats the glides take 3 × 2.2 = 6.6 s after the delay.
    hand->runAction(engine::Sequence::create({
        engine::DelayTime::create(delay),
        engine::FadeTo::create(0, 255),
        engine::Repeat::create(glide, static_cast<unsigned>(std::max(repeats, 0))),
    }));
}

void HintAnimation::HideHint() {
    if (hand == nullptr) {
        return;
    }
    hand->stopAllActions();
    hand->setPosition(kParkedPosition);
    hand->setOpacity(0);
}
