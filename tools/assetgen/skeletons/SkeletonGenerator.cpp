/*
 * Maps a skeleton's base name to a function that builds its Rig, then hands the rig to writeRig
 * for the asset files or to writeRigPreview for a picture. Both entry points share one recipe
 * table but differ on an unknown name: generating falls back to a default rig, previewing fails.
 */
#include "tools/assetgen/skeletons/SkeletonGenerator.h"

#include "tools/assetgen/skeletons/PetSkeletons.h"
#include "tools/assetgen/skeletons/RigPreview.h"
#include "tools/assetgen/skeletons/RigWriter.h"

#include <functional>
#include <iostream>
#include <map>
#include <utility>
#include <vector>

namespace assetgen {

namespace {

const std::map<std::string, std::function<Rig()>>& recipes()
{
    // Keys match exactly, capitals included. The values are functions, so a rig is built only when
    // its recipe is called.
    static const std::map<std::string, std::function<Rig()>> kRecipes = {
        {"Character_1", [] { return plainPetRig(1); }},
        {"Character_2", [] { return plainPetRig(2); }},
        {"character_3", [] { return plainPetRig(3); }},
        {"character_4_1", [] { return plainPetRig(4); }},
        {"DressUp_Character_1", [] { return dressUpPetRig(1); }},
        {"DressUp_Character_2", [] { return dressUpPetRig(2); }},
        {"DressUp_character_3", [] { return dressUpPetRig(3); }},
        {"DressUp_character_4_1", [] { return dressUpPetRig(4); }},
        {"Girl", [] { return girlRig(); }},
    };
    return kRecipes;
}

} // namespace

bool generateSkeleton(const AssetEntry& entry, const Context& context)
{
    const std::string suffix = ".json";
    // The <= also turns away a bare ".json", so base is never empty.
    if (entry.name.size() <= suffix.size() || entry.name.compare(entry.name.size() - suffix.size(), suffix.size(), suffix) != 0) {
        std::cerr << "assetgen: skeleton " << entry.name << " is not a .json file\n";
        return false;
    }
    const std::string base = entry.name.substr(0, entry.name.size() - suffix.size());
    const auto found = recipes().find(base);
    if (found == recipes().end()) {
        std::cerr << "assetgen: no skeleton recipe for " << entry.name << "; it gets pet 1's plain skeleton\n";
    }
    return writeRig(found != recipes().end() ? found->second() : plainPetRig(1), context.outDir, base);
}

bool previewSkeleton(const std::string& base, const std::string& pngPath)
{
    const auto found = recipes().find(base);
    if (found == recipes().end()) {
        std::cerr << "assetgen: no skeleton recipe for " << base << "\n";
        return false;
    }
    const Rig rig = found->second();
    std::vector<std::pair<std::string, double>> poses{{"", 0}};
    for (const auto& [name, animation] : rig.animations) {
        poses.emplace_back(name, 0.3);
    }
    // Zero without the DressUp_ prefix; otherwise the first digit from 1 to 4 in the name, so
    // "DressUp_character_4_1" gives 4. A new DressUp_ key must contain such a digit, or the index
    // runs past the string.
    const int dressUpPet = base.rfind("DressUp_", 0) == 0 ? base[base.find_first_of("1234")] - '0' : 0;
    return writeRigPreview(rig, poses, dressUpPet, pngPath);
}

} // namespace assetgen
