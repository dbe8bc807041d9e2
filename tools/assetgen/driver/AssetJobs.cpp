/*
 * Stands between the manifest and the worker threads. makeJobs only packs work into closures and
 * writes no assets; the closures run later, on several threads, so whatever they use must live
 * until then. copyOverrideArt belongs after the jobs, because it overwrites what they wrote, and
 * missingOutputs comes last, to check the result of both. The filter is a substring test on entry
 * names, and the override copy ignores it.
 */
#include "tools/assetgen/driver/AssetJobs.h"

#include "tools/assetgen/FileWriter.h"
#include "tools/assetgen/driver/Generators.h"
#include "tools/assetgen/fonts/FontGenerator.h"
#include "tools/assetgen/pictures/PictureTable.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>

namespace assetgen {

namespace {

namespace fs = std::filesystem;

// Merges the picture tables into one lookup by asset name. emplace keeps an existing key, so for a
// duplicate the table listed first wins and the later drawer is dropped with a message.
std::map<std::string, PictureDrawer> allPictureDrawers()
{
    std::map<std::string, PictureDrawer> drawers;
    for (const auto& table : {menuScenePictures(), playScenePictures()}) {
        for (const auto& [name, drawer] : table) {
            if (!drawers.emplace(name, drawer).second) {
                std::cerr << "assetgen: two picture tables draw " << name << "; the first wins\n";
            }
        }
    }
    return drawers;
}

} // namespace

bool isSafeAssetName(const std::string& name)
{
    if (name.empty()) {
        return false;
    }
    const fs::path path(name);
    if (path.is_absolute()) {
        return false;
    }
    // Compares whole path components, so "a..b.png" passes, while "a/../b.png" is refused even
    // though it would stay inside the folder.
    return std::none_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
}

std::vector<Job> makeJobs(const Manifest& manifest, const Context& context, const std::string& filter,
                          std::vector<std::string>& placeholders)
{
    const auto drawers = allPictureDrawers();
    std::vector<Job> jobs;
    for (const auto& entry : manifest.entries()) {
        if (!filter.empty() && entry.name.find(filter) == std::string::npos) {
            continue;
        }
        if (!isSafeAssetName(entry.name)) {
            std::cerr << "assetgen: refusing unsafe asset name '" << entry.name << "'\n";
            continue;
        }
        const std::string path = context.outPath(entry.name);
        if (entry.kind == "image") {
            const auto found = drawers.find(entry.name);
            const PictureDrawer drawer = found != drawers.end() ? found->second : drawPlaceholderPicture;
            if (found == drawers.end()) {
                placeholders.push_back(entry.name);
            }
            // Captures copies, since `entry` is a loop reference and the job runs after this
            // function has returned.
            jobs.push_back({entry.name, [entry, path, drawer] { return drawer(entry, path); }});
            continue;
        }
        if (entry.kind == "atlas") {
            continue; // written with its skeleton
        }
        const Generator* generator = generatorForKind(entry.kind);
        if (generator == nullptr) {
            std::cerr << "assetgen: no generator makes the kind '" << entry.kind << "' of " << entry.name << "\n";
            continue;
        }
        // The copied context still points to the one shared Inputs, which must outlive the jobs.
        // The generator pointer stays valid because it points into a static table.
        jobs.push_back({entry.name, [entry, context, generator] { return (*generator)(entry, context); }});
    }
    return jobs;
}

// A file that cannot be copied does not stop the others; it only turns the final result to false.
// A missing folder fails at once.
bool copyOverrideArt(const std::string& artDir, const Context& context)
{
    std::error_code error;
    if (!fs::is_directory(artDir, error)) {
        std::cerr << "assetgen: override art folder " << artDir << " does not exist\n";
        return false;
    }
    bool ok = true;
    // Folders too: a file added to one changes the folder's time, so the build runs again.
    context.inputs->add(artDir);
    for (const auto& item : fs::recursive_directory_iterator(artDir, error)) {
        if (item.is_directory()) {
            context.inputs->add(item.path().string());
        }
        if (!item.is_regular_file()) {
            continue;
        }
        const auto relative = fs::relative(item.path(), artDir).string();
        std::string bytes;
        if (!readFile(item.path().string(), bytes) || !writeFileIfChanged(context.outPath(relative), bytes)) {
            std::cerr << "assetgen: cannot copy override " << item.path() << "\n";
            ok = false;
            continue;
        }
        context.inputs->add(item.path().string());
    }
    return ok;
}

// Atlas entries get no job of their own, so this is where an atlas that its skeleton did not write
// shows up.
std::vector<std::string> missingOutputs(const Manifest& manifest, const Context& context, const std::string& filter)
{
    std::vector<std::string> missing;
    for (const auto& entry : manifest.entries()) {
        if (!filter.empty() && entry.name.find(filter) == std::string::npos) {
            continue;
        }
        std::error_code error;
        // A font entry is named after its family, not its file, so "GROBOLD" has to be looked up
        // as "fonts/GROBOLD.ttf".
        const bool exists = entry.kind == "font" ? fs::exists(context.outPath(fontAssetName(entry.name)), error)
                                                 : fs::exists(context.outPath(entry.name), error);
        if (!exists) {
            missing.push_back(entry.name);
        }
    }
    return missing;
}

} // namespace assetgen
