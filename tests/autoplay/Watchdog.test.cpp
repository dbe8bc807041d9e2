/*
 * Feeds the watchdog invented trace entries, times and object counts, so minutes of play are
 * checked without running a game. Each test starts from a watchdog that has already seen the hub
 * scene at time 0.
 */
#include "autoplay/Watchdog.h"

#include <gtest/gtest.h>

namespace {

Watchdog watchdogOnHub() {
    Watchdog dog({"Level_Selection", "Main_Screen"});
    dog.observe({0, TraceKind::Scene, "Level_Selection"});
    return dog;
}

TEST(Watchdog, FailsOnlyAfterTwoMinutesWithNoSceneChangeAndNoSound) {
    Watchdog quiet = watchdogOnHub();
    // Half a second to either side of the limit pins down where it lies.
    quiet.tick(Watchdog::kQuietLimit - 0.5);
    EXPECT_FALSE(quiet.failure());
    quiet.tick(Watchdog::kQuietLimit + 0.5);
    ASSERT_TRUE(quiet.failure());
    EXPECT_NE(quiet.failure()->find("stuck in Level_Selection"), std::string::npos) << *quiet.failure();

    // The sound at 100 restarts the quiet time, so 210 is only 110 s later. The scene at 215
    // restarts it again: 330 is 115 s on and passes, 336 is 121 s on and fails.
    Watchdog lively = watchdogOnHub();
    lively.observe({100, TraceKind::Sound, "playEffect Tap button.mp3"});
    lively.observe({150, TraceKind::Log, "ccp(POSX*12,POSY*40)"}); // a log line is no sign of life
    lively.tick(210);
    EXPECT_FALSE(lively.failure());
    lively.observe({215, TraceKind::Scene, "Main_Screen"});
    lively.tick(330);
    EXPECT_FALSE(lively.failure());
    lively.tick(336);
    EXPECT_TRUE(lively.failure());
}

TEST(Watchdog, FailsOnALoadFailureLineOrAnUnknownScene) {
    const struct {
        const char* line;
        bool failure;
    } lines[] = {
        {"Sprite: cannot load \"LvlScreen_9.png\"", true},
        {"TextureCache: FAILED to decode x.png", true},
        {"FileUtils: Refused ../secret", true},
        {"Particle: texture missing", true},
        {"Back Key Click", false},
        {"Open Web View......", false},
    };
    for (const auto& c : lines) {
        // A new watchdog per line keeps one failure from showing in the next case.
        Watchdog dog = watchdogOnHub();
        dog.observe({1, TraceKind::Log, c.line});
        EXPECT_EQ(dog.failure().has_value(), c.failure) << c.line;
    }
    Watchdog dog = watchdogOnHub();
    dog.observe({2, TraceKind::Scene, ""});
    EXPECT_TRUE(dog.failure());
}

TEST(Watchdog, FailsWhenTheSettledHubGrowsPastTheFirstWarmCount) {
    Watchdog dog = watchdogOnHub();
    dog.hubSettled(50, false); // caches still filling: not judged
    dog.hubSettled(300, false);
    // The first warm count, 120, sets the level that later ones are measured against. Growth up to
    // the slack is allowed, and neither that nor the dip to 118 raises the limit.
    dog.hubSettled(120, true);
    dog.hubSettled(120 + Watchdog::kLiveObjectSlack, true);
    dog.hubSettled(118, true);
    EXPECT_FALSE(dog.failure());
    dog.hubSettled(121 + Watchdog::kLiveObjectSlack, true);
    EXPECT_TRUE(dog.failure());
    // Counts taken while the caches were filling are recorded too.
    EXPECT_EQ(dog.hubCounts().size(), 6u);
}

} // namespace
