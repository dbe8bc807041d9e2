// A seeded random workout of the actions and the manager: random trees of containers, eases and
// callbacks (calls, and actions as they end or stop) that stop, start, pause and resume actions on
// random nodes, stepped by random frame times.
// Whatever happens, every action is started and stopped in turn (never started twice without a stop,
// never stopped unstarted), and after stopping everything each one that started has stopped.
#include "ActionTestSupport.h"

#include "engine/actions/Ease.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

#include <map>
#include <random>

namespace engine::testing {
namespace {

class ActionSoak : public ActionTest {
protected:
    FiniteTimeAction* randomAction(int depth) {
        const int kind = pick(depth > 0 ? 7 : 2);
        switch (kind) {
        case 0: {
            static constexpr float kDurations[] = {0, 0.02f, 0.05f, 0.1f, 0.3f};
            Probe* probe = Probe::create("p" + std::to_string(probes_++), kDurations[pick(5)], journal);
            if (pick(4) == 0) {
                probe->onEnd = [this] { meddle(); };
            }
            if (pick(4) == 0) {
                probe->onStop = [this] { meddle(); };
            }
            return probe;
        }
        case 1:
            return CallFunc::create([this] { meddle(); });
        case 2:
            return Sequence::create({randomAction(depth - 1), randomAction(depth - 1), randomAction(depth - 1)});
        case 3:
            return Spawn::create({randomAction(depth - 1), randomAction(depth - 1)});
        case 4:
            return Repeat::create(randomAction(depth - 1), static_cast<unsigned>(pick(4)));
        case 5:
            return EaseBackOut::create(randomAction(depth - 1));
        default:
            return EaseElasticInOut::create(randomAction(depth - 1), 0.3f);
        }
    }

    Action* randomTopAction() {
        if (pick(4) == 0) {
            return RepeatForever::create(Sequence::create({randomAction(2), randomAction(1)}));
        }
        return randomAction(3);
    }

    // What a callback may do to the running actions.
    void meddle() {
        if (calm_) {
            return;
        }
        Node* target = nodes_[pick(nodes_.size())].get();
        switch (pick(6)) {
        case 0:
            manager().removeAllActionsFromTarget(target);
            break;
        case 1:
            manager().addAction(randomTopAction(), target, false);
            break;
        case 2:
            manager().pauseTarget(target);
            break;
        case 3:
            manager().resumeTarget(target);
            break;
        case 4:
            if (Action* any = manager().getActionByTag(Action::kInvalidTag, target)) {
                manager().removeAction(any);
            }
            break;
        default:
            break;
        }
    }

    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }

    std::vector<RefPtr<Node>> nodes_;
    std::mt19937 random_;
    int probes_ = 0;
    bool calm_ = false; // no meddling while the test stops everything at the end
};

TEST_F(ActionSoak, EveryActionIsStartedAndStoppedInTurn) {
    static constexpr float kSteps[] = {0, 1.0f / 60, 1.0f / 60, 0.1f, 0.7f};
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        random_.seed(seed);
        calm_ = false;
        journal.clear();
        nodes_.clear();
        for (int i = 0; i < 3; ++i) {
            nodes_.emplace_back(Node::create());
        }
        for (int i = 0; i < 10; ++i) {
            manager().addAction(randomTopAction(), nodes_[pick(nodes_.size())].get(), false);
        }
        for (int frame = 0; frame < 200; ++frame) {
            if (pick(4) == 0) {
                manager().resumeTarget(nodes_[pick(nodes_.size())].get());
            }
            step(kSteps[pick(5)]);
            AutoreleasePool::instance().drain();
        }
        calm_ = true;
        for (const RefPtr<Node>& n : nodes_) {
            manager().removeAllActionsFromTarget(n.get());
        }
        std::map<std::string, bool> running;
        for (const std::string& entry : journal) {
            const auto space = entry.find(' ');
            const std::string name = entry.substr(0, space);
            const std::string event = entry.substr(space + 1);
            if (event == "start") {
                ASSERT_FALSE(running[name]) << name << " started twice";
                running[name] = true;
            } else if (event == "stop") {
                ASSERT_TRUE(running[name]) << name << " stopped while not running";
                running[name] = false;
            } else {
                ASSERT_TRUE(running[name]) << name << " updated while not running";
            }
        }
        for (const auto& [name, isRunning] : running) {
            EXPECT_FALSE(isRunning) << name << " never stopped";
        }
    }
}

} // namespace
} // namespace engine::testing
