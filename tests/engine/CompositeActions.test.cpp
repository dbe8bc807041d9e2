/*
 * Runs containers of actions on one node and checks which children start, end, stop or get called,
 * in what order and how often. Probe children write these events into the fixture's journal, and
 * move actions show through the node's position how time is shared out. The tests add an action,
 * step the manager by chosen amounts, often past several boundaries at once, and compare. The
 * later ones stop or rerun a container from inside its own child, where starts and stops must
 * still pair up.
 */
#include "ActionTestSupport.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/Ease.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

#include <functional>

namespace engine::testing {
namespace {

class CompositeActions : public ActionTest {};

TEST_F(CompositeActions, AnInstantBetweenTwoTimedActionsFiresOnceWhenTheFirstEnds) {
    run(Sequence::create(
        {Probe::create("A", 0.5f, journal), note("call", journal), Probe::create("B", 0.5f, journal)}));
    // 49 steps stop one short of A's end, and the fiftieth reaches it; A's end and stop, the call
    // and B's start all belong to that one step.
    advance(0.49f, 0.01f);
    EXPECT_EQ(journal, (Journal{"A start"}));
    step(0.01f);
    EXPECT_EQ(journal, (Journal{"A start", "A end", "A stop", "call", "B start"}));
    advance(1, 0.01f);
    EXPECT_EQ(journal, (Journal{"A start", "A end", "A stop", "call", "B start", "B end", "B stop"}));

    // 0.1 s into a 0.3 s sequence: t × duration falls a rounding step short of 0.1.
    journal.clear();
    Probe* second = Probe::create("B", 0.2f, journal);
    run(Sequence::create({Probe::create("A", 0.1f, journal), note("call", journal), second}));
    step(0.1f);
    EXPECT_EQ(journal, (Journal{"A start", "A end", "A stop", "call", "B start"}));
    // lastT begins at -1, so 0 also shows that B was updated in this step.
    EXPECT_EQ(second->lastT, 0) << "starts at its beginning, not a rounding step before";
}

TEST_F(CompositeActions, OneLongStepRunsEveryChildItPassesOnceAndInOrder) {
    run(Sequence::create({Probe::create("A", 0.1f, journal), note("1", journal), Probe::create("B", 0.1f, journal),
                          note("2", journal), note("3", journal), Probe::create("C", 0.5f, journal),
                          note("4", journal)}));
    // A ends at 0.1 s and B at 0.2 s, so a step of 0.25 s passes both and leaves C 0.05 s in.
    step(0.25f);
    EXPECT_EQ(journal, (Journal{"A start", "A end", "A stop", "1", "B start", "B end", "B stop", "2", "3", "C start"}));
    journal.clear();
    step(5);
    EXPECT_EQ(journal, (Journal{"C end", "C stop", "4"}));
    step(1);
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(CompositeActions, InstantsAtTheEdgesFireOnTheFirstStepAndAtTheEnd) {
    run(Sequence::create({note("first", journal), DelayTime::create(0.5f), note("last", journal)}));
    step(0.01f);
    EXPECT_EQ(journal, (Journal{"first"}));
    advance(0.48f, 0.01f);
    EXPECT_EQ(journal, (Journal{"first"}));
    advance(0.02f, 0.01f);
    EXPECT_EQ(journal, (Journal{"first", "last"}));

    journal.clear();
    run(Sequence::create({note("a", journal), note("b", journal), note("c", journal)}));
    step(0);
    EXPECT_EQ(journal, (Journal{"a", "b", "c"}));
}

TEST_F(CompositeActions, RepeatRestartsItsActionEachTime) {
    node()->setPosition(0, 0);
    run(Repeat::create(Sequence::create({MoveBy::create(0.5f, {10, 0}), note("lap", journal)}), 3));
    step(0.7f); // past the first boundary: the rest goes into the second lap
    // One lap gives 10, and the 0.2 s left over is 0.4 of the next lap: 10 + 4. At 1.4 s it is two
    // laps and 0.8 of the third, 28, and 2.1 s is past the end at 1.5 s.
    EXPECT_FLOAT_EQ(node()->getPositionX(), 14);
    step(0.7f);
    EXPECT_FLOAT_EQ(node()->getPositionX(), 28);
    step(0.7f);
    EXPECT_EQ(node()->getPositionX(), 30);
    EXPECT_EQ(journal, (Journal{"lap", "lap", "lap"}));
    EXPECT_EQ(manager().getNumberOfRunningActionsInTarget(node()), 0u);

    node()->setPosition(0, 0);
    run(Repeat::create(MoveTo::create(0.5f, {10, 0}), 3)); // "to" moves once, then stays
    step(0.5f);
    step(0.25f);
    // The second lap starts at 10 and heads for 10, so halfway through it nothing has moved.
    EXPECT_EQ(node()->getPositionX(), 10);
}

TEST_F(CompositeActions, RepeatMatchesEveryStartWithAStop) {
    run(Repeat::create(Probe::create("P", 0.25f, journal), 3));
    advance(1, 0.05f);
    EXPECT_EQ(journal,
              (Journal{"P start", "P end", "P stop", "P start", "P end", "P stop", "P start", "P end", "P stop"}));
}

TEST_F(CompositeActions, RepeatOfAnInstantRunsItExactlyNTimes) {
    for (const unsigned times : {0u, 1u, 4u, 10000u}) {
        int calls = 0;
        run(Repeat::create(CallFunc::create([&] { ++calls; }), times));
        step(1.0f / 60);
        // The second step shows that nothing runs again once the count is reached.
        step(1.0f / 60);
        EXPECT_EQ(calls, static_cast<int>(times));
        EXPECT_EQ(manager().getNumberOfRunningActionsInTarget(node()), 0u);
    }
}

TEST_F(CompositeActions, RepeatZeroTimesNeverStartsItsAction) {
    node()->setPosition(0, 0);
    run(Repeat::create(Probe::create("P", 1, journal), 0));
    step(0.5f);
    EXPECT_TRUE(journal.empty());
}

TEST_F(CompositeActions, RepeatForeverCarriesLeftoverTimeIntoTheNextCycle) {
    node()->setPosition(0, 0);
    run(RepeatForever::create(MoveBy::create(1, {10, 0})));
    for (int i = 0; i < 3; ++i) {
        step(0.7f);
    }
    EXPECT_NEAR(node()->getPositionX(), 21, 1e-3f);
    // At 2.1 s the node is 0.1 into a cycle. Another 10.05 s finishes that cycle at 30, drops nine
    // whole ones and goes 0.15 into the next: 31.5, where running each cycle would give 121.5.
    step(10.05f); // a stall longer than several cycles skips whole cycles but keeps the phase
    EXPECT_NEAR(node()->getPositionX(), 31.5f, 1e-2f);
    EXPECT_EQ(manager().getNumberOfRunningActionsInTarget(node()), 1u);
}

TEST_F(CompositeActions, RepeatForeverOfAnActionOfNoDurationRunsItOncePerStep) {
    // An action that takes no time leaves the whole step unspent, so the repeat has to stop after
    // one run instead of looping on within the step.
    int calls = 0;
    run(RepeatForever::create(Sequence::create({CallFunc::create([&] { ++calls; })})));
    for (int i = 0; i < 5; ++i) {
        step(1.0f / 60);
    }
    EXPECT_EQ(calls, 5);
}

TEST_F(CompositeActions, SpawnRunsChildrenSideBySideAndEndsShortOnesEarly) {
    node()->setPosition(0, 0);
    Probe* shortOne = Probe::create("short", 0.5f, journal);
    run(Spawn::create({MoveBy::create(1, {100, 0}), shortOne, note("now", journal)}));
    step(0.25f);
    EXPECT_EQ(journal, (Journal{"short start", "now"}));
    // 0.25 s is half of the short child's own duration but a quarter of the spawn's, hence 0.5
    // here and 25 of 100 for the move.
    EXPECT_FLOAT_EQ(shortOne->lastT, 0.5f);
    EXPECT_FLOAT_EQ(node()->getPositionX(), 25);
    journal.clear();
    step(0.25f);
    EXPECT_EQ(journal, (Journal{"short end", "short stop"}));
    step(0.5f);
    EXPECT_EQ(node()->getPositionX(), 100);
    EXPECT_EQ(journal.size(), 2u);
    EXPECT_EQ(manager().getNumberOfRunningActionsInTarget(node()), 0u);
}

// Every container, stopped midway or run to its end, stops each child it started exactly once: a
// sound action inside relies on that to cut its sound.
TEST_F(CompositeActions, ContainersStopEveryChildTheyStartedExactlyOnce) {
    using Wrap = std::function<Action*(Journal&)>;
    // Each entry builds a fresh action, since a container is run again for every stop time below.
    const std::pair<const char*, Wrap> containers[] = {
        {"sequence",
         [](Journal& j) {
             return Sequence::create({Probe::create("P", 1, j), Probe::create("Q", 1, j)});
         }},
        {"spawn",
         [](Journal& j) {
             return Spawn::create({Probe::create("P", 1, j), Probe::create("Q", 3, j)});
         }},
        {"repeat", [](Journal& j) { return Repeat::create(Probe::create("P", 1, j), 3); }},
        {"repeat forever", [](Journal& j) { return RepeatForever::create(Probe::create("P", 1, j)); }},
        {"ease", [](Journal& j) { return EaseBackOut::create(Probe::create("P", 2, j)); }},
        {"nested",
         [](Journal& j) {
             return Repeat::create(
                 Sequence::create({Probe::create("P", 0.5f, j), Spawn::create({Probe::create("Q", 1, j)})}), 2);
         }},
    };
    // 10 s outlasts every finite container here, the longest taking 3 s; repeat forever still runs
    // then and is stopped by the removal.
    for (const float stopAfter : {0.5f, 1.5f, 2.5f, 10.0f}) {
        for (const auto& [name, wrap] : containers) {
            SCOPED_TRACE(std::string(name) + " stopped after " + std::to_string(stopAfter));
            journal.clear();
            run(wrap(journal));
            advance(stopAfter, 0.1f);
            manager().removeAllActionsFromTarget(node());
            for (const char* child : {"P", "Q"}) {
                // A child never reached has no start and no stop, as Q in the sequence stopped at
                // 0.5 s, and still counts as matched.
                EXPECT_EQ(countOf(journal, std::string(child) + " start"),
                          countOf(journal, std::string(child) + " stop"))
                    << child;
            }
            EXPECT_FALSE(journal.empty());
            // Skips the one-letter name and the space, so "P stop" leaves "stop".
            EXPECT_EQ(journal.back().substr(2), "stop");
        }
    }
}

TEST_F(CompositeActions, ACallbackThatStopsItsOwnSequenceEndsItThere) {
    run(Sequence::create({Probe::create("A", 0.1f, journal),
                          CallFunc::create([this] { manager().removeAllActionsFromTarget(node()); }),
                          Probe::create("B", 0.1f, journal)}));
    // This step is long enough for the whole 0.2 s sequence; B stays out because the removal
    // happens between A's stop and B's start.
    step(1);
    EXPECT_EQ(journal, (Journal{"A start", "A end", "A stop"}));
    EXPECT_EQ(manager().getNumberOfRunningActionsInTarget(node()), 0u);
}

TEST_F(CompositeActions, AChildThatStopsItsContainerAsItEndsIsStoppedOnce) {
    using Wrap = std::function<Action*(Probe*)>;
    const std::pair<const char*, Wrap> containers[] = {
        {"sequence",
         [this](Probe* p) {
             return Sequence::create({p, Probe::create("B", 1, journal)});
         }},
        {"spawn",
         [this](Probe* p) {
             return Spawn::create({p, Probe::create("B", 1, journal)});
         }},
        {"repeat", [](Probe* p) { return Repeat::create(p, 3); }},
        {"repeat forever", [](Probe* p) { return RepeatForever::create(p); }},
    };
    for (const auto& [name, wrap] : containers) {
        SCOPED_TRACE(name);
        journal.clear();
        Probe* probe = Probe::create("A", 0.1f, journal);
        // onEnd runs inside A's last update, before the container has stopped A itself, so the
        // removal and the container both come to the stop and one of them must hold back.
        probe->onEnd = [this] { manager().removeAllActionsFromTarget(node()); };
        run(wrap(probe));
        step(0.25f);
        step(0.25f);
        EXPECT_EQ(countOf(journal, "A start"), 1);
        EXPECT_EQ(countOf(journal, "A stop"), 1);
        // B has started in the spawn but not in the sequence, and is absent from the repeats;
        // equal counts fit each case.
        EXPECT_EQ(countOf(journal, "B start"), countOf(journal, "B stop"));
    }
}

TEST_F(CompositeActions, ACallbackMayStopAndRerunItsOwnSequence) {
    // This reference keeps the sequence alive while its own callback removes it and adds it again.
    RefPtr<Sequence> again;
    int laps = 0;
    again = Sequence::create({Probe::create("A", 0.1f, journal), CallFunc::create([&] {
                                  if (++laps < 3) {
                                      manager().removeAllActionsFromTarget(node());
                                      manager().addAction(again.get(), node(), false);
                                  }
                              }),
                              Probe::create("B", 0.1f, journal)});
    run(again.get());
    advance(1, 0.1f);
    EXPECT_EQ(laps, 3);
    EXPECT_EQ(countOf(journal, "A start"), 3);
    EXPECT_EQ(countOf(journal, "A stop"), 3);
    EXPECT_EQ(countOf(journal, "B start"), 1);
    EXPECT_EQ(countOf(journal, "B stop"), 1);
}

TEST_F(CompositeActions, ClonesAreIndependentAndUnstarted) {
    node()->setPosition(0, 0);
    Sequence* original = Sequence::create({MoveBy::create(0.5f, {10, 0}), note("done", journal)});
    RefPtr<Node> other = Node::create();
    other->setPosition(100, 0);
    run(original);
    manager().addAction(Repeat::create(original->clone(), 2), other.get(), false);
    advance(1, 0.05f);
    EXPECT_EQ(node()->getPositionX(), 10);
    // Two laps of 10 from 100. The journal then holds one call from the original and two from the
    // repeated clone, whose callback writes to the same journal.
    EXPECT_EQ(other->getPositionX(), 120);
    EXPECT_EQ(countOf(journal, "done"), 3);
}

} // namespace
} // namespace engine::testing
