// Generating the whole asset set with the generator on two worker threads, into a fresh folder
// each time. The target: the whole set in under two minutes on two cores ("budget_s").
#include <benchmark/benchmark.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// The generator sits beside the benchmarks in the build tree: <build>/tools/assetgen/assetgen.
fs::path generatorPath()
{
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return self.parent_path().parent_path() / "tools" / "assetgen" / "assetgen";
}

void BM_GenerateAllAssetsOnTwoThreads(benchmark::State& state)
{
    const fs::path generator = generatorPath();
    const fs::path manifest = fs::path(SNUGGLE_TEST_DATA_DIR).parent_path().parent_path() / "tools" / "assetgen" /
                              "manifest.tsv";
    if (!fs::exists(generator) || !fs::exists(manifest)) {
        state.SkipWithError("the asset generator is not built (SNUGGLE_ASSETS=OFF?)");
        return;
    }
    const fs::path out = fs::temp_directory_path() / "snuggle-bench-assets";
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(out);
        state.ResumeTiming();
        const std::string command = "'" + generator.string() + "' --jobs 2 --manifest '" + manifest.string() +
                                    "' --out '" + out.string() + "' > /dev/null";
        const int status = std::system(command.c_str());
        if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the generator failed");
            break;
        }
    }
    fs::remove_all(out);
    state.counters["budget_s"] = 120;
}

} // namespace

BENCHMARK(BM_GenerateAllAssetsOnTwoThreads)->Iterations(2)->Unit(benchmark::kSecond)->UseRealTime();
