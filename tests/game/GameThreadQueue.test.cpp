/*
 * Posts calls to a queue from another thread and from inside a running call, then checks that
 * nothing runs until runPending is called. The thread that calls runPending is the one that
 * executes the calls, in posting order, and the last test covers a queue that has reached its
 * limit.
 */
#include "platform/java/GameThreadQueue.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(GameThreadQueue, RunsCallsFromOtherThreadsInOrderOnlyWhenAsked) {
    platform::GameThreadQueue queue;
    std::vector<int> ran;
    std::thread host([&] {
        for (int i = 0; i < 100; ++i) {
            queue.post([&ran, i] { ran.push_back(i); });
        }
    });
    host.join();
    EXPECT_TRUE(ran.empty());
    queue.runPending();
    ASSERT_EQ(ran.size(), 100u);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(ran[static_cast<std::size_t>(i)], i);
    }
}

TEST(GameThreadQueue, ACallPostedByARunningCallWaitsForTheNextRun) {
    platform::GameThreadQueue queue;
    int ran = 0;
    queue.post([&] {
        ++ran;
        queue.post([&] { ++ran; });
    });
    queue.runPending();
    EXPECT_EQ(ran, 1);
    queue.runPending();
    EXPECT_EQ(ran, 2);
}

TEST(GameThreadQueue, AFullQueueDropsFurtherCallsAndSaysSoOnTheGameThread) {
    std::vector<std::string> logged;
    engine::setLogSink([&](const std::string& line) { logged.push_back(line); });
    platform::GameThreadQueue queue(3);
    int ran = 0;
    for (int i = 0; i < 5; ++i) {
        queue.post([&] { ++ran; });
    }
    EXPECT_TRUE(logged.empty());
    queue.runPending();
    EXPECT_EQ(ran, 3);
    // With room for three, five posts leave two over. They are counted silently while posting, and
    // runPending reports them in a single line.
    EXPECT_EQ(logged, std::vector<std::string>{"GameThreadQueue: 2 host call(s) dropped while no frame ran"});
    EXPECT_TRUE(queue.post([&] { ++ran; }));
    // The sink captures the local vector by reference, so it must be gone before the test returns.
    engine::setLogSink({});
}

} // namespace
