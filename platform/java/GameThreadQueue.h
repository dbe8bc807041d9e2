// GameThreadQueue: host-to-game calls made on any thread wait here until the game thread runs them,
// in the order they were posted, at the start of its next frame. The only locked structure of the game.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace platform {

class GameThreadQueue {
public:
    using Task = std::function<void()>;

    // Any thread.
    void post(Task task);
    // Game thread only. Tasks posted while these run wait for the next call.
    void runPending();
    [[nodiscard]] std::size_t pendingCount() const;

private:
    mutable std::mutex mutex_;
    std::vector<Task> tasks_;
};

} // namespace platform
