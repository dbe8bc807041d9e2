// A seeded random-input soak: the monkey plays the launched game (taps, drags, two fingers, cancelled
// touches, back keys, pause/resume, new surfaces, screen fitting, new languages) under its watchdog,
// one case per seed and device language. What must always hold: the running scene is one of the
// game's screens, no asset fails to load, the game never goes quiet in one scene, and the objects
// alive on a settled hub do not grow as the walk goes from screen to screen.
#include "Classes/Navigation.h"
#include "Classes/SceneId.h"
#include "autoplay/Monkey.h"
#include "tests/game/GameDriver.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <ostream>
#include <string>

namespace {

constexpr long kEventsPerSeed = 2000;

// Every screen the input reaches today: the dress-up opens from a pet chosen on the selection.
constexpr std::array<SceneId, 9> kReachedScreens = {
    SceneId::SplashScreen,      SceneId::Main_Screen,         SceneId::Level_Selection,
    SceneId::Story_Screen,      SceneId::Card_View,           SceneId::Pillow_View,
    SceneId::View3_Eating_View, SceneId::Charecter_Selection, SceneId::DressUp_View,
};

bool generatedAssetsPresent() {
    return std::filesystem::exists(std::filesystem::path(SNUGGLE_ASSET_DIR) / "MultiLanguage.plist");
}

struct SoakCase {
    uint64_t seed;
    const char* language; // the device's, so each case also shows another language's texts
};

// What gtest and ctest show for a case.
void PrintTo(const SoakCase& soakCase, std::ostream* out) {
    *out << "seed " << soakCase.seed << ", language " << soakCase.language;
}

class RandomInputSoak : public ::testing::TestWithParam<SoakCase> {
protected:
    void SetUp() override {
        if (!generatedAssetsPresent()) {
            GTEST_SKIP() << "no generated assets in " << SNUGGLE_ASSET_DIR;
        }
    }
};

TEST_P(RandomInputSoak, EveryScreenStaysSoundUnderRandomInput) {
    DriverOptions options;
    options.seed = GetParam().seed;
    options.language = GetParam().language;
    GameDriver game(options);
    Monkey monkey(game, options.seed);
    const MonkeyReport report = monkey.run(kEventsPerSeed);

    EXPECT_FALSE(report.failure) << *report.failure;
    EXPECT_EQ(report.events, kEventsPerSeed);
    for (const SceneId id : kReachedScreens) {
        EXPECT_EQ(report.eventsPerScene.count(Navigation::className(id)), 1u)
            << Navigation::className(id) << " never ran";
    }
    EXPECT_GE(report.hubCounts.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInputSoak,
                         ::testing::Values(SoakCase{1, "en"}, SoakCase{7, "fr"}, SoakCase{42, "ja"},
                                           SoakCase{2024, "ar"}, SoakCase{99, "xx"}),
                         [](const ::testing::TestParamInfo<SoakCase>& info) {
                             return "seed" + std::to_string(info.param.seed) + "_" + info.param.language;
                         });

} // namespace
