/*
 * Maps an asset kind to the function that writes it, so that makeJobs need not know the separate
 * generators.
 */
#include "tools/assetgen/driver/Generators.h"

#include "tools/assetgen/fonts/FontGenerator.h"
#include "tools/assetgen/particles/ParticleGenerator.h"
#include "tools/assetgen/skeletons/SkeletonGenerator.h"
#include "tools/assetgen/sounds/SoundGenerator.h"
#include "tools/assetgen/strings/StringTableGenerator.h"

#include <map>

namespace assetgen {

const Generator* generatorForKind(const std::string& kind)
{
    // Static, because makeJobs keeps the returned address in closures that run later; an unlisted
    // kind gives null.
    static const std::map<std::string, Generator> kGenerators = {
        {"skeleton-json", generateSkeleton},
        {"particle", generateParticle},
        {"sound", generateSound},
        {"font", generateFont},
        {"plist", generateStringTable},
    };
    const auto found = kGenerators.find(kind);
    return found != kGenerators.end() ? &found->second : nullptr;
}

} // namespace assetgen
