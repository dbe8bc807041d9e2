/*
 * Collects tasks under a mutex and hands them over as one batch, so the lock is held just for the
 * exchange.
 */
#include "platform/java/GameThreadQueue.h"

#include "engine/base/Log.h"

#include <utility>

namespace platform {

bool GameThreadQueue::post(Task task) {
    const std::lock_guard<std::mutex> lock(mutex_);
    // Tasks already taken by runPending no longer count towards the capacity.
    if (tasks_.size() >= capacity_) {
        ++dropped_;
        return false;
    }
    tasks_.push_back(std::move(task));
    return true;
}

void GameThreadQueue::runPending() {
    std::vector<Task> ready;
    std::size_t dropped = 0;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        ready.swap(tasks_);
        dropped = std::exchange(dropped_, 0);
    }
    if (dropped > 0) {
        engine::log("GameThreadQueue: %zu host call(s) dropped while no frame ran", dropped);
    }
    // Run with the lock released, so a task may itself call post without deadlock.
    for (const Task& task : ready) {
        task();
    }
}

std::size_t GameThreadQueue::pendingCount() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return tasks_.size();
}

} // namespace platform
