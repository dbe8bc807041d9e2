/*
 * Builds the scale animations for menu buttons by nesting engine actions; nothing is run or kept
 * here.
 */
#include "Classes/ButtonMotion.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"

namespace {
constexpr float kPulseSeconds = 0.5F;
constexpr float kPulseDepth = 0.9F;
constexpr float kBeatSeconds = 0.2F;
} // namespace

engine::ActionInterval* ButtonMotion::pulse(float rest) {
    // One easing curve spans both halves, so it shapes the whole second, not each half; a rest of
    // 1.2 shrinks towards 1.08.
    return engine::EaseBackOut::create(engine::Sequence::create({
        engine::ScaleTo::create(kPulseSeconds, kPulseDepth * rest),
        engine::ScaleTo::create(kPulseSeconds, rest),
    }));
}

engine::Action* ButtonMotion::heartbeat(float wait, float peak, float rest, unsigned beats) {
    engine::ActionInterval* beat = engine::Sequence::create({
        engine::ScaleTo::create(kBeatSeconds, peak),
        engine::ScaleTo::create(kBeatSeconds, rest),
    });
    if (beats != 1) {
        beat = engine::Repeat::create(beat, beats);
    }
    if (wait > 0) {
        // The wait sits inside the loop and so precedes each round: wait 2 with 3 beats gives 2 +
        // 3 × 0.4 = 3.2 s.
        beat = engine::Sequence::create({engine::DelayTime::create(wait), beat});
    }
    return engine::RepeatForever::create(beat);
}
