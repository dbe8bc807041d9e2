#include "platform/java/GameThreadQueue.h"

namespace platform {

void GameThreadQueue::post(Task task) {
    const std::lock_guard<std::mutex> lock(mutex_);
    tasks_.push_back(std::move(task));
}

void GameThreadQueue::runPending() {
    std::vector<Task> ready;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        ready.swap(tasks_);
    }
    for (const Task& task : ready) {
        task();
    }
}

std::size_t GameThreadQueue::pendingCount() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return tasks_.size();
}

} // namespace platform
