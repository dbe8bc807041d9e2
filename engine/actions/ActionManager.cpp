#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace engine {

// Removal during a step only marks entries; they are released in a sweep once no step or removal loop
// is under way, so the indices held by the loops stay valid. Targets lie in one array, stepped in
// order; as a step or stop() may add targets (the array grows), loops hold indices, not references,
// across them. The sweep visits only the
// targets that had an entry marked; a target left without entries is dropped from the lookup at once
// and from the stepping order once such targets make up half of it, so stopping every node's actions
// one by one (a scene's cleanup) takes linear time.
struct ActionManager::Impl {
    struct Entry {
        RefPtr<Action> action;
        unsigned long addedInUpdate; // not stepped in the update during which it was added
        bool removed = false;
    };
    struct Target {
        Node* node; // not owning; retained only while its actions are stepped
        bool paused;
        bool marked = false;    // listed in `marked`
        std::size_t live = 0;   // entries not marked removed
        std::vector<Entry> entries;
    };

    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    std::vector<Target> targets; // in order of first use
    std::unordered_map<const Node*, std::size_t> byNode; // index into `targets`
    std::vector<std::size_t> marked; // targets with entries marked removed, each once
    std::size_t emptyTargets = 0;    // targets swept bare, still in `targets`
    unsigned long updates = 0;       // count of update() calls begun
    int busy = 0;                    // nesting depth of loops over the entries

    [[nodiscard]] std::size_t find(const Node* node) const {
        const auto it = byNode.find(node);
        return it == byNode.end() ? kNone : it->second;
    }
    [[nodiscard]] Target* targetOf(const Node* node) {
        const std::size_t index = find(node);
        return index == kNone ? nullptr : &targets[index];
    }

    // Marks the entry removed and stops its action; returns false when it already was. The entry holds
    // the action until the sweep, which waits for the caller's loop to end. Neither reference is used
    // once stop() has run.
    bool remove(std::size_t targetIndex, Entry& entry) {
        if (entry.removed) {
            return false;
        }
        entry.removed = true;
        Target& target = targets[targetIndex];
        --target.live;
        if (!target.marked) {
            target.marked = true;
            marked.push_back(targetIndex);
        }
        RefPtr<Action> keep = entry.action; // stop() may drop the last other reference
        keep->stop();
        return true;
    }

    // Releasing an action can delete a node (a callback may hold the last reference), and the node's
    // destructor calls back into the manager: so the structures are put in order first and the
    // references dropped last.
    void sweep() {
        if (busy > 0 || marked.empty()) {
            return;
        }
        const std::vector<std::size_t> swept = std::move(marked);
        marked.clear();
        std::vector<RefPtr<Action>> released;
        for (const std::size_t index : swept) {
            Target* target = &targets[index];
            target->marked = false;
            auto& entries = target->entries;
            for (Entry& entry : entries) {
                if (entry.removed) {
                    released.push_back(std::move(entry.action));
                }
            }
            entries.erase(std::remove_if(entries.begin(), entries.end(), [](const Entry& e) { return e.removed; }),
                          entries.end());
            if (entries.empty()) {
                byNode.erase(target->node); // an actionless target gets no entries again: a new one is made
                ++emptyTargets;
            }
        }
        if (emptyTargets * 2 > targets.size()) {
            targets.erase(
                std::remove_if(targets.begin(), targets.end(), [](const Target& t) { return t.entries.empty(); }),
                targets.end());
            emptyTargets = 0;
            for (std::size_t i = 0; i < targets.size(); ++i) {
                byNode.find(targets[i].node)->second = i;
            }
        }
        released.clear();
    }

    // An entry whose action reported done, unless its step removed it already. Out of line: the
    // stepping loop stays small, and actions finish far less often than they step.
    [[gnu::noinline]] void removeFinished(std::size_t targetIndex, std::size_t entryIndex) {
        Entry& entry = targets[targetIndex].entries[entryIndex];
        if (!entry.removed) {
            remove(targetIndex, entry);
        }
    }

    // Runs body with sweeping held off, then sweeps.
    template <class Body> void guarded(Body&& body) {
        ++busy;
        body();
        --busy;
        sweep();
    }
};

ActionManager::ActionManager() : impl_(std::make_unique<Impl>()) {}

// Actions still held are released without stop(): their nodes may already be gone at shutdown. They
// are taken out first, as a released action may delete a node that then calls back into this manager.
ActionManager::~ActionManager() {
    auto targets = std::move(impl_->targets);
    impl_->targets.clear();
    impl_->byNode.clear();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        log("ActionManager: cannot run %s", action ? "an action without a node" : "a null action");
        return;
    }
    if (action->getTarget()) {
        log("ActionManager: the action is already running; run a clone() to run it twice");
        return;
    }
    Impl::Target* element = impl_->targetOf(target);
    if (!element) {
        impl_->byNode.emplace(target, impl_->targets.size());
        element = &impl_->targets.emplace_back(Impl::Target{target, paused, false, 0, {}});
    } else if (element->live == 0) {
        element->paused = paused; // what is left belongs to a node gone at this address, or to none
    }
    element->entries.push_back(Impl::Entry{action, impl_->updates});
    ++element->live;
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action) {
        return;
    }
    const std::size_t index = impl_->find(action->getOriginalTarget());
    if (index == Impl::kNone) {
        return;
    }
    impl_->guarded([&] {
        for (auto& entry : impl_->targets[index].entries) {
            if (entry.action == action && impl_->remove(index, entry)) {
                return;
            }
        }
    });
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    const std::size_t index = impl_->find(target);
    if (index == Impl::kNone) {
        return;
    }
    impl_->guarded([&] {
        for (auto& entry : impl_->targets[index].entries) {
            if (!entry.removed && entry.action->getTag() == tag) {
                impl_->remove(index, entry);
                return;
            }
        }
    });
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    const std::size_t index = impl_->find(target);
    if (index == Impl::kNone) {
        return;
    }
    impl_->guarded([&] {
        // By index: a stop() may run new actions on this node, which are kept, or on others.
        const std::size_t count = impl_->targets[index].entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            impl_->remove(index, impl_->targets[index].entries[i]);
        }
    });
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (const Impl::Target* element = impl_->targetOf(target)) {
        for (const auto& entry : element->entries) {
            if (!entry.removed && entry.action->getTag() == tag) {
                return entry.action.get();
            }
        }
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Impl::Target* element = impl_->targetOf(target);
    return element ? element->live : 0;
}

void ActionManager::pauseTarget(const Node* target) {
    if (Impl::Target* element = impl_->targetOf(target)) {
        element->paused = true;
    }
}

void ActionManager::resumeTarget(const Node* target) {
    if (Impl::Target* element = impl_->targetOf(target)) {
        element->paused = false;
    }
}

void ActionManager::update(float dt) {
    const unsigned long thisUpdate = ++impl_->updates;
    impl_->guarded([&] {
        // Targets and entries that a step adds come at the ends and wait for the next update, so the
        // counts are taken once; the arrays may move, so each is found again by index after a step.
        Impl& impl = *impl_;
        const std::size_t targetCount = impl.targets.size();
        for (std::size_t i = 0; i < targetCount; ++i) {
            const Impl::Target* target = &impl.targets[i];
            if (target->paused || target->live == 0) {
                continue;
            }
            const RefPtr<Node> keepNode = target->node; // a step may remove the node from its parent
            const std::size_t entryCount = target->entries.size();
            for (std::size_t j = 0; j < entryCount && !target->paused; ++j) {
                const Impl::Entry& entry = target->entries[j];
                if (!entry.removed && entry.addedInUpdate < thisUpdate) {
                    if (entry.action->stepAndCheckDone(dt)) {
                        impl.removeFinished(i, j);
                    }
                    target = &impl.targets[i]; // the step may have grown either array
                }
            }
        }
    });
}

} // namespace engine
