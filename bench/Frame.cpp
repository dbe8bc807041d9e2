// One frame of the engine against a hand-written baseline. BM_Frame: 2000 sprites, half of them
// running a move-and-scale sequence; one frame of actions, callbacks, visit and draw-command building
// (no rasterisation). BM_RawGeometry: the same quads, moved the same way, written by straight-line
// code into a vertex array. The program ends by printing the ratio of the two (goal: at most 1.5) and
// the frames each ran, which scripts/callgrind-frame.sh divides their instructions by.
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

using engine::Vec2;

constexpr float kStep = 1.0f / 60;
constexpr float kSpriteSize = 32;
constexpr float kLegSeconds = 1.0f; // each half of the move-and-scale sequence
const Vec2 kMove{40, 20};
constexpr float kGrownScale = 1.5f;

// A grid of 50 columns.
Vec2 placeOf(int i) {
    const int column = i % 50;
    const int row = i / 50;
    return {static_cast<float>(column) * 20 + 16, static_cast<float>(row) * 18 + 16};
}

engine::Texture* spriteTexture() {
    const std::vector<uint8_t> pixels(static_cast<std::size_t>(kSpriteSize * kSpriteSize * 4), 200);
    return engine::Texture::createFromPixels(static_cast<int>(kSpriteSize), static_cast<int>(kSpriteSize),
                                             pixels.data());
}

// Frames run by each side, every run of the benchmark included (callgrind counts them all).
long engineFrames = 0;
long rawFrames = 0;

// One frame each, kept out of line so that callgrind can count exactly these instructions.
[[gnu::noinline]] void engineFrame(engine::Director& director) {
    director.drawScene(kStep);
    ++engineFrames;
}

void BM_Frame(benchmark::State& state) {
    engine::Director& director = engine::Director::getInstance();
    director.reset();
    director.setRenderBackend(nullptr);
    engine::Scene* scene = engine::Scene::create();
    engine::Texture* texture = spriteTexture();
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
        sprite->setPosition(placeOf(i));
        scene->addChild(sprite);
        if (i % 2 == 0) {
            sprite->runAction(engine::RepeatForever::create(engine::Sequence::create(
                {engine::MoveBy::create(kLegSeconds, kMove), engine::ScaleTo::create(kLegSeconds, kGrownScale),
                 engine::MoveBy::create(kLegSeconds, -kMove), engine::ScaleTo::create(kLegSeconds, 1.0f)})));
        }
    }
    director.runWithScene(scene);
    director.drawScene(kStep);
    for (auto _ : state) {
        engineFrame(director);
    }
    state.SetItemsProcessed(state.iterations() * count);
    director.reset();
}

// The straight-line version: arrays of sprite state, the same motion, the same vertex layout.
struct RawSprites {
    explicit RawSprites(std::size_t count) : start(count), position(count), scale(count, 1.0f) {
        for (std::size_t i = 0; i < count; ++i) {
            start[i] = position[i] = placeOf(static_cast<int>(i));
        }
    }
    [[gnu::noinline]] void frame() {
        time += kStep;
        // Where the sequence stands: move out, grow, move back, shrink.
        const double cycle = std::fmod(time, 4.0 * kLegSeconds);
        const auto leg = static_cast<int>(cycle / kLegSeconds);
        const auto t = static_cast<float>((cycle - static_cast<double>(leg) * kLegSeconds) / kLegSeconds);
        const float along = leg == 0 ? t : leg == 3 ? 0.0f : leg == 2 ? 1 - t : 1.0f;
        const float grown = leg == 1 ? 1 + (kGrownScale - 1) * t : leg == 2 ? kGrownScale
                          : leg == 3 ? kGrownScale + (1 - kGrownScale) * t : 1.0f;
        const engine::Color4B white{255, 255, 255, 255};
        vertices.clear();
        indices.clear();
        for (std::size_t i = 0; i < start.size(); ++i) {
            if (i % 2 == 0) {
                position[i] = start[i] + kMove * along;
                scale[i] = grown;
            }
            const float half = kSpriteSize / 2 * scale[i];
            const Vec2 p = position[i];
            const int base = static_cast<int>(vertices.size());
            vertices.push_back({{p.x - half, p.y - half}, white, {0, 1}});
            vertices.push_back({{p.x + half, p.y - half}, white, {1, 1}});
            vertices.push_back({{p.x - half, p.y + half}, white, {0, 0}});
            vertices.push_back({{p.x + half, p.y + half}, white, {1, 0}});
            indices.insert(indices.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
        }
        benchmark::DoNotOptimize(vertices.data());
        benchmark::DoNotOptimize(indices.data());
        benchmark::ClobberMemory();
        ++rawFrames;
    }

    std::vector<Vec2> start;
    std::vector<Vec2> position;
    std::vector<float> scale;
    std::vector<engine::Vertex> vertices;
    std::vector<int> indices;
    double time = 0;
};

void BM_RawGeometry(benchmark::State& state) {
    RawSprites sprites(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        sprites.frame();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_Frame)->ArgName("sprites")->Arg(2000);
BENCHMARK(BM_RawGeometry)->ArgName("sprites")->Arg(2000);

// Prints as usual, and keeps each run's time per iteration for the closing ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.aggregate_name.empty() && run.iterations > 0) {
                Times& times = byName[run.benchmark_name()];
                times.real = std::min(times.real, run.GetAdjustedRealTime());
                times.cpu = std::min(times.cpu, run.GetAdjustedCPUTime());
            }
        }
    }
    // The fastest repetition of each: the least disturbed by other work on the machine.
    struct Times {
        double real = std::numeric_limits<double>::infinity();
        double cpu = std::numeric_limits<double>::infinity();
    };
    std::map<std::string, Times> byName;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto frame = reporter.byName.find("BM_Frame/sprites:2000");
    const auto raw = reporter.byName.find("BM_RawGeometry/sprites:2000");
    if (frame != reporter.byName.end() && raw != reporter.byName.end()) {
        std::printf("BM_Frame/sprites:2000 vs BM_RawGeometry/sprites:2000: %.2fx in CPU time, %.2fx in real time "
                    "(goal: at most 1.50x)\n",
                    frame->second.cpu / raw->second.cpu, frame->second.real / raw->second.real);
    }
    std::printf("frames run: engine %ld, raw %ld\n", engineFrames, rawFrames);
    benchmark::Shutdown();
    return 0;
}
