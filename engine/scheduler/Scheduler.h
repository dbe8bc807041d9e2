// Scheduler: timed callbacks of targets (nodes), run on the one game thread by the director's clock.
// A callback is known by (target, key). Scheduling a key that is already pending on its target is
// ignored: neither restarted nor doubled. A timer with interval i and delay d first fires once d + i
// has elapsed (d = 0: one interval after scheduling); a callback due at time t fires on the first
// update whose accumulated time is >= t (time is kept in double precision, with a tiny tolerance so
// that 30 steps of 1/60 s reach 0.5 s). Paused targets do not advance.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

using SchedulerCallback = std::function<void(float dt)>;

class Scheduler {
public:
    static constexpr unsigned kRepeatForever = 0xFFFFFFFFu;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Fires `repeat + 1` times (kRepeatForever: until unscheduled); dt is the time since the last firing.
    void schedule(SchedulerCallback callback, const void* target, float interval, unsigned repeat, float delay,
                  bool paused, const std::string& key);
    void scheduleOnce(SchedulerCallback callback, const void* target, float delay, bool paused,
                      const std::string& key);
    // Every frame, before the timers; one per target.
    void scheduleUpdate(SchedulerCallback callback, const void* target, bool paused);

    void unschedule(const std::string& key, const void* target);
    void unscheduleUpdate(const void* target);
    void unscheduleAllForTarget(const void* target);
    [[nodiscard]] bool isScheduled(const std::string& key, const void* target) const;

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    [[nodiscard]] bool isTargetPaused(const void* target) const;

    // Advances every unpaused timer by dt. Callbacks may schedule and unschedule freely, including
    // themselves and other targets.
    void update(float dt);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
