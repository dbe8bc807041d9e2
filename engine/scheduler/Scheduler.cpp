#include "engine/scheduler/Scheduler.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {
// Absorbs the rounding of summing 1/60 s steps, so that 30 steps reach 0.5 s.
constexpr double kDueTolerance = 1e-6;

struct TargetState {
    bool paused = false;
    unsigned entries = 0; // timers and updates of this target still in the list, removed or not
};

struct Entry {
    const void* target = nullptr;
    TargetState* state = nullptr; // owned by the target map; lives while this entry does
    std::string key;              // empty for an update entry
    SchedulerCallback callback;
    bool isUpdate = false;
    double interval = 0;
    double clock = 0;    // time this entry has run, unpaused
    double nextDue = 0;  // on this entry's clock
    double lastFire = 0; // on this entry's clock
    unsigned firesLeft = 0; // Scheduler::kRepeatForever: no limit
    bool removed = false;
};
} // namespace

struct Scheduler::Impl {
    std::vector<std::unique_ptr<Entry>> entries; // in order of scheduling
    std::unordered_map<const void*, TargetState> targets;
    int updateDepth = 0; // > 0 while update() runs: removal only marks, compaction follows

    Entry* find(const void* target, const std::string& key, bool isUpdate) const {
        for (const auto& entry : entries) {
            if (!entry->removed && entry->target == target && entry->isUpdate == isUpdate &&
                (isUpdate || entry->key == key)) {
                return entry.get();
            }
        }
        return nullptr;
    }

    void add(std::unique_ptr<Entry> entry, bool paused) {
        auto [it, inserted] = targets.try_emplace(entry->target);
        if (inserted) {
            it->second.paused = paused;
        }
        ++it->second.entries;
        entry->state = &it->second;
        entries.push_back(std::move(entry));
    }

    void remove(Entry& entry) {
        entry.removed = true;
        if (updateDepth == 0) {
            compact();
        }
    }

    void compact() {
        auto kept = std::stable_partition(entries.begin(), entries.end(), [](const auto& e) { return !e->removed; });
        for (auto it = kept; it != entries.end(); ++it) {
            const void* target = (*it)->target;
            if (--(*it)->state->entries == 0) {
                targets.erase(target);
            }
        }
        entries.erase(kept, entries.end());
    }

    // Fires the entry as often as it fell due during this step.
    static void advance(Entry& entry, double dt) {
        entry.clock += dt;
        if (entry.isUpdate) {
            entry.callback(static_cast<float>(dt));
            return;
        }
        while (!entry.removed && entry.clock + kDueTolerance >= entry.nextDue) {
            const auto sinceLast = static_cast<float>(entry.clock - entry.lastFire);
            entry.lastFire = entry.clock;
            // A zero interval fires once a step; later due times count from the due time, not from now.
            entry.nextDue = entry.interval > 0 ? entry.nextDue + entry.interval : entry.clock + kDueTolerance * 2;
            if (entry.firesLeft != kRepeatForever && --entry.firesLeft == 0) {
                entry.removed = true; // before the call, so the callback may schedule itself again
            }
            // The callback may unschedule this entry: it stays in the list, its function alive, until
            // compaction after the step.
            entry.callback(sinceLast);
            if (entry.interval <= 0) {
                break;
            }
        }
    }
};

Scheduler::Scheduler() : impl_(std::make_unique<Impl>()) {}

Scheduler::~Scheduler() = default;

void Scheduler::schedule(SchedulerCallback callback, const void* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key) {
    if (!callback || impl_->find(target, key, false) != nullptr) {
        return;
    }
    auto entry = std::make_unique<Entry>();
    entry->target = target;
    entry->key = key;
    entry->callback = std::move(callback);
    entry->interval = std::max(0.0f, interval);
    entry->nextDue = static_cast<double>(std::max(0.0f, delay)) + entry->interval;
    entry->firesLeft = repeat == kRepeatForever ? kRepeatForever : repeat + 1;
    impl_->add(std::move(entry), paused);
}

void Scheduler::scheduleOnce(SchedulerCallback callback, const void* target, float delay, bool paused,
                             const std::string& key) {
    schedule(std::move(callback), target, 0, 0, delay, paused, key);
}

void Scheduler::scheduleUpdate(SchedulerCallback callback, const void* target, bool paused) {
    if (!callback || impl_->find(target, {}, true) != nullptr) {
        return;
    }
    auto entry = std::make_unique<Entry>();
    entry->target = target;
    entry->callback = std::move(callback);
    entry->isUpdate = true;
    impl_->add(std::move(entry), paused);
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    if (Entry* entry = impl_->find(target, key, false)) {
        impl_->remove(*entry);
    }
}

void Scheduler::unscheduleUpdate(const void* target) {
    if (Entry* entry = impl_->find(target, {}, true)) {
        impl_->remove(*entry);
    }
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    if (impl_->targets.count(target) == 0) {
        return;
    }
    for (const auto& entry : impl_->entries) {
        if (entry->target == target) {
            entry->removed = true;
        }
    }
    if (impl_->updateDepth == 0) {
        impl_->compact();
    }
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return impl_->find(target, key, false) != nullptr;
}

void Scheduler::pauseTarget(const void* target) {
    if (auto it = impl_->targets.find(target); it != impl_->targets.end()) {
        it->second.paused = true;
    }
}

void Scheduler::resumeTarget(const void* target) {
    if (auto it = impl_->targets.find(target); it != impl_->targets.end()) {
        it->second.paused = false;
    }
}

bool Scheduler::isTargetPaused(const void* target) const {
    auto it = impl_->targets.find(target);
    return it != impl_->targets.end() && it->second.paused;
}

void Scheduler::update(float dt) {
    ++impl_->updateDepth;
    // Entries added during this step wait for the next; updates run before timers.
    const std::size_t count = impl_->entries.size();
    for (const bool updates : {true, false}) {
        for (std::size_t i = 0; i < count; ++i) {
            Entry& entry = *impl_->entries[i];
            if (entry.isUpdate == updates && !entry.removed && !entry.state->paused) {
                Impl::advance(entry, dt);
            }
        }
    }
    if (--impl_->updateDepth == 0) {
        impl_->compact();
    }
}

} // namespace engine
