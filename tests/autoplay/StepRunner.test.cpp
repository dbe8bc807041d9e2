/*
 * Runs short step lists against a real game and checks how the runner reports a failure. A step
 * may carry an action, and its expectation must then be met within the given seconds; the first
 * step that fails ends the run.
 */
#include "autoplay/StepRunner.h"

#include <gtest/gtest.h>

namespace {

TEST(StepRunner, StopsAtTheFirstFailingStepAndSaysWhy) {
    GameDriver game;
    Player player(game);
    StepRunner runner(player);
    std::vector<std::string> ended;
    runner.onStepEnded([&](const StepOutcome& outcome) { ended.push_back(outcome.name); });
    // A null action makes a step that only waits for its expectation.
    const StepList steps = {
        {"launch", [](Player& p) { p.launch(); }, Expectation::scene("SplashScreen", 0.1), "", 0},
        {"the title comes", nullptr, Expectation::scene("Main_Screen", 3), "", 0},
        {"a button that is not there", [](Player& p) { p.tapNode("no such button.png"); },
         Expectation::scene("Level_Selection", 1), "", 0},
        {"never played", nullptr, Expectation::scene("Main_Screen", 1), "", 0},
    };
    const auto failed = runner.run(steps);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->name, "a button that is not there");
    EXPECT_NE(failed->reason.find("no visible node named no such button.png in Main_Screen"), std::string::npos)
        << failed->reason;
    // Two steps passed and one failed; the callback also fires for the failing step, while the
    // fourth is never begun.
    EXPECT_EQ(ended.size(), 3u);
}

TEST(StepRunner, AnExpectationNotMetInTimeFailsTheStepAfterItsTimeout) {
    GameDriver game;
    Player player(game);
    StepRunner runner(player);
    // The voice is due about 0.5 + 1 + 1 = 2.5 s in, well beyond the 1 s allowed.
    const StepList steps = {
        {"launch", [](Player& p) { p.launch(); }, Expectation::scene("SplashScreen", 0.1), "", 0},
        // The title's voice comes 1 s after the title, which comes after 0.5 s of splash plus a 1 s fade.
        {"a sound too soon", nullptr, Expectation::sound("playEffect SNUGGLEPAWSGALA.mp3", 1), "", 0},
    };
    const auto failed = runner.run(steps);
    ASSERT_TRUE(failed);
    EXPECT_NE(failed->reason.find("the trace entry \"playEffect SNUGGLEPAWSGALA.mp3\""), std::string::npos)
        << failed->reason;
    // The runner waits out the full timeout, but not noticeably longer.
    EXPECT_NEAR(failed->time, 1.0, 0.05);
}

} // namespace
