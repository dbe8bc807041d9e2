/*
 * Drives Scheduler with fixed steps of 1/60 s and checks on which frames, and in what order,
 * callbacks run. Callbacks count or record themselves in local variables they capture by
 * reference, and the tests compare those records with expected frames or names. Time passes only
 * through update, so a delay of 0.5 s always means 30 steps and nothing depends on the real clock.
 * A scheduled callback is identified by a target address together with a text key.
 */
#include "engine/scheduler/Scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Scheduler;

namespace {

constexpr float kStep = 1.0f / 60;
// Only the addresses of these two matter: they are passed as targets. Two separate objects have
// different addresses, so the equal values do not make them one target.
const int targetA = 0;
const int targetB = 0;

// Runs `frameCount` steps of 1/60 s and returns the frame numbers (1-based) on which `fired` grew.
std::vector<int> firingFrames(Scheduler& scheduler, const int& fired, int frameCount) {
    // `fired` must be the very counter the callback raises, since it is read again after each
    // step. Numbering restarts at 1 on each call, and a frame on which the counter grew by two
    // would be listed twice.
    std::vector<int> frames;
    for (int frame = 1; frame <= frameCount; ++frame) {
        const int before = fired;
        scheduler.update(kStep);
        for (int i = before; i < fired; ++i) {
            frames.push_back(frame);
        }
    }
    return frames;
}

struct TimingCase {
    const char* name;
    float interval;
    unsigned repeat;
    float delay;
    int frames;
    std::vector<int> expected;
};

class SchedulerTiming : public ::testing::TestWithParam<TimingCase> {};

// A due time in seconds times 60 gives the expected frame. In repeatTwiceAfterDelay the delay of
// 0.5 s takes 30 frames and the interval 15, so the calls come on 45, 60 and 75; running on to
// frame 120 shows that no fourth call follows.
TEST_P(SchedulerTiming, FiresOnTheFirstFrameWhoseTimeReachesTheDueTime) {
    const TimingCase& c = GetParam();
    Scheduler scheduler;
    int fired = 0;
    scheduler.schedule([&fired](float) { ++fired; }, &targetA, c.interval, c.repeat, c.delay, false, "cb");
    EXPECT_EQ(firingFrames(scheduler, fired, c.frames), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SchedulerTiming,
    ::testing::Values(
        // A repeating callback first fires one interval after scheduling, then every interval.
        TimingCase{"halfSecond", 0.5f, Scheduler::kRepeatForever, 0, 95, {30, 60, 90}},
        TimingCase{"tenthSecond", 0.1f, Scheduler::kRepeatForever, 0, 20, {6, 12, 18}},
        TimingCase{"everyFrameInterval", kStep, Scheduler::kRepeatForever, 0, 3, {1, 2, 3}},
        TimingCase{"zeroIntervalIsEveryFrame", 0, Scheduler::kRepeatForever, 0, 3, {1, 2, 3}},
        // repeat n fires n + 1 times; a delay comes before the first interval.
        TimingCase{"repeatTwiceAfterDelay", 0.25f, 2, 0.5f, 120, {45, 60, 75}},
        // A one-shot (interval 0, repeat 0) fires once at its delay.
        TimingCase{"oneShot", 0, 0, 0.5f, 90, {30}},
        TimingCase{"oneShotNegativeDelayIsNextStep", 0, 0, -1.0f, 5, {1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Scheduler, OneShotAlreadyPendingIsNeitherRestartedNorDoubled) {
    Scheduler scheduler;
    int fired = 0;
    auto once = [&fired](float) { ++fired; };
    scheduler.scheduleOnce(once, &targetA, 1.0f, false, "unlock");
    std::vector<int> frames = firingFrames(scheduler, fired, 30);
    scheduler.scheduleOnce(once, &targetA, 1.0f, false, "unlock"); // absorbed
    // Had the second request restarted the timer, it would fire on frame 60 of this run; had it
    // added a second timer, both 30 and 60 would be listed. The 120 frames are long enough to show
    // either.
    std::vector<int> later = firingFrames(scheduler, fired, 120);
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(later, std::vector<int>{30}); // frame 60 overall, not 90
    // Once it has fired, the same request schedules anew.
    scheduler.scheduleOnce(once, &targetA, 0.5f, false, "unlock");
    EXPECT_EQ(firingFrames(scheduler, fired, 60), std::vector<int>{30});
}

TEST(Scheduler, PendingOneShotAbsorbsOnlyTheSameTargetAndKey) {
    Scheduler scheduler;
    std::vector<std::string> calls;
    // `what` is captured by value because the parameter is gone by the time the callback runs,
    // while `calls` outlives the loop and is captured by reference.
    auto record = [&calls](const std::string& what) { return [&calls, what](float) { calls.push_back(what); }; };
    scheduler.scheduleOnce(record("A.unlock"), &targetA, 0.5f, false, "unlock");
    scheduler.scheduleOnce(record("A.other"), &targetA, 0.5f, false, "other");
    scheduler.scheduleOnce(record("B.unlock"), &targetB, 0.5f, false, "unlock");
    // This request is due on frame 6, long before the others, so if it were not absorbed its name
    // would come first in `calls`. The other three fall due together on frame 30 and run in the
    // order they were scheduled.
    scheduler.scheduleOnce(record("A.unlock again"), &targetA, 0.1f, false, "unlock");
    for (int i = 0; i < 60; ++i) {
        scheduler.update(kStep);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"A.unlock", "A.other", "B.unlock"}));
}

TEST(Scheduler, PausedTargetStandsStillAndResumesWhereItWas) {
    Scheduler scheduler;
    int fired = 0;
    int updates = 0;
    scheduler.scheduleOnce([&fired](float) { ++fired; }, &targetA, 0.5f, false, "once");
    scheduler.scheduleUpdate([&updates](float) { ++updates; }, &targetA, false);
    // 15 of the 30 frames pass here. The 100 paused frames count for nothing, so the one-shot
    // needs 15 more after the resume.
    firingFrames(scheduler, fired, 15);
    scheduler.pauseTarget(&targetA);
    EXPECT_TRUE(scheduler.isTargetPaused(&targetA));
    firingFrames(scheduler, fired, 100);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(updates, 15);
    scheduler.resumeTarget(&targetA);
    EXPECT_EQ(firingFrames(scheduler, fired, 30), std::vector<int>{15});
}

TEST(Scheduler, ScheduledWhilePausedWaitsForResume) {
    Scheduler scheduler;
    int fired = 0;
    // The `true` schedules it already paused. None of the 60 frames before the resume are
    // credited, so the full 30 are still to come.
    scheduler.scheduleOnce([&fired](float) { ++fired; }, &targetA, 0.5f, true, "once");
    firingFrames(scheduler, fired, 60);
    EXPECT_EQ(fired, 0);
    scheduler.resumeTarget(&targetA);
    EXPECT_EQ(firingFrames(scheduler, fired, 60), std::vector<int>{30});
}

// Both timers are due on frames 6 and 12. On frame 12 "self" runs first and cancels "B" before its
// turn in that same step, so "B" appears once only. The chain fires on 12, 24 and 36, after "self"
// on frame 12.
TEST(Scheduler, CallbacksMayChangeTheScheduleWhileItRuns) {
    Scheduler scheduler;
    std::vector<std::string> calls;
    // A repeating callback that cancels itself on its second call and the other target's timer.
    int selfCalls = 0;
    scheduler.schedule(
        [&](float) {
            calls.push_back("self");
            if (++selfCalls == 2) {
                scheduler.unschedule("self", &targetA);
                scheduler.unscheduleAllForTarget(&targetB);
            }
        },
        &targetA, 0.1f, Scheduler::kRepeatForever, 0, false, "self");
    scheduler.schedule([&](float) { calls.push_back("B"); }, &targetB, 0.1f, Scheduler::kRepeatForever, 0, false,
                       "B");
    // A one-shot that schedules itself again from inside its own call.
    int chained = 0;
    // A std::function, because a lambda cannot name itself. It is captured by reference and so
    // must live until the stepping loop ends. Scheduling under its own key from inside the call
    // works only if the running one-shot no longer counts as pending; otherwise the request would
    // be absorbed and the chain would stop at one.
    std::function<void(float)> chain = [&](float) {
        calls.push_back("chain");
        if (++chained < 3) {
            scheduler.scheduleOnce(chain, &targetA, 0.2f, false, "chain");
        }
    };
    scheduler.scheduleOnce(chain, &targetA, 0.2f, false, "chain");
    for (int i = 0; i < 60; ++i) {
        scheduler.update(kStep);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "B", "self", "chain", "chain", "chain"}));
    EXPECT_FALSE(scheduler.isScheduled("self", &targetA));
    EXPECT_FALSE(scheduler.isScheduled("B", &targetB));
    EXPECT_FALSE(scheduler.isScheduled("chain", &targetA));
}

TEST(Scheduler, UpdatesRunEveryFrameBeforeTimersWithTheFrameTime) {
    Scheduler scheduler;
    std::vector<std::string> calls;
    float lastDt = 0;
    // The timer is scheduled first and is due at once, yet the update is expected before it: the
    // order follows the kind of callback, not the order of scheduling.
    scheduler.scheduleOnce([&](float) { calls.push_back("timer"); }, &targetA, 0, false, "timer");
    scheduler.scheduleUpdate(
        [&](float dt) {
            calls.push_back("update");
            lastDt = dt;
        },
        &targetB, false);
    scheduler.update(kStep);
    EXPECT_EQ(calls, (std::vector<std::string>{"update", "timer"}));
    EXPECT_FLOAT_EQ(lastDt, kStep);
}

TEST(Scheduler, RepeatingCallbackReceivesTheTimeSinceItsLastCall) {
    Scheduler scheduler;
    std::vector<float> dts;
    scheduler.schedule([&dts](float dt) { dts.push_back(dt); }, &targetA, 0.5f, Scheduler::kRepeatForever, 0, false,
                       "cb");
    for (int i = 0; i < 60; ++i) {
        scheduler.update(kStep);
    }
    // 60 frames hold two intervals of 30. Each call gets about 0.5, the sum of its 30 steps, not
    // the 1/60 of the last one; the tolerance allows for rounding in that sum.
    ASSERT_EQ(dts.size(), 2u);
    EXPECT_NEAR(dts[0], 0.5f, 1e-4);
    EXPECT_NEAR(dts[1], 0.5f, 1e-4);
}

} // namespace
