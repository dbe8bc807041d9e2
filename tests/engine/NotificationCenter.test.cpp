/*
 * Checks that an observer centre calls handlers by event name in the order they were added,
 * reports how many it called, and copes with handlers that edit the list during delivery. Each
 * test builds its own centre and uses the addresses of local ints as observer identities, so no
 * real target objects are needed.
 */
#include "engine/notify/NotificationCenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::NotificationCenter;

TEST(NotificationCenter, DeliversByNameInOrderAndStopsAfterRemoval) {
    NotificationCenter center;
    std::vector<std::string> calls;
    int a = 0;
    int b = 0;
    center.addObserver(&a, "event_come_to_foreground", [&](engine::Ref*) { calls.push_back("a"); });
    center.addObserver(&b, "event_come_to_foreground", [&](engine::Ref*) { calls.push_back("b"); });
    center.addObserver(&b, "other", [&](engine::Ref*) { calls.push_back("other"); });
    EXPECT_EQ(center.postNotification("event_come_to_foreground"), 2U);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    // Removal by target alone drops both of b's entries, whatever their name, so the next two
    // posts reach 1 and 0 handlers.
    center.removeAllObservers(&b);
    EXPECT_EQ(center.postNotification("event_come_to_foreground"), 1U);
    EXPECT_EQ(center.postNotification("other"), 0U);
    center.removeObserver(&a, "event_come_to_foreground");
    EXPECT_EQ(center.observerCount("event_come_to_foreground"), 0U);
}

TEST(NotificationCenter, HandlersMayChangeTheObserverListWhileDelivering) {
    NotificationCenter center;
    int first = 0;
    int second = 0;
    int calledSecond = 0;
    int added = 0;
    center.addObserver(&first, "n", [&](engine::Ref*) {
        center.removeObserver(&first, "n");  // itself
        center.removeObserver(&second, "n"); // a later one: not called now
        center.addObserver(&added, "n", [&](engine::Ref*) { ++added; });
    });
    center.addObserver(&second, "n", [&](engine::Ref*) { ++calledSecond; });
    EXPECT_EQ(center.postNotification("n"), 1U);
    EXPECT_EQ(calledSecond, 0);
    EXPECT_EQ(added, 0) << "an observer added during delivery waits for the next notification";
    // The first handler removed itself, so the 1 counted here is the observer it added.
    EXPECT_EQ(center.postNotification("n"), 1U);
    EXPECT_EQ(added, 1);
}
