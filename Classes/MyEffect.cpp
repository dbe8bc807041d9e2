/*
 * Wobbles a touched node through a single sequence of scale steps.
 */
#include "Classes/MyEffect.h"

#include "Classes/DesignScale.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Node.h"

namespace {
constexpr float kStretch = 1.2F;
} // namespace

void MyEffect::SimpleJelly(engine::Node* sprite, float step, float /*extra*/) {
    if (sprite == nullptr) {
        return;
    }
    // The steps set absolute scales: with sm 0.5, wide is 0.6 by 0.5, and a node of any other
    // scale still ends at 0.5.
    const float sm = designScaleMean();
    const float wide = kStretch * sm;
    sprite->runAction(engine::Sequence::create({
        engine::ScaleTo::create(step, wide, sm),
        engine::ScaleTo::create(step, sm, wide),
        engine::ScaleTo::create(step, wide, sm),
        engine::ScaleTo::create(step, sm, wide),
        engine::ScaleTo::create(step, sm),
    }));
}
