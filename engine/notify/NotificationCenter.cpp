/*
 * Delivers named notifications to registered handlers, synchronously and in the order of
 * registration. A target is only a key for removal, compared by address and not dereferenced here.
 * Posting first collects the serials of the matching observers and then looks each one up again
 * before calling it, so handlers may add, remove or post while a delivery runs.
 */
#include "engine/notify/NotificationCenter.h"

#include <algorithm>

namespace engine {

NotificationCenter& NotificationCenter::getInstance() {
    static NotificationCenter instance;
    return instance;
}

void NotificationCenter::addObserver(const void* target, const std::string& name, Handler handler) {
    // Duplicates are not filtered: the same target and name added twice is called twice, and
    // removeObserver drops both.
    observers_.push_back({nextSerial_++, target, name, std::move(handler)});
}

void NotificationCenter::removeObserver(const void* target, const std::string& name) {
    observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                    [&](const Observer& o) { return o.target == target && o.name == name; }),
                     observers_.end());
}

void NotificationCenter::removeAllObservers(const void* target) {
    observers_.erase(
        std::remove_if(observers_.begin(), observers_.end(), [&](const Observer& o) { return o.target == target; }),
        observers_.end());
}

std::size_t NotificationCenter::postNotification(const std::string& name, Ref* object) {
    // Deliver by serial number, so handlers that change the list cannot invalidate the walk.
    std::vector<uint64_t> due;
    // The list is fixed before the first call, so an observer added by a handler misses this post.
    for (const Observer& o : observers_) {
        if (o.name == name) {
            due.push_back(o.serial);
        }
    }
    std::size_t called = 0;
    for (uint64_t serial : due) {
        const auto it = std::find_if(observers_.begin(), observers_.end(),
                                     [serial](const Observer& o) { return o.serial == serial; });
        if (it == observers_.end()) {
            continue; // removed by an earlier handler
        }
        const Handler handler = it->handler; // the handler may remove its own entry
        handler(object);
        // Counts actual calls: if three are due and the first handler removes the second, the
        // result is 2.
        ++called;
    }
    return called;
}

std::size_t NotificationCenter::observerCount(const std::string& name) const {
    return static_cast<std::size_t>(
        std::count_if(observers_.begin(), observers_.end(), [&](const Observer& o) { return o.name == name; }));
}

} // namespace engine
