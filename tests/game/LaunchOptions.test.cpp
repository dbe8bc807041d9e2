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
    EXPECT_FALSE(LaunchOptions::parse({}, error)->renderer) << "no choice: the runner decides";
}

TEST(LaunchOptions, RefusesMalformedValuesWithAMessage) {
    const std::vector<std::vector<std::string>> bad = {
        {"--size", "1024"}, {"--size", "0x768"}, {"--size", "-5x5"},  {"--size", "99999x5"}, {"--size", "12x34y"},
        {"--seed", "abc"},  {"--seed", "-1"},    {"--frames", "1e3"}, {"--frames"},          {"--colour", "red"},
        {"--renderer", "vulkan"}, {"--renderer", "GL"}, {"--renderer"},
    };
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(LaunchOptions::parse(args, error)) << args.front();
        EXPECT_FALSE(error.empty());
    }
}

} // namespace
