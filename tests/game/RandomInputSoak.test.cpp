// A seeded random-input soak: the launched game takes taps, drags, cancelled touches, back keys,
// pause/resume and now and then a forced scene change, for a bounded stretch of game time per seed.
// What must always hold: the running scene is one of the game's screens, no asset fails to load, and
// the objects alive on a settled hub do not grow as the walk goes from screen to screen.
#include "Classes/Navigation.h"
#include "Classes/SceneId.h"
#include "Classes/SceneLayer.h"
#include "engine/base/Ref.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"
#include "tests/game/GameDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr double kGameSecondsPerSeed = 120;
constexpr double kHubCheckEverySeconds = 15;
// A settled hub holds the same objects on every visit; the margin leaves room for a short action
// that happens to be running, far below what one leaked screen keeps alive.
constexpr std::size_t kLiveObjectSlack = 4;

constexpr std::array<SceneId, 9> kAllScreens = {
    SceneId::SplashScreen,      SceneId::Main_Screen,         SceneId::Level_Selection,
    SceneId::Story_Screen,      SceneId::Card_View,           SceneId::Pillow_View,
    SceneId::View3_Eating_View, SceneId::Charecter_Selection, SceneId::DressUp_View,
};

// The settings panel's gear, its opened row and its arrows sit at fixed points in every phase scene.
constexpr std::array<engine::Vec2, 7> kPanelPoints = {{
    {50, 713}, {150, 713}, {250, 713}, {350, 713}, {450, 713}, {50, 603}, {974, 713}}};

constexpr float kDesignWidth = 1024;
constexpr float kDesignHeight = 768;

// Phrases (lower case) a log line uses when something could not be loaded, opened or drawn.
constexpr std::array<const char*, 11> kFailurePhrases = {
    "not found", "refused", "cannot", "can not",   "could not", "failed",
    "missing",   "skipped", "unreadable", "not drawn", "not applied"};

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool generatedAssetsPresent() {
    return std::filesystem::exists(std::filesystem::path(SNUGGLE_ASSET_DIR) / "MultiLanguage.plist");
}

// The centres, in design points, of every visible node under the running layer: where its buttons are.
void collectCentres(const engine::Node* node, std::vector<engine::Vec2>& centres) {
    for (const engine::Node* child : node->getChildren()) {
        if (!child->isVisible()) {
            continue;
        }
        const engine::Rect box = child->getBoundingBox();
        if (box.hasArea()) {
            centres.push_back(node->convertToWorldSpace({box.getMidX(), box.getMidY()}));
        }
        collectCentres(child, centres);
    }
}

class Soak {
public:
    Soak(GameDriver& game, uint64_t seed) : game_(game), random_(static_cast<std::mt19937::result_type>(seed)) {}

    // One random input followed by a random small step of the clock.
    void step() {
        const uint32_t roll = below(100);
        if (roll < 45) {
            const engine::Vec2 at = target();
            game_.tap(at.x, at.y);
        } else if (roll < 60) {
            drag();
        } else if (roll < 65) {
            const engine::Vec2 at = target();
            game_.press(at.x, at.y);
            game_.advance(seconds(0.3));
            game_.cancel(at.x, at.y);
        } else if (roll < 71) {
            game_.backKey();
        } else if (roll < 74) {
            game_.pause();
            game_.advance(seconds(1.0));
            game_.resume();
        } else if (roll < 80) {
            // In turn, so that every screen is reached whatever the taps manage.
            forceScene(kAllScreens[nextForced_++ % kAllScreens.size()]);
        }
        game_.advance(seconds(0.6));
    }

    void forceScene(SceneId id) {
        const float fade = below(2) == 0 ? 0 : Navigation::kStandardFade;
        Navigation::changeScene(Route{id, fade}, nullptr);
    }

private:
    uint32_t below(std::size_t bound) { return static_cast<uint32_t>(random_() % bound); }

    // Up to `longest` seconds, never less than one frame.
    double seconds(double longest) { return 1.0 / 60 + longest * (random_() % 1000) / 1000.0; }

    engine::Vec2 anywhere() {
        return {static_cast<float>(below(static_cast<std::size_t>(kDesignWidth))),
                static_cast<float>(below(static_cast<std::size_t>(kDesignHeight)))};
    }

    // Mostly a button of the running screen, sometimes the panel or anywhere at all.
    engine::Vec2 target() {
        const uint32_t roll = below(10);
        if (roll < 2) {
            return anywhere();
        }
        if (roll < 4) {
            return kPanelPoints[below(kPanelPoints.size())];
        }
        std::vector<engine::Vec2> centres;
        if (const SceneLayer* layer = game_.runningLayer()) {
            collectCentres(layer, centres);
        }
        return centres.empty() ? anywhere() : centres[below(centres.size())];
    }

    void drag() {
        engine::Vec2 at = target();
        game_.press(at.x, at.y);
        const uint32_t moves = 1 + below(6);
        for (uint32_t i = 0; i < moves; ++i) {
            at = i + 1 == moves && below(2) == 0 ? target() : anywhere();
            game_.advance(seconds(0.1));
            game_.move(at.x, at.y);
        }
        game_.release(at.x, at.y);
    }

    GameDriver& game_;
    std::mt19937 random_;
    std::size_t nextForced_ = 0;
};

struct SoakResult {
    std::set<std::string> scenesSeen;
    std::vector<std::string> strangeScenes;
    std::vector<std::size_t> hubLiveObjects;
    std::vector<std::string> failureLines;
};

// The hub with every texture the cache alone holds let go: what is alive then is the hub and the
// game's fixed furniture.
std::size_t settledHubObjects(GameDriver& game, Soak& soak) {
    soak.forceScene(SceneId::Level_Selection);
    game.advance(4);
    engine::TextureCache::getInstance().removeAllTextures();
    return engine::Ref::liveObjectCount();
}

struct SoakCase {
    uint64_t seed;
    const char* language; // the device's, so each case also shows another language's texts
};

// What gtest and ctest show for a case.
void PrintTo(const SoakCase& soakCase, std::ostream* out) {
    *out << "seed " << soakCase.seed << ", language " << soakCase.language;
}

SoakResult soakWith(const SoakCase& soakCase) {
    SoakResult result;
    DriverOptions options;
    options.seed = soakCase.seed;
    options.language = soakCase.language;
    GameDriver game(options);
    if (!game.launch()) {
        result.strangeScenes.push_back("(launch failed)");
        return result;
    }
    std::set<std::string> classes;
    for (const SceneId id : kAllScreens) {
        classes.insert(Navigation::className(id));
    }
    Soak soak(game, soakCase.seed);
    double nextHubCheck = kHubCheckEverySeconds;
    while (game.time() < kGameSecondsPerSeed) {
        soak.step();
        const std::string scene = game.runningSceneName();
        if (classes.count(scene) == 0) {
            result.strangeScenes.push_back(scene + " at " + std::to_string(game.time()));
        }
        if (game.time() >= nextHubCheck) {
            result.hubLiveObjects.push_back(settledHubObjects(game, soak));
            nextHubCheck = game.time() + kHubCheckEverySeconds;
        }
    }
    for (const std::string& scene : game.lines(TraceKind::Scene)) {
        result.scenesSeen.insert(scene);
        if (classes.count(scene) == 0) {
            result.strangeScenes.push_back(scene);
        }
    }
    for (const std::string& line : game.lines(TraceKind::Log)) {
        const std::string lower = lowerCase(line);
        const bool failure = std::any_of(kFailurePhrases.begin(), kFailurePhrases.end(),
                                         [&](const char* phrase) { return lower.find(phrase) != std::string::npos; });
        if (failure) {
            result.failureLines.push_back(line);
        }
    }
    return result;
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
    const SoakResult result = soakWith(GetParam());

    EXPECT_TRUE(result.strangeScenes.empty()) << "first: " << result.strangeScenes.front();
    for (const SceneId id : kAllScreens) {
        EXPECT_EQ(result.scenesSeen.count(Navigation::className(id)), 1u) << Navigation::className(id) << " never ran";
    }
    for (const std::string& line : result.failureLines) {
        ADD_FAILURE() << "log: " << line;
    }
    ASSERT_GE(result.hubLiveObjects.size(), 3u);
    const std::size_t first = result.hubLiveObjects.front();
    for (std::size_t i = 1; i < result.hubLiveObjects.size(); ++i) {
        EXPECT_LE(result.hubLiveObjects[i], first + kLiveObjectSlack)
            << "hub visit " << i << " has " << result.hubLiveObjects[i] << " live objects, the first had " << first;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInputSoak,
                         ::testing::Values(SoakCase{1, "en"}, SoakCase{7, "fr"}, SoakCase{42, "ja"},
                                           SoakCase{2024, "ar"}, SoakCase{99, "xx"}),
                         [](const ::testing::TestParamInfo<SoakCase>& info) {
                             return "seed" + std::to_string(info.param.seed) + "_" + info.param.language;
                         });

} // namespace
