// GameThreadQueue: host-to-game calls made on any thread wait here until the game thread runs them,
// in the order they were posted, at the start of its next frame. The only locked structure of the game.
// It holds at most `capacity` calls: a host that keeps calling while no frame is drawn (the game in the
// background) cannot make it grow without bound; the calls beyond are dropped and reported on the game
// thread.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace platform {

class GameThreadQueue {
public:
    using Task = std::function<void()>;
    static constexpr std::size_t kDefaultCapacity = 1024;

    explicit GameThreadQueue(std::size_t capacity = kDefaultCapacity) : capacity_(capacity) {}

    // Any thread. False when the queue is full and the task was dropped.
    bool post(Task task);
    // Game thread only. Tasks posted while these run wait for the next call.
    void runPending();
    [[nodiscard]] std::size_t pendingCount() const;

private:
    mutable std::mutex mutex_;
    std::vector<Task> tasks_;
    std::size_t capacity_;
    std::size_t dropped_ = 0;
};

} // namespace platform
