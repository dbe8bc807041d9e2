/*
 * Exercises the action manager with small actions that note their start, stop and progress in a
 * journal. Many of the tests change the manager's lists from inside a step, by adding or removing
 * actions or deleting nodes, since that is where the order of work matters most. Others cover
 * pausing, ownership and refused calls. Live object counts and explicit pool drains show who still
 * holds a reference.
 */
#include "ActionTestSupport.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"

namespace engine::testing {
namespace {

class ActionManagerTest : public ActionTest {
protected:
    ActionManagerTest() {
        setLogSink([this](const std::string& line) { logLines.push_back(line); });
    }
    // The sink captures this fixture, so it has to be cleared before the fixture goes away.
    ~ActionManagerTest() override { setLogSink({}); }

    std::vector<std::string> logLines;
};

TEST_F(ActionManagerTest, StepsTheActionsOfANodeInTheOrderTheyWereAdded) {
    for (const char* name : {"a", "b", "c"}) {
        // All three delays end in the same step, so only the order of adding can decide the
        // journal.
        run(Sequence::create({DelayTime::create(0.1f), note(name, journal)}));
    }
    step(0.1f);
    EXPECT_EQ(journal, (Journal{"a", "b", "c"}));
}

TEST_F(ActionManagerTest, AnActionAddedDuringAStepStartsAtOnceAndStepsFromTheNextUpdate) {
    run(CallFunc::create([this] { run(Probe::create("late", 1, journal)); }));
    step(0.5f);
    EXPECT_EQ(journal, (Journal{"late start"}));
    // The cast relies on the finished call being gone from the node, as the lookup might otherwise
    // return it instead of the probe.
    auto* late = static_cast<Probe*>(manager().getActionByTag(Action::kInvalidTag, node()));
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->lastT, -1) << "not stepped in the update that added it";
    step(0.5f);
    EXPECT_FLOAT_EQ(late->lastT, 0.5f);
}

TEST_F(ActionManagerTest, StopsEachActionExactlyOnceHoweverItEnds) {
    // Each probe ends in its own way: by running out within the 0.2 s step, by tag, by pointer,
    // and by stopping all.
    run(Probe::create("finishing", 0.1f, journal));
    Probe* tagged = run(Probe::create("tagged", 1, journal));
    tagged->setTag(7);
    Probe* removed = run(Probe::create("removed", 1, journal));
    run(Probe::create("all", 1, journal));
    step(0.2f);
    node()->stopActionByTag(7); // the node's forms, which go through the director's manager
    node()->stopAction(removed);
    // Repeated stops must find nothing left to do, and the step after them must not stop anything
    // late.
    node()->stopAction(removed);
    node()->stopAllActions();
    node()->stopAllActions();
    step(0.2f);
    for (const char* name : {"finishing", "tagged", "removed", "all"}) {
        EXPECT_EQ(countOf(journal, std::string(name) + " stop"), 1) << name;
    }
    EXPECT_EQ(manager().getNumberOfRunningActionsInTarget(node()), 0u);
}

TEST_F(ActionManagerTest, AStepMayRemoveActionsThatHaveNotBeenSteppedYet) {
    // Captured by reference because the victim is created after the call. The call has to be added
    // first so that it runs before the victim's turn.
    Probe* victim = nullptr;
    run(CallFunc::create([&] { manager().removeAction(victim); }));
    victim = run(Probe::create("victim", 1, journal));
    step(0.5f);
    EXPECT_EQ(journal, (Journal{"victim start", "victim stop"}));
    EXPECT_EQ(victim->lastT, -1) << "removed before its turn: not stepped";
}

// Stopping most nodes' actions makes the manager drop their bookkeeping; the nodes left keep their
// order, pause state and lookups, and a stopped node that runs again goes to the end.
TEST_F(ActionManagerTest, NodesLeftAfterOthersStopKeepTheirOrderAndState) {
    // These nodes have no parent, so the list keeps them alive through the test.
    std::vector<RefPtr<Node>> nodes;
    for (int i = 0; i < 6; ++i) {
        nodes.emplace_back(Node::create());
        const std::string name = "n" + std::to_string(i);
        manager().addAction(Sequence::create({DelayTime::create(0.1f), note(name, journal)}), nodes.back().get(), false);
    }
    for (const int stopped : {0, 2, 3, 4}) {
        manager().removeAllActionsFromTarget(nodes[stopped].get());
    }
    // Node 2 lost its place when it was stopped and now queues last. Node 1 never left, so its
    // second action runs before "n2 again" although it is added later.
    manager().addAction(Sequence::create({DelayTime::create(0.1f), note("n2 again", journal)}), nodes[2].get(), false);
    manager().addAction(Sequence::create({DelayTime::create(0.1f), note("n1 second", journal)}), nodes[1].get(),
                        false);
    manager().pauseTarget(nodes[5].get());
    EXPECT_EQ(manager().getNumberOfRunningActionsInTarget(nodes[0].get()), 0u);
    EXPECT_EQ(manager().getNumberOfRunningActionsInTarget(nodes[1].get()), 2u);
    step(0.1f);
    EXPECT_EQ(journal, (Journal{"n1", "n1 second", "n2 again"}));
    // The pause also held back the delay of node 5, so it needs a further 0.1 s of its own.
    manager().resumeTarget(nodes[5].get());
    step(0.1f);
    EXPECT_EQ(journal, (Journal{"n1", "n1 second", "n2 again", "n5"}));
}

TEST_F(ActionManagerTest, APausedNodeStandsStillUntilResumed) {
    node()->setPosition(0, 0);
    run(MoveBy::create(1, {100, 0}));
    manager().pauseTarget(node());
    step(0.5f);
    EXPECT_EQ(node()->getPositionX(), 0);
    manager().resumeTarget(node());
    // Time spent paused is not made up: a quarter of the second gives 25, where counting the first
    // half would give 75.
    step(0.25f);
    EXPECT_FLOAT_EQ(node()->getPositionX(), 25);

    RefPtr<Node> asleep = Node::create();
    // The last argument adds the node in a paused state.
    manager().addAction(MoveBy::create(1, {100, 0}), asleep.get(), true);
    step(1);
    EXPECT_EQ(asleep->getPositionX(), 0);
}

TEST_F(ActionManagerTest, FinishedActionsAreReleased) {
    // Objects left in the pool would otherwise be freed later and upset the count.
    AutoreleasePool::instance().drain();
    const std::size_t before = Ref::liveObjectCount();
    run(Sequence::create({MoveBy::create(0.1f, {1, 0}), note("x", journal)}));
    // After this the pool no longer holds the sequence, so its release at the end of the step
    // shows in the count.
    AutoreleasePool::instance().drain();
    EXPECT_GT(Ref::liveObjectCount(), before);
    step(0.2f);
    EXPECT_EQ(Ref::liveObjectCount(), before);
}

TEST_F(ActionManagerTest, RefusesNullsAndAnActionThatIsAlreadyRunning) {
    auto* move = MoveBy::create(1, {100, 0});
    node()->setPosition(0, 0);
    run(move);
    run(move);
    manager().addAction(nullptr, node(), false);
    manager().addAction(MoveBy::create(1, {1, 0}), nullptr, false);
    EXPECT_EQ(manager().getNumberOfRunningActionsInTarget(node()), 1u);
    // One line each for the repeated action, the null action and the null node.
    EXPECT_EQ(logLines.size(), 3u);
    step(0.5f);
    // A move added twice would have reached 100 by now.
    EXPECT_FLOAT_EQ(node()->getPositionX(), 50);
    step(0.5f);
    run(move); // finished: it may run again
    step(0.5f);
    // The move is relative, so its second run starts from 100 and adds half of its distance.
    EXPECT_FLOAT_EQ(node()->getPositionX(), 150);
}

TEST_F(ActionManagerTest, ANodeDeletedByAStepOfAnotherNodeIsSkipped) {
    Node* doomed = Node::create();
    // Retaining and then draining leaves this as the only reference, so the release inside the
    // call deletes the node at once.
    doomed->retain();
    AutoreleasePool::instance().drain();
    run(CallFunc::create([&] { doomed->release(); })); // its destructor removes its actions
    manager().addAction(Probe::create("doomed", 1, journal), doomed, false);
    step(0.5f);
    // A second step checks that nothing of the deleted node is visited later.
    step(0.5f);
    EXPECT_EQ(journal, (Journal{"doomed start", "doomed stop"}));
}

TEST_F(ActionManagerTest, ReleasingAnActionMayDeleteANodeThatHasActionsOfItsOwn) {
    Node* other = Node::create();
    manager().addAction(Probe::create("other", 5, journal), other, false);
    RefPtr<Node> onlyOwner = other;
    // Leaves the RefPtr as sole owner, which the call below then takes over.
    AutoreleasePool::instance().drain();
    // The call holds the last reference to `other`: releasing the finished call deletes the node, whose
    // destructor asks the manager to drop its actions while the manager clears out finished ones.
    run(CallFunc::create([owner = std::move(onlyOwner)] {}));
    // Moves of 0, 0.01 and 0.02 s finish in the same step as the call, so several finished actions
    // are being cleared when the node is deleted.
    for (int i = 0; i < 3; ++i) {
        run(MoveBy::create(0.01f * i, {1, 0}));
    }
    // Drops the pool's hold on the call, so that it is destroyed when the manager lets go of it.
    AutoreleasePool::instance().drain();
    step(0.1f);
    step(0.1f);
    EXPECT_EQ(journal, (Journal{"other start", "other stop"}));
}

} // namespace
} // namespace engine::testing
