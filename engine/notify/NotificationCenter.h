// NotificationCenter: named notifications delivered to the observers registered for the name, in
// order of registration, on the game thread. Observers may add or remove observers (themselves
// included) while a notification is being delivered; one removed mid-delivery is not called after.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Ref;

class NotificationCenter {
public:
    using Handler = std::function<void(Ref* object)>;

    static NotificationCenter& getInstance();

    // `target` only identifies the observer (for removal); it is never dereferenced.
    void addObserver(const void* target, const std::string& name, Handler handler);
    void removeObserver(const void* target, const std::string& name);
    void removeAllObservers(const void* target);
    // Returns the number of observers called.
    std::size_t postNotification(const std::string& name, Ref* object = nullptr);
    [[nodiscard]] std::size_t observerCount(const std::string& name) const;

private:
    struct Observer {
        uint64_t serial;
        const void* target;
        std::string name;
        Handler handler;
    };

    std::vector<Observer> observers_;
    uint64_t nextSerial_ = 1;
};

} // namespace engine
