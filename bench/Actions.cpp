// Cost of stepping actions: many nodes each running a looping sequence with an ease and a call (the
// steady state of a busy scene), nodes that start and finish a short action every frame (the
// manager's bookkeeping for added and finished actions), and stopping every node's actions node by
// node, as a scene's cleanup does (should grow linearly with the nodes).
#include "engine/actions/ActionManager.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/Ease.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace engine;

// The returned vector holds a RefPtr to each node, so the nodes outlive the pool drains in the
// benchmarks; the raw pointers handed to the manager rely on that.
std::vector<RefPtr<Node>> makeNodes(int count) {
    std::vector<RefPtr<Node>> nodes;
    nodes.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        nodes.emplace_back(Node::create());
    }
    return nodes;
}

void BM_ActionStep(benchmark::State& state) {
    Director::getInstance().reset();
    ActionManager& manager = Director::getInstance().getActionManager();
    const auto nodes = makeNodes(static_cast<int>(state.range(0)));
    long calls = 0;
    // One loop lasts 0.5 + 0.25 + 0.5 = 1.25 s, or about 75 updates of 1/60 s. The two moves
    // cancel out, so positions don't drift however long the benchmark runs. All nodes start
    // together, so their calls fall in the same frame.
    for (const RefPtr<Node>& node : nodes) {
        manager.addAction(RepeatForever::create(Sequence::create({
                              MoveBy::create(0.5f, {10, 0}),
                              EaseBackOut::create(ScaleTo::create(0.25f, 1.5f)),
                              CallFunc::create([&calls] { ++calls; }),
                              MoveBy::create(0.5f, {-10, 0}),
                          })),
                          node.get(), false);
    }
    // Empties the pool of what the setup left in it before timing starts.
    AutoreleasePool::instance().drain();
    for (auto _ : state) {
        manager.update(1.0f / 60);
    }
    benchmark::DoNotOptimize(calls);
    // An item is one node stepped for one frame.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // The actions hold a reference to the local `calls`, so they must not be stepped after this
    // function returns.
    Director::getInstance().reset();
}
BENCHMARK(BM_ActionStep)->ArgName("nodes")->Arg(2000);

void BM_ActionChurn(benchmark::State& state) {
    Director::getInstance().reset();
    ActionManager& manager = Director::getInstance().getActionManager();
    const auto nodes = makeNodes(static_cast<int>(state.range(0)));
    long calls = 0;
    for (auto _ : state) {
        for (const RefPtr<Node>& node : nodes) {
            manager.addAction(Sequence::create({CallFunc::create([&calls] { ++calls; })}), node.get(), false);
        }
        manager.update(1.0f / 60);
        // Every pass creates new actions, so the pool is drained within the loop and doesn't grow
        // with the iteration count; that cost is part of the measured time.
        AutoreleasePool::instance().drain();
    }
    benchmark::DoNotOptimize(calls);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Director::getInstance().reset();
}
BENCHMARK(BM_ActionChurn)->ArgName("nodes")->Arg(2000);

void BM_ActionTeardown(benchmark::State& state) {
    Director::getInstance().reset();
    ActionManager& manager = Director::getInstance().getActionManager();
    const auto nodes = makeNodes(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        for (const RefPtr<Node>& node : nodes) {
            manager.addAction(RepeatForever::create(MoveBy::create(1, {10, 0})), node.get(), false);
        }
        // Draining while the clock is stopped keeps the pool's own releases out of the teardown
        // time.
        AutoreleasePool::instance().drain();
        state.ResumeTiming();
        for (const RefPtr<Node>& node : nodes) {
            manager.removeAllActionsFromTarget(node.get());
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Director::getInstance().reset();
}
// Two sizes show the growth: at linear cost 2000 nodes take about 4 times as long as 500, at
// quadratic cost about 16 times.
BENCHMARK(BM_ActionTeardown)->ArgName("nodes")->Arg(500)->Arg(2000);

} // namespace
