/*
 * Drives a whole game from test code and watches it through trace and input listeners. The first
 * test floods the trace past its limit, and the second sends one input after another and compares
 * what the listener saw. Listeners are added before launch so that they miss nothing.
 */
#include "autoplay/GameDriver.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(GameDriver, TheTraceKeepsOnlyTheNewestEntriesWhileListenersSeeEveryOne) {
    DriverOptions options;
    options.traceLimit = 50;
    GameDriver game(options);
    std::size_t heard = 0;
    game.addTraceListener([&](const TraceEntry&) { ++heard; });
    ASSERT_TRUE(game.launch());
    // 400 log lines and 400 effects make 800 entries against a limit of 50. Running a frame at
    // every seventh turn lets game time move on, so the order check at the end compares differing
    // times.
    for (int i = 0; i < 400; ++i) {
        engine::log("line %d", i);
        engine::AudioEngine::getInstance().playEffect("Tap button.mp3");
        if (i % 7 == 0) {
            game.frames(1);
        }
    }
    const std::vector<TraceEntry> trace = game.trace();
    EXPECT_LE(trace.size(), 2 * options.traceLimit);
    // A lower bound, since the game may add entries of its own.
    EXPECT_GE(heard, 800u);
    const std::vector<std::string> logs = game.lines(TraceKind::Log);
    ASSERT_FALSE(logs.empty());
    EXPECT_EQ(logs.back(), "line 399");
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "line 0"), 0);
    EXPECT_EQ(game.lines(TraceKind::Sound).size(), options.traceLimit);
    // Still in time order after the old entries went.
    EXPECT_TRUE(std::is_sorted(trace.begin(), trace.end(),
                               [](const TraceEntry& a, const TraceEntry& b) { return a.time < b.time; }));
}

TEST(GameDriver, EveryInputReachesTheInputListenersWithItsFrame) {
    GameDriver game;
    std::vector<InputEvent> seen;
    game.addInputListener([&](const InputEvent& event) { seen.push_back(event); });
    ASSERT_TRUE(game.launch());
    game.frames(3);
    game.tap(100, 200);
    game.touches(engine::TouchPhase::Began, {{1, {10, 10}}, {2, {20, 20}}});
    game.frames(2);
    game.backKey();
    game.pause();
    game.resume();
    game.setSurfaceSize(1136, 640);
    game.scaleMyView("50");
    game.setLanguage("fr");
    // The tap counts twice, as a press and a release; the touches call and the six inputs after it
    // add one each: 2 + 1 + 6 = 9.
    ASSERT_EQ(seen.size(), 9u);
    EXPECT_EQ(seen[0].frame, 3);
    EXPECT_EQ(seen[0].kind, InputKind::Touch);
    EXPECT_EQ(seen[1].phase, engine::TouchPhase::Ended);
    EXPECT_EQ(seen[2].points.size(), 2u);
    // 3 frames before the tap and 2 after the touches: neither input advances the frame count
    // itself.
    EXPECT_EQ(seen[3].frame, 5);
    const InputKind kinds[] = {InputKind::BackKey, InputKind::Pause,       InputKind::Resume,
                               InputKind::Surface, InputKind::ScaleMyView, InputKind::Language};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(seen[3 + i].kind, kinds[i]) << i;
    }
    EXPECT_EQ(seen[8].text, "fr");
}

} // namespace
