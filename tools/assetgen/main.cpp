// assetgen: writes every asset the game loads (pictures, skeletons, particles, sounds, fonts and
// strings) from the manifest into an asset folder, deterministically and in parallel.
//
//   assetgen --manifest FILE --out DIR [--assets ART_DIR] [--only TEXT] [--jobs N]
//            [--depfile FILE --depfile-target TARGET] [--sheet SHEET.png]
//   assetgen --preview SKELETON_BASE --out PREVIEW.png
//   assetgen --manifest FILE --voice-script SCRIPT.tsv
//
// --assets: a folder of real art whose files win over generated ones, name by name.
// --only:   generate only the entries whose name contains TEXT (for working on a few pictures).
// --sheet:  instead of generating, write a contact sheet of the pictures already in DIR.
// --preview: draw a skeleton recipe ("Character_1") in every animation, for review.
// --voice-script: write each voice line's file name and the sentence it says, tab-separated.
#include "tools/assetgen/driver/AssetJobs.h"
#include "tools/assetgen/driver/ContactSheet.h"
#include "tools/assetgen/driver/JobRunner.h"
#include "tools/assetgen/skeletons/SkeletonGenerator.h"
#include "tools/assetgen/sounds/VoiceScriptFile.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Options {
    std::string manifest;
    std::string outDir;
    std::string artDir;
    std::string filter;
    std::string depfile;
    std::string depfileTarget;
    std::string sheet;
    std::string preview;
    std::string voiceScript;
    unsigned jobs = std::max(1U, std::thread::hardware_concurrency());
};

void printUsage()
{
    std::cerr << "usage: assetgen --manifest FILE --out DIR [--assets ART_DIR] [--only TEXT] [--jobs N]\n"
                 "                [--depfile FILE --depfile-target TARGET] [--sheet SHEET.png]\n"
                 "       assetgen --preview SKELETON_BASE --out PREVIEW.png\n"
                 "       assetgen --manifest FILE --voice-script SCRIPT.tsv\n";
}

bool parseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) {
            std::cerr << "assetgen: " << flag << " needs a value\n";
            return false;
        }
        const std::string value = argv[++i];
        if (flag == "--manifest") {
            options.manifest = value;
        } else if (flag == "--out") {
            options.outDir = value;
        } else if (flag == "--assets") {
            options.artDir = value;
        } else if (flag == "--only") {
            options.filter = value;
        } else if (flag == "--depfile") {
            options.depfile = value;
        } else if (flag == "--depfile-target") {
            options.depfileTarget = value;
        } else if (flag == "--sheet") {
            options.sheet = value;
        } else if (flag == "--preview") {
            options.preview = value;
        } else if (flag == "--voice-script") {
            options.voiceScript = value;
        } else if (flag == "--jobs") {
            options.jobs = static_cast<unsigned>(std::max(1L, std::strtol(value.c_str(), nullptr, 10)));
        } else {
            std::cerr << "assetgen: unknown option " << flag << "\n";
            return false;
        }
    }
    if (!options.voiceScript.empty()) {
        return !options.manifest.empty();
    }
    return !options.outDir.empty() && (!options.manifest.empty() || !options.preview.empty());
}

} // namespace

int main(int argc, char** argv)
{
    using namespace assetgen;
    Options options;
    if (!parseOptions(argc, argv, options)) {
        printUsage();
        return 2;
    }
    if (!options.preview.empty()) {
        return previewSkeleton(options.preview, options.outDir) ? 0 : 1;
    }
    Manifest manifest;
    if (!manifest.load(options.manifest)) {
        return 1;
    }
    if (!options.voiceScript.empty()) {
        return writeVoiceScript(manifest, options.voiceScript) ? 0 : 1;
    }
    Inputs inputs;
    inputs.add(options.manifest);
    const Context context{options.outDir, &inputs};
    if (!options.sheet.empty()) {
        return writeContactSheet(manifest, context, options.sheet, options.filter) ? 0 : 1;
    }

    const auto started = std::chrono::steady_clock::now();
    std::vector<std::string> placeholders;
    const auto jobs = makeJobs(manifest, context, options.filter, placeholders);
    auto failures = runJobs(jobs, options.jobs);
    if (!options.artDir.empty() && !copyOverrideArt(options.artDir, context)) {
        failures.push_back("override art from " + options.artDir);
    }
    for (const auto& name : missingOutputs(manifest, context, options.filter)) {
        failures.push_back(name + " (not written)");
    }
    if (!placeholders.empty()) {
        std::cerr << "assetgen: " << placeholders.size() << " pictures are placeholders (no table draws them):";
        for (const auto& name : placeholders) {
            std::cerr << " '" << name << "'";
        }
        std::cerr << "\n";
    }
    for (const auto& name : failures) {
        std::cerr << "assetgen: FAILED " << name << "\n";
    }
    if (!options.depfile.empty() && !inputs.writeDepfile(options.depfile, options.depfileTarget)) {
        std::cerr << "assetgen: cannot write " << options.depfile << "\n";
        return 1;
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "assetgen: " << jobs.size() << " jobs on " << options.jobs << " threads in " << seconds << " s, "
              << failures.size() << " failed\n";
    return failures.empty() ? 0 : 1;
}
