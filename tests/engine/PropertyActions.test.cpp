/*
 * Runs actions against nodes step by step and compares what the nodes then read. The main test is
 * a table: each row prepares a node, makes an action of 1 s and lists the values expected at given
 * times, approximate on the way and exact at the end. The other tests cover timing: when start
 * values are taken, durations that are zero, negative or not finite, rounding over many steps, and
 * actions that finish in one step or remove their own node.
 */
#include "ActionTestSupport.h"

#include "engine/actions/Blink.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/JumpTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Place.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/TintTo.h"

#include <cmath>
#include <functional>

namespace engine::testing {
namespace {

// One property of a node read as up to three numbers.
using Reading = std::vector<float>;
Reading positionOf(const Node* n) {
    return {n->getPositionX(), n->getPositionY()};
}
Reading scaleOf(const Node* n) {
    return {n->getScaleX(), n->getScaleY()};
}
Reading rotationOf(const Node* n) {
    return {n->getRotation()};
}
Reading opacityOf(const Node* n) {
    return {static_cast<float>(n->getOpacity())};
}
Reading colorOf(const Node* n) {
    return {float(n->getColor().r), float(n->getColor().g), float(n->getColor().b)};
}

struct PropertyCase {
    const char* name;
    // May be null; the node then keeps the state it was created with.
    std::function<void(Node*)> setUp;
    // Called inside the loop, so the action is made after its node is prepared and not while the
    // table is built.
    std::function<FiniteTimeAction*()> action; // lasting 1 s
    Reading (*read)(const Node*);
    std::vector<std::pair<float, Reading>> expected; // at these times, in increasing order
};

class PropertyActions : public ActionTest {};

// Plain changes are start + change * t: from 10 by 100 gives 35 at 0.25. ScaleBy multiplies, so 2
// by 2 ends at 4 and is 3 halfway. A jump adds 4 * height * f * (1 - f), f being the part done of
// the current hop: two hops of 50 at t = 0.125 give f = 0.25 and 37.5 above the start. Eases bend
// t first: rate 2 turns 0.5 into 0.25, so 25 of 100. The back eases leave the range 0 to 1;
// position and rotation follow them, but opacity stops at 0.
TEST_F(PropertyActions, FollowTheirFormulasAndEndExactly) {
    // clang-format off
    const PropertyCase cases[] = {
        {"move by", [](Node* n) { n->setPosition(10, 20); }, [] { return MoveBy::create(1, {100, -40}); },
         positionOf, {{0.25f, {35, 10}}, {1, {110, -20}}}},
        {"move to", [](Node* n) { n->setPosition(10, 20); }, [] { return MoveTo::create(1, {110.3f, 60.7f}); },
         positionOf, {{0.5f, {60.15f, 40.35f}}, {1, {110.3f, 60.7f}}}},
        {"scale to uniform", [](Node* n) { n->setScale(1); }, [] { return ScaleTo::create(1, 3); }, scaleOf,
         {{0.5f, {2, 2}}, {1, {3, 3}}}},
        {"scale to x/y from uneven", [](Node* n) { n->setScale(2, 0.5f); }, [] { return ScaleTo::create(1, 1, 1); },
         scaleOf, {{0.5f, {1.5f, 0.75f}}, {1, {1, 1}}}},
        {"scale by x/y", [](Node* n) { n->setScale(2, 1); }, [] { return ScaleBy::create(1, 2, 3); }, scaleOf,
         {{0.5f, {3, 2}}, {1, {4, 3}}}},
        {"rotate by, no wrapping", [](Node* n) { n->setRotation(300); }, [] { return RotateBy::create(1, 120); },
         rotationOf, {{0.5f, {360}}, {1, {420}}}},
        {"rotate to 1440 turns four times", nullptr, [] { return RotateTo::create(1, 1440); }, rotationOf,
         {{0.25f, {360}}, {0.5f, {720}}, {1, {1440}}}},
        {"rotate to goes the literal way", [](Node* n) { n->setRotation(720); },
         [] { return RotateTo::create(1, 10); }, rotationOf, {{0.5f, {365}}, {1, {10}}}},
        {"rotate to where it already is", [](Node* n) { n->setRotation(1440); },
         [] { return RotateTo::create(1, 1440); }, rotationOf, {{0.5f, {1440}}, {1, {1440}}}},
        {"jump by two hops in place", [](Node* n) { n->setPosition(5, 100); },
         [] { return JumpBy::create(1, {0, 0}, 50, 2); }, positionOf,
         {{0.125f, {5, 137.5f}}, {0.25f, {5, 150}}, {0.5f, {5, 100}}, {0.75f, {5, 150}}, {1, {5, 100}}}},
        {"jump by along a line", [](Node* n) { n->setPosition(0, 0); },
         [] { return JumpBy::create(1, {100, 20}, 30, 1); }, positionOf, {{0.5f, {50, 40}}, {1, {100, 20}}}},
        {"jump down", [](Node* n) { n->setPosition(0, 0); }, [] { return JumpBy::create(1, {0, 0}, -30, 1); },
         positionOf, {{0.5f, {0, -30}}, {1, {0, 0}}}},
        {"jump to", [](Node* n) { n->setPosition(10, 10); }, [] { return JumpTo::create(1, {70.7f, 10}, 40, 3); },
         positionOf, {{0.5f, {40.35f, 50}}, {1, {70.7f, 10}}}},
        {"fade to", [](Node* n) { n->setOpacity(255); }, [] { return FadeTo::create(1, 55); }, opacityOf,
         {{0.5f, {155}}, {1, {55}}}},
        {"fade in from the current opacity", [](Node* n) { n->setOpacity(55); }, [] { return FadeIn::create(1); },
         opacityOf, {{0.5f, {155}}, {1, {255}}}},
        {"fade out", [](Node* n) { n->setOpacity(200); }, [] { return FadeOut::create(1); }, opacityOf,
         {{0.25f, {150}}, {1, {0}}}},
        {"tint to", nullptr, [] { return TintTo::create(1, 55, 155, 255); }, colorOf,
         {{0.5f, {155, 205, 255}}, {1, {55, 155, 255}}}},
        {"delay changes nothing", [](Node* n) { n->setPosition(3, 4); }, [] { return DelayTime::create(1); },
         positionOf, {{0.5f, {3, 4}}, {1, {3, 4}}}},
        {"back out overshoots and settles", [](Node* n) { n->setPosition(0, 0); },
         [] { return EaseBackOut::create(MoveBy::create(1, {100, 0})); }, positionOf,
         {{0.5f, {108.77f, 0}}, {0.75f, {106.41f, 0}}, {1, {100, 0}}}},
        {"bounce out", [](Node* n) { n->setScale(0); }, [] { return EaseBounceOut::create(ScaleTo::create(1, 2)); },
         scaleOf, {{0.25f, {0.9454f, 0.9454f}}, {1, {2, 2}}}},
        {"back in undershoot clamps opacity", [](Node* n) { n->setOpacity(0); },
         [] { return EaseBackIn::create(FadeTo::create(1, 255)); }, opacityOf, {{0.25f, {0}}, {1, {255}}}},
        {"back in-out", [](Node* n) { n->setRotation(0); },
         [] { return EaseBackInOut::create(RotateBy::create(1, 100)); }, rotationOf,
         {{0.25f, {-9.97f}}, {0.75f, {109.97f}}, {1, {100}}}},
        {"ease in rate 2", [](Node* n) { n->setPosition(0, 0); },
         [] { return EaseIn::create(MoveBy::create(1, {100, 0}), 2); }, positionOf, {{0.5f, {25, 0}}, {1, {100, 0}}}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new node for each case, so nothing set by one case is seen by the next.
        RefPtr<Node> target = Node::create();
        if (c.setUp) {
            c.setUp(target.get());
        }
        FiniteTimeAction* action = c.action();
        manager().addAction(action, target.get(), false);
        float now = 0;
        for (const auto& [time, expected] : c.expected) {
            // The table holds times since the start while step() takes the time passed: 0.25 and
            // then 1 become steps of 0.25 and 0.75.
            step(time - now);
            now = time;
            const Reading got = c.read(target.get());
            for (std::size_t i = 0; i < expected.size(); ++i) {
                // A float stores 1 exactly, so == works here. At the end the node must hold the
                // very target, such as 110.3f, and not a value that rounding left nearby.
                if (time == 1) {
                    EXPECT_EQ(got[i], expected[i]) << "end value, component " << i;
                } else {
                    // Expected values such as 108.77 are themselves rounded, so they can only be
                    // met nearly.
                    EXPECT_NEAR(got[i], expected[i], 0.02f) << "at t = " << time << ", component " << i;
                }
            }
        }
        EXPECT_EQ(manager().getNumberOfRunningActionsInTarget(target.get()), 0u) << "done at t = 1";
    }
}

// The action is made at x = 0 and started at 50. Half of the way from 50 to 100 is 75, while a
// start value taken too early would give 50.
TEST_F(PropertyActions, StartValuesAreTakenWhenTheActionStartsNotWhenItIsMade) {
    node()->setPosition(0, 0);
    MoveTo* move = MoveTo::create(1, {100, 0});
    node()->setPosition(50, 0);
    run(move);
    step(0.5f);
    EXPECT_FLOAT_EQ(node()->getPositionX(), 75);
}

// NaN and infinity are held to the same rule as zero and negative lengths. Each shape moves by 10
// in total, for instance as 4 + 6 or twice 5, so x = 10 after one frame shows that no part of a
// compound was left for a later step.
TEST_F(PropertyActions, ADurationOfZeroOrLessCompletesOnTheFirstStep) {
    using Build = std::function<FiniteTimeAction*(float)>;
    // clang-format off
    const std::pair<const char*, Build> shapes[] = {
        {"alone", [](float d) { return MoveBy::create(d, {10, 0}); }},
        {"in a sequence", [](float d) { return Sequence::create({MoveBy::create(d, {4, 0}), MoveBy::create(d, {6, 0})}); }},
        {"in a spawn", [](float d) { return Spawn::create({MoveBy::create(d, {10, 0}), DelayTime::create(d)}); }},
        {"repeated", [](float d) { return Repeat::create(MoveBy::create(d, {5, 0}), 2); }},
        {"eased", [](float d) { return EaseBounceOut::create(MoveBy::create(d, {10, 0})); }},
        {"set later", [](float d) { MoveBy* move = MoveBy::create(1, {10, 0}); move->setDuration(d); return move; }},
    };
    // clang-format on
    for (const float duration : {0.0f, -1.0f, NAN, INFINITY}) {
        for (const auto& [shape, build] : shapes) {
            SCOPED_TRACE(std::string(shape) + ", duration " + std::to_string(duration));
            // The node is shared by all rounds and the moves are relative, so it goes back to 0
            // first.
            node()->setPosition(0, 0);
            run(build(duration));
            step(1.0f / 60);
            EXPECT_EQ(node()->getPositionX(), 10);
            EXPECT_EQ(manager().getNumberOfRunningActionsInTarget(node()), 0u);
        }
    }
}

TEST_F(PropertyActions, OneSecondAtSixtyStepsASecondIsDoneOnTheSixtiethStep) {
    node()->setPosition(0, 0);
    run(MoveBy::create(1, {60, 0}));
    // After 59/60 s x is 60 * 59 / 60 = 59. Sixty floats of 1/60 may add up to slightly less than
    // 1, and the last step must finish the action all the same.
    advance(59.0f / 60);
    EXPECT_NEAR(node()->getPositionX(), 59, 1e-3f);
    EXPECT_EQ(manager().getNumberOfRunningActionsInTarget(node()), 1u);
    step(1.0f / 60);
    EXPECT_EQ(node()->getPositionX(), 60);
    EXPECT_EQ(manager().getNumberOfRunningActionsInTarget(node()), 0u);
}

TEST_F(PropertyActions, BlinkTogglesAndGivesBackTheStartVisibility) {
    for (const bool visibleAtStart : {true, false}) {
        SCOPED_TRACE(visibleAtStart);
        node()->setVisible(visibleAtStart);
        run(Blink::create(1, 2)); // hidden in the first half of each 0.5 s blink
        // Two blinks in 1 s last 0.5 s each, so the checks fall at 0.1 (hidden), 0.4 (shown), 0.6
        // (hidden) and 1, where the start value returns. Until then the start value plays no part:
        // a node hidden at first is shown at 0.4 too.
        step(0.1f);
        EXPECT_FALSE(node()->isVisible());
        step(0.3f);
        EXPECT_TRUE(node()->isVisible());
        step(0.2f);
        EXPECT_FALSE(node()->isVisible());
        step(0.4f);
        EXPECT_EQ(node()->isVisible(), visibleAtStart);
    }
    node()->setVisible(true);
    run(Blink::create(1, 2));
    step(0.1f);
    // The node is hidden at 0.1 s, so removing the action has to bring its visibility back.
    manager().removeAllActionsFromTarget(node()); // stopped midway
    EXPECT_TRUE(node()->isVisible());
}

TEST_F(PropertyActions, InstantActionsActOnTheirFirstStep) {
    node()->setVisible(false);
    Node* seen = nullptr;
    run(Sequence::create({Show::create(), Place::create({7, 8}), CallFuncN::create([&](Node* n) { seen = n; })}));
    // A step of no length is enough, and all three parts of the sequence run in it.
    step(0);
    EXPECT_TRUE(node()->isVisible());
    EXPECT_EQ(node()->getPosition(), (Vec2{7, 8}));
    EXPECT_EQ(seen, node());
    run(Hide::create());
    step(0);
    EXPECT_FALSE(node()->isVisible());
}

TEST_F(PropertyActions, RemoveSelfTakesTheNodeOutAndEndsItsActions) {
    RefPtr<Node> parent = Node::create();
    Node* child = Node::create(); // owned by the parent only
    parent->addChild(child);
    // Drops the pool's hold on the child, so that leaving the parent really deletes it. The parent
    // lives on through its RefPtr.
    AutoreleasePool::instance().drain();
    int after = 0;
    // The call that follows RemoveSelf must not run, because the node's actions end with its
    // removal; the counter therefore stays 0.
    manager().addAction(Sequence::create({RemoveSelf::create(), CallFunc::create([&] { ++after; })}), child, false);
    // A second running action, so the manager also has to drop one that did not cause the removal.
    manager().addAction(MoveBy::create(5, {1, 0}), child, false);
    step(0.1f); // the child is deleted once its step is over; sanitizer builds catch a use after that
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(after, 0);
    // Nothing is compared any more; the step only has to get through without touching the deleted
    // child.
    step(0.1f);
}

} // namespace
} // namespace engine::testing
