// Stand-in until the actions library lands: the same contract, kept minimal.
#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"

#include <algorithm>
#include <vector>

namespace engine {

struct ActionManager::Impl {
    struct Entry {
        Action* action; // retained
        Node* target;
        bool paused;
        bool removed = false;
    };
    std::vector<Entry> entries;
    int depth = 0;

    void finish(Entry& entry) {
        if (entry.removed) {
            return;
        }
        entry.removed = true;
        entry.action->stop();
    }
    void compact() {
        if (depth > 0) {
            return;
        }
        auto kept = std::stable_partition(entries.begin(), entries.end(), [](const Entry& e) { return !e.removed; });
        std::vector<Action*> done;
        for (auto it = kept; it != entries.end(); ++it) {
            done.push_back(it->action);
        }
        entries.erase(kept, entries.end());
        for (Action* action : done) {
            action->release();
        }
    }
};

ActionManager::ActionManager() : impl_(std::make_unique<Impl>()) {}

ActionManager::~ActionManager() {
    for (auto& entry : impl_->entries) {
        impl_->finish(entry);
    }
    impl_->compact();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (action == nullptr || target == nullptr) {
        return;
    }
    action->retain();
    impl_->entries.push_back({action, target, paused});
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    for (std::size_t i = 0; i < impl_->entries.size(); ++i) {
        if (impl_->entries[i].action == action && !impl_->entries[i].removed) {
            impl_->finish(impl_->entries[i]);
        }
    }
    impl_->compact();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    for (std::size_t i = 0; i < impl_->entries.size(); ++i) {
        auto& entry = impl_->entries[i];
        if (entry.target == target && !entry.removed && entry.action->getTag() == tag) {
            impl_->finish(entry);
            break;
        }
    }
    impl_->compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    ++impl_->depth;
    for (std::size_t i = 0; i < impl_->entries.size(); ++i) {
        if (impl_->entries[i].target == target) {
            impl_->finish(impl_->entries[i]);
        }
    }
    --impl_->depth;
    impl_->compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const auto& entry : impl_->entries) {
        if (entry.target == target && !entry.removed && entry.action->getTag() == tag) {
            return entry.action;
        }
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    return static_cast<std::size_t>(std::count_if(impl_->entries.begin(), impl_->entries.end(), [target](const auto& e) {
        return e.target == target && !e.removed;
    }));
}

void ActionManager::pauseTarget(const Node* target) {
    for (auto& entry : impl_->entries) {
        if (entry.target == target) {
            entry.paused = true;
        }
    }
}

void ActionManager::resumeTarget(const Node* target) {
    for (auto& entry : impl_->entries) {
        if (entry.target == target) {
            entry.paused = false;
        }
    }
}

void ActionManager::update(float dt) {
    ++impl_->depth;
    const std::size_t count = impl_->entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (impl_->entries[i].removed || impl_->entries[i].paused) {
            continue;
        }
        Action* action = impl_->entries[i].action;
        action->step(dt);
        if (!impl_->entries[i].removed && action->isDone()) {
            impl_->finish(impl_->entries[i]);
        }
    }
    --impl_->depth;
    impl_->compact();
}

} // namespace engine
