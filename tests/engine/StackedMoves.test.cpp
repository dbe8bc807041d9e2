#include "ActionTestSupport.h"

#include "engine/actions/Ease.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"

namespace engine::testing {
namespace {

class StackedMoves : public ActionTest {};

// A title glides in while it already hops in place: both motions add up, and the glide still lands.
TEST_F(StackedMoves, AHopInPlaceRidesOnAGlide) {
    node()->setPosition(750, 1280);
    run(EaseBackInOut::create(MoveTo::create(1.0f, Vec2{740, 580})));
    advance(0.7f);
    run(RepeatForever::create(JumpBy::create(1.0f, Vec2{}, 10, 1)));
    advance(0.3f); // the glide ends; the hop is 0.3 s in
    const float hopNow = 10 * 4 * 0.3f * 0.7f;
    EXPECT_NEAR(node()->getPositionX(), 740, 1e-3);
    EXPECT_NEAR(node()->getPositionY(), 580 + hopNow, 1e-2);
    advance(0.7f); // the hop lands where the glide put the node
    EXPECT_NEAR(node()->getPositionX(), 740, 1e-3);
    EXPECT_NEAR(node()->getPositionY(), 580, 1e-2);
}

TEST_F(StackedMoves, TwoMovesByAddTheirOffsets) {
    node()->setPosition(0, 0);
    run(MoveBy::create(1.0f, Vec2{100, 0}));
    run(MoveBy::create(0.5f, Vec2{0, 40}));
    advance(0.25f);
    EXPECT_NEAR(node()->getPositionX(), 25, 1e-3);
    EXPECT_NEAR(node()->getPositionY(), 20, 1e-3);
    advance(0.75f);
    EXPECT_NEAR(node()->getPositionX(), 100, 1e-3);
    EXPECT_NEAR(node()->getPositionY(), 40, 1e-3);
}

TEST_F(StackedMoves, AMoveCarriesOnFromWhereTheNodeWasPlaced) {
    node()->setPosition(0, 0);
    run(MoveBy::create(1.0f, Vec2{100, 0}));
    advance(0.5f);
    node()->setPosition(node()->getPositionX(), 30);
    advance(0.5f);
    EXPECT_NEAR(node()->getPositionX(), 100, 1e-3);
    EXPECT_NEAR(node()->getPositionY(), 30, 1e-3);
}

} // namespace
} // namespace engine::testing
