// Helpers for the action tests: a fixture that steps the director's action manager on one node, and
// Probe, a timed action that writes its starts, final updates and stops into a journal (the way a
// sound action starts and cuts its sound), so tests can check order and exactly-once rules.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/CallFunc.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine::testing {

using Journal = std::vector<std::string>;

class Probe : public ActionInterval {
public:
    static Probe* create(std::string name, float duration, Journal& journal) {
        auto* probe = new Probe(std::move(name), duration, journal);
        probe->autorelease();
        return probe;
    }
    [[nodiscard]] Probe* clone() const override { return create(name_, duration_, journal_); }

    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        journal_.push_back(name_ + " start");
    }
    void update(float t) override {
        lastT = t;
        if (t == 1) {
            journal_.push_back(name_ + " end");
            if (onEnd) {
                onEnd();
            }
        }
    }
    void stop() override {
        journal_.push_back(name_ + " stop");
        ActionInterval::stop();
        if (onStop) {
            onStop();
        }
    }

    float lastT = -1;
    std::function<void()> onEnd;  // runs after the final update is written down
    std::function<void()> onStop; // runs after the stop is written down

private:
    Probe(std::string name, float duration, Journal& journal)
        : ActionInterval(duration), name_(std::move(name)), journal_(journal) {}

    std::string name_;
    Journal& journal_;
};

// A call that writes its name into the journal.
inline CallFunc* note(const std::string& name, Journal& journal) {
    return CallFunc::create([name, &journal] { journal.push_back(name); });
}

inline long countOf(const Journal& journal, const std::string& entry) {
    return std::count(journal.begin(), journal.end(), entry);
}

class ActionTest : public ::testing::Test {
protected:
    ActionTest() : node_(Node::create()) {}
    ~ActionTest() override {
        Director::getInstance().reset();
        AutoreleasePool::instance().drain();
    }

    static ActionManager& manager() { return Director::getInstance().getActionManager(); }
    [[nodiscard]] Node* node() const { return node_.get(); }
    template <class A> A* run(A* action) {
        manager().addAction(action, node(), false);
        return action;
    }
    static void step(float dt) { manager().update(dt); }
    // Steps of `dt` until `seconds` have passed.
    static void advance(float seconds, float dt = 1.0f / 60) {
        for (int i = static_cast<int>(seconds / dt + 0.5f); i > 0; --i) {
            step(dt);
        }
    }

    Journal journal;

private:
    RefPtr<Node> node_;
};

} // namespace engine::testing
