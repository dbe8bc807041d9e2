/*
 * Checks that a ZorderChange placed behind a delay in a Sequence leaves its node's order alone
 * until the delay has run, then moves the node among its siblings.
 */
#include "Classes/ZorderChange.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Node.h"
#include "tests/game/WidgetTestScene.h"

#include <gtest/gtest.h>

namespace {

TEST(ZorderChange, ReordersTheNodeAmongItsSiblingsWhenTheSequenceReachesIt) {
    GameDriver game;
    WidgetTestScene* scene = openTestScene<WidgetTestScene>(game);
    ASSERT_NE(scene, nullptr);
    engine::Node* parent = engine::Node::create();
    engine::Node* low = engine::Node::create();
    engine::Node* high = engine::Node::create();
    scene->addChild(parent);
    parent->addChild(low, 1);
    parent->addChild(high, 3);

    low->runAction(engine::Sequence::create({engine::DelayTime::create(0.2F), ZorderChange::create(5)}));
    // At 0.15 s the 0.2 s delay still holds; the next step reaches 0.25 s, where 5 puts low behind
    // high's 3.
    game.advance(0.15);
    EXPECT_EQ(parent->getChildren().front(), low);
    game.advance(0.1);
    EXPECT_EQ(low->getLocalZOrder(), 5);
    EXPECT_EQ(parent->getChildren().back(), low);
}

} // namespace
