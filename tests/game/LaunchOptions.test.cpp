/*
 * Feeds argument lists to LaunchOptions::parse and checks the options it returns or the refusal. A
 * good list gives a filled result; a bad one gives an empty result and puts a message in the
 * caller's error string. The tests cover the plain options, the driver runs with the outputs that
 * belong to them, and the limits of the window size.
 */
#include "Classes/LaunchOptions.h"

#include <gtest/gtest.h>

namespace {

TEST(LaunchOptions, ReadsEveryOption) {
    std::string error;
    const auto options =
        LaunchOptions::parse({"--lang", "fr", "--size", "1136x640", "--seed", "7", "--headless", "--frames", "120",
                              "--screenshots", "shots", "--assets", "art", "--fullscreen", "--renderer", "gl"},
                             error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->language, "fr");
    EXPECT_EQ(options->width, 1136);
    EXPECT_EQ(options->height, 640);
    EXPECT_EQ(options->seed, 7u);
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->frames, 120);
    EXPECT_EQ(options->screenshotDir, "shots");
    EXPECT_EQ(options->assetDir, "art");
    EXPECT_TRUE(options->fullscreen);
    EXPECT_FALSE(options->engineDemo);
    EXPECT_EQ(options->renderer, engine::RendererKind::Gl);
    EXPECT_EQ(LaunchOptions::parse({"--renderer", "sdl"}, error)->renderer, engine::RendererKind::Sdl);
    // The renderer is itself optional, so "not given" stays distinct from both real choices.
    EXPECT_FALSE(LaunchOptions::parse({}, error)->renderer) << "no choice: the runner decides";
}

TEST(LaunchOptions, ReadsTheDriverRuns) {
    // Each row gives the arguments and the run they should select. The event count is optional, so
    // that no monkey run differs from a number, while a missing replay file reads as an empty
    // string.
    const struct {
        std::vector<std::string> args;
        bool autoplay;
        std::optional<long> monkey;
        const char* replay;
    } cases[] = {
        {{"--autoplay", "--gallery", "g", "--record", "r", "--trace", "t"}, true, std::nullopt, ""},
        {{"--monkey", "50000", "--record", "r"}, false, 50000, ""},
        {{"--replay", "run.replay", "--trace", "t", "--headless"}, false, std::nullopt, "run.replay"},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto options = LaunchOptions::parse(c.args, error);
        ASSERT_TRUE(options) << c.args.front() << ": " << error;
        EXPECT_EQ(options->autoplay, c.autoplay);
        EXPECT_EQ(options->monkeyEvents, c.monkey);
        EXPECT_EQ(options->replayFile, c.replay);
    }
    // The rows above check which run is chosen; this checks that the output paths land in their
    // own fields and are not swapped.
    std::string error;
    const auto full = LaunchOptions::parse({"--autoplay", "--gallery", "g", "--record", "r", "--trace", "t"}, error);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->galleryDir, "g");
    EXPECT_EQ(full->recordFile, "r");
    EXPECT_EQ(full->traceFile, "t");
}

TEST(LaunchOptions, RefusesMalformedValuesWithAMessage) {
    // Numbers must be plain digits to the end, so "12x34y" and "1e3" fail. A negative seed is
    // refused too, where a C-style unsigned conversion would wrap it round to a huge value. An
    // option at the end of the list without its value is an error, and names are matched by case,
    // so "GL" is not "gl".
    const std::vector<std::vector<std::string>> bad = {
        {"--size", "1024"},
        {"--size", "0x768"},
        {"--size", "-5x5"},
        {"--size", "99999x5"},
        {"--size", "12x34y"},
        {"--seed", "abc"},
        {"--seed", "-1"},
        {"--frames", "1e3"},
        {"--frames"},
        {"--colour", "red"},
        {"--monkey", "0"},
        {"--monkey", "x"},
        {"--monkey"},
        {"--replay"},
        // Runs that do not go together, or an option without the run it belongs to.
        {"--autoplay", "--monkey", "5"},
        {"--monkey", "5", "--replay", "f"},
        {"--record", "f"},
        {"--gallery", "g"},
        {"--trace", "t"},
        {"--replay", "f", "--record", "g"},
        {"--autoplay", "--frames", "10"},
        {"--monkey", "5", "--screenshots", "s"},
        {"--renderer", "vulkan"},
        {"--renderer", "GL"},
        {"--renderer"},
    };
    for (const auto& args : bad) {
        // A new string for each row, so a message left by an earlier row cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(LaunchOptions::parse(args, error)) << args.front();
        EXPECT_FALSE(error.empty());
    }
}

// Both ends are inclusive and each side is judged by itself: 8192x8192 passes although both are at
// the limit, and 8193x768 fails on its width alone.
TEST(LaunchOptions, SizesAreBoundedAtEightThousandOneHundredNinetyTwoASide) {
    const struct {
        const char* size;
        bool accepted;
    } cases[] = {
        {"8192x8192", true}, {"1x8192", true}, {"8193x768", false}, {"1024x8193", false}, {"14000x14000", false}};
    for (const auto& c : cases) {
        std::string error;
        const auto options = LaunchOptions::parse({"--headless", "--size", c.size}, error);
        EXPECT_EQ(options.has_value(), c.accepted) << c.size;
        if (!c.accepted) {
            // The message repeats the value as typed, so its exact text depends on the argument.
            EXPECT_EQ(error, std::string("--size wants WIDTHxHEIGHT in pixels, each from 1 to 8192, not ") + c.size);
        }
    }
}

} // namespace
