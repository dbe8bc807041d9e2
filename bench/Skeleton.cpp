// Skeleton runtime benchmarks: loading a skeleton file with its atlas, and one frame of animation
// (state update, apply, world transform) and of drawing, per fixture. Per-bone times are reported
// as the per_bone counter (seconds, SI-prefixed).
#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "skeleton/AnimationState.h"
#include "skeleton/SkeletonDrawer.h"
#include "skeleton/SkeletonJsonReader.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

namespace {

// The pointers are not owned: the names are literals and folder points into kTestData or kAssets.
// animation must name one that the JSON contains, as skeletonUpdate() dereferences what the lookup
// returns.
struct Fixture {
    const char* name;
    const char* json;
    const char* atlas;
    const char* animation;
    const char* folder;
};

// Must stay above kFixtures, which keeps c_str() pointers into both strings: objects in one source
// file are initialized in the order they are defined.
const std::string kTestData = std::string(SNUGGLE_TEST_DATA_DIR) + "/skeleton/";
const std::string kAssets = std::string(SNUGGLE_ASSET_DIR) + "/";

// The test fixtures (two with IK chains or deform keys), and one of the game's own pets when the assets have been generated.
const Fixture kFixtures[] = {
    {"bench_rig", "bench_rig.json", "rig42.atlas", "wiggle", kTestData.c_str()},
    {"bench_ik_rig", "bench_ik_rig.json", "rig42.atlas", "reach", kTestData.c_str()},
    {"bench_deform_rig", "bench_deform_rig.json", "rig42.atlas", "breathe", kTestData.c_str()},
    {"rig42", "rig42.json", "rig42.atlas", "walk", kTestData.c_str()},
    {"rig38", "rig38.json", "rig.atlas", "walk", kTestData.c_str()},
    {"Character_1", "Character_1.json", "Character_1.atlas", "Happy", kAssets.c_str()},
};

// A file that cannot be opened gives an empty string, not an error; kRegistered relies on this to
// skip fixtures.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string readFixture(const Fixture& f, const char* file) { return readFile(std::string(f.folder) + file); }

// Parses the atlas afresh on each call, so skeletonLoad() times both parsers.
std::shared_ptr<skeleton::SkeletonData> load(const Fixture& f, const std::string& json, const std::string& atlas) {
    return skeleton::SkeletonJsonReader::read(json, skeleton::Atlas::parse(atlas, f.atlas), 1, f.json);
}

void perBone(benchmark::State& state, std::size_t bones) {
    // Rate and invert together give elapsed time / (iterations * bones): 1000 iterations over 50
    // bones in 0.1 s give 0.1 / 50000 = 2 microseconds per bone.
    state.counters["per_bone"] = benchmark::Counter(static_cast<double>(state.iterations() * bones),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void skeletonLoad(benchmark::State& state, const Fixture& f) {
    // Read before the loop, so that disk access is not timed.
    const std::string json = readFixture(f, f.json), atlas = readFixture(f, f.atlas);
    std::size_t bones = 0;
    for (auto _ : state) {
        auto data = load(f, json, atlas);
        benchmark::DoNotOptimize(data.get());
        bones = data ? data->bones.size() : 0;
    }
    perBone(state, bones);
}

// One frame, kept out of line so that scripts/callgrind-skeleton.sh can count its instructions.
[[gnu::noinline]] void advanceFrame(skeleton::AnimationState& animation, skeleton::Skeleton& skeleton) {
    animation.update(1.0f / 60);
    // apply() poses the bones from the time update() has just advanced, so the world transforms
    // have to be computed after it.
    animation.apply(skeleton);
    skeleton.update(1.0f / 60);
    skeleton.updateWorldTransform(skeleton::Physics::Update);
}

void skeletonUpdate(benchmark::State& state, const Fixture& f) {
    auto data = load(f, readFixture(f, f.json), readFixture(f, f.atlas));
    skeleton::Skeleton skeleton(data);
    skeleton::AnimationState animation;
    // Looping on track 0 keeps the animation from running out, however many iterations the library
    // chooses.
    animation.setAnimation(0, *data->findAnimation(f.animation), true);
    for (auto _ : state) {
        advanceFrame(animation, skeleton);
        // Makes the compiler treat the pose as read, so the frame's writes are not optimized away.
        benchmark::ClobberMemory();
    }
    perBone(state, data->bones.size());
    state.counters["bones"] = static_cast<double>(data->bones.size());
}

void skeletonDraw(benchmark::State& state, const Fixture& f) {
    auto data = load(f, readFixture(f, f.json), readFixture(f, f.atlas));
    skeleton::Skeleton skeleton(data);
    skeleton::SkeletonDrawer drawer;
    engine::DrawList list;
    // Any non-null page will do: the drawer only passes it on.
    const std::vector<const engine::Texture*> pages(data->atlas->pages().size(),
                                                    reinterpret_cast<const engine::Texture*>(&list));
    for (auto _ : state) {
        // Without this the vertices of every earlier pass would pile up in the list.
        list.clear();
        drawer.draw(skeleton, pages, {}, {}, list);
        benchmark::DoNotOptimize(list.vertices().data());
    }
    perBone(state, data->bones.size());
}

// The bool exists only to run this lambda during static initialization, so the benchmarks are
// registered before main() starts. It has to follow kFixtures, which it walks.
const bool kRegistered = [] {
    engine::setLogSink([](const std::string&) {});
    for (const Fixture& f : kFixtures) {
        if (readFixture(f, f.json).empty()) {
            continue;
        }
        benchmark::RegisterBenchmark((std::string("BM_SkeletonLoad/") + f.name).c_str(), skeletonLoad, f);
        benchmark::RegisterBenchmark((std::string("BM_SkeletonUpdate/") + f.name).c_str(), skeletonUpdate, f);
        benchmark::RegisterBenchmark((std::string("BM_SkeletonDraw/") + f.name).c_str(), skeletonDraw, f);
    }
    return true;
}();

} // namespace
