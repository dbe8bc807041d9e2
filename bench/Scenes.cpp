// The game's scenes, each on the headless driver (no rasteriser):
// - BM_SceneBuild/<Scene>/cold: the scene made and run for its first frame, with every picture,
//   skeleton and font loaded anew (the caches emptied before each build); /warm: with the caches full.
// - BM_SceneFrame/<Scene>: one frame (actions, callbacks, visit and draw-list build) in the scene's
//   busiest second of its first six, the one that draws the most vertices.
// - BM_Launch: the launcher started as a new process, headless, until its first frame has run and it exits.
// - BM_HubRoundTrips: 200 round trips hub -> each phase -> hub through the round fades; the counters
//   say how far the resident memory and the hub's live objects moved from the first return to the last
//   (goal: within 1 MiB, and no object more).
// Skipped where there are no generated assets.
#include "Classes/Navigation.h"
#include "autoplay/GameDriver.h"
#include "engine/base/Ref.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/FontCache.h"
#include "engine/scene/LabelPicturesAhead.h"
#include "engine/scene/Scene.h"
#include "skeleton/SkeletonCache.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

extern char** environ;

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kSecondsSearched = 6;

constexpr std::array<SceneId, 9> kScenes = {
    SceneId::SplashScreen, SceneId::Main_Screen,       SceneId::Level_Selection,     SceneId::Story_Screen,
    SceneId::Card_View,    SceneId::Pillow_View,       SceneId::View3_Eating_View,   SceneId::Charecter_Selection,
    SceneId::DressUp_View,
};

bool haveAssets() { return std::filesystem::exists(std::filesystem::path(SNUGGLE_ASSET_DIR) / "MultiLanguage.plist"); }

// The game launched once for the whole program.
GameDriver& game() {
    static std::unique_ptr<GameDriver> driver = [] {
        DriverOptions options;
        options.traceLimit = 1000; // the driver's own record stays small: the memory figure is the game's
        auto made = std::make_unique<GameDriver>(options);
        (void)made->launch();
        made->advance(1);
        return made;
    }();
    return *driver;
}

void emptyTheCaches() {
    engine::TextureCache::getInstance().removeAllTextures();
    skeleton::SkeletonCache::getInstance().purge();
    engine::FontCache::getInstance().clear();
    engine::LabelPicturesAhead::getInstance().clear();
}

// An empty scene in place (the one before released), so that a build pays for its own scene only.
void clearStage(GameDriver& driver) {
    engine::Director::getInstance().replaceScene(engine::Scene::create());
    driver.frames(1);
}

// The scene just made and its first frame run.
void openScene(GameDriver& driver, SceneId id) {
    (void)Navigation::changeScene(Route{id, 0}, nullptr);
    driver.frames(1);
}

void BM_SceneBuild(benchmark::State& state, SceneId id, bool cold) {
    if (!haveAssets()) {
        state.SkipWithError("no generated assets");
        return;
    }
    GameDriver& driver = game();
    openScene(driver, id); // fills the caches for the warm builds
    for (auto _ : state) {
        state.PauseTiming();
        clearStage(driver);
        if (cold) {
            emptyTheCaches();
        }
        state.ResumeTiming();
        openScene(driver, id);
    }
    state.SetLabel(driver.runningSceneName());
}

long verticesDrawn() {
    engine::DrawList list;
    engine::Director::getInstance().buildDrawList(list);
    return static_cast<long>(list.vertices().size());
}

// The frame the busiest second starts at, counted from the scene's first frame.
int busiestSecondStart(GameDriver& driver, SceneId id) {
    clearStage(driver);
    openScene(driver, id);
    long most = -1;
    int start = 0;
    for (int second = 0; second < kSecondsSearched; ++second) {
        long drawn = 0;
        for (int frame = 0; frame < kFramesPerSecond; ++frame) {
            driver.frames(1);
            drawn += verticesDrawn();
        }
        if (drawn > most) {
            most = drawn;
            start = second * kFramesPerSecond;
        }
    }
    return start;
}

void BM_SceneFrame(benchmark::State& state, SceneId id) {
    if (!haveAssets()) {
        state.SkipWithError("no generated assets");
        return;
    }
    GameDriver& driver = game();
    const int start = busiestSecondStart(driver, id);
    int left = 0; // frames of the busiest second still to run
    for (auto _ : state) {
        if (left == 0) {
            state.PauseTiming();
            clearStage(driver);
            openScene(driver, id);
            driver.frames(start);
            left = kFramesPerSecond;
            state.ResumeTiming();
        }
        driver.frames(1);
        --left;
    }
    state.SetLabel(driver.runningSceneName() + ", second " + std::to_string(start / kFramesPerSecond + 1));
}

// The launcher next to this program's folder: build/bench/.. /proj.linux.
std::string launcherPath() {
    std::error_code failed;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", failed);
    return (self.parent_path().parent_path() / "proj.linux" / "snuggle-paws-gala").string();
}

void BM_Launch(benchmark::State& state) {
    const std::string launcher = launcherPath();
    if (!haveAssets() || !std::filesystem::exists(launcher)) {
        state.SkipWithError("no launcher or no generated assets");
        return;
    }
    std::array<std::string, 4> words = {launcher, "--headless", "--frames", "1"};
    std::array<char*, 5> argv = {words[0].data(), words[1].data(), words[2].data(), words[3].data(), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t child = 0;
        int status = 0;
        if (posix_spawn(&child, launcher.c_str(), &quiet, nullptr, argv.data(), environ) != 0 ||
            waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the launcher failed");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&quiet);
}

// What the process holds, with the free pages its allocator keeps given back first.
long residentKiB() {
    malloc_trim(0);
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// What a settled hub holds, the texture cache's own references left out (pictures stay cached).
double hubLiveObjects() {
    return static_cast<double>(engine::Ref::liveObjectCount() - engine::TextureCache::getInstance().size());
}

void BM_HubRoundTrips(benchmark::State& state) {
    if (!haveAssets()) {
        state.SkipWithError("no generated assets");
        return;
    }
    constexpr int kTrips = 200;
    constexpr double kSettle = Navigation::kStandardFade + 0.6;
    GameDriver& driver = game();
    const auto go = [&driver](SceneId id) {
        (void)Navigation::changeScene(Route{id, Navigation::kStandardFade}, nullptr);
        driver.advance(kSettle);
    };
    const auto trip = [&] {
        for (int phase = 1; phase <= 4; ++phase) {
            go(*Navigation::phaseScene(phase));
            go(SceneId::Level_Selection);
        }
    };
    for (auto _ : state) {
        go(SceneId::Level_Selection);
        trip(); // every scene seen once, every cache filled
        // Each sample is taken after the hub is drawn, as a screen would, so no picture is still decoding.
        (void)driver.captureFrame();
        const long firstMemory = residentKiB();
        const double firstObjects = hubLiveObjects();
        for (int i = 1; i < kTrips; ++i) {
            trip();
        }
        (void)driver.captureFrame();
        state.counters["memory_growth_KiB"] = static_cast<double>(residentKiB() - firstMemory);
        state.counters["hub_objects_first"] = firstObjects;
        state.counters["hub_objects_last"] = hubLiveObjects();
    }
}

void registerAll() {
    for (SceneId id : kScenes) {
        const std::string name = Navigation::className(id);
        for (bool cold : {true, false}) {
            benchmark::RegisterBenchmark(("BM_SceneBuild/" + name + (cold ? "/cold" : "/warm")).c_str(),
                                         [id, cold](benchmark::State& state) { BM_SceneBuild(state, id, cold); })
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    }
    for (SceneId id : kScenes) {
        benchmark::RegisterBenchmark(("BM_SceneFrame/" + std::string(Navigation::className(id))).c_str(),
                                     [id](benchmark::State& state) { BM_SceneFrame(state, id); })
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("BM_Launch", BM_Launch)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("BM_HubRoundTrips", BM_HubRoundTrips)->Iterations(1)->Unit(benchmark::kSecond);
}

const bool registered = (registerAll(), true);

} // namespace
