#include "tools/assetgen/driver/Generators.h"

#include "tools/assetgen/skeletons/SkeletonGenerator.h"

#include <map>

namespace assetgen {

const Generator* generatorForKind(const std::string& kind)
{
    static const std::map<std::string, Generator> kGenerators = {
        {"skeleton-json", generateSkeleton},
    };
    const auto found = kGenerators.find(kind);
    return found != kGenerators.end() ? &found->second : nullptr;
}

std::string fontFileName(const std::string& family)
{
    return "fonts/" + family + ".ttf";
}

} // namespace assetgen
