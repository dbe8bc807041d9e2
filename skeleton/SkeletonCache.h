// SkeletonCache: loads each skeleton file (with its atlas and scale) once and shares the read-only
// result between every node made from it. Failures are not cached, so a repaired file loads later.
#pragma once

#include "skeleton/SkeletonData.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace skeleton {

struct SkeletonAsset {
    std::shared_ptr<const SkeletonData> data;
    std::vector<std::string> pageFiles; // per atlas page: the image's asset name, "" when it is missing
};

class SkeletonCache {
public:
    static SkeletonCache& getInstance();

    // Null (logged) when the files are missing or unusable.
    [[nodiscard]] std::shared_ptr<const SkeletonAsset> load(const std::string& jsonFile, const std::string& atlasFile,
                                                            float scale);
    void purge();

private:
    [[nodiscard]] std::shared_ptr<const Atlas> loadAtlas(const std::string& atlasFile);

    std::map<std::string, std::shared_ptr<const Atlas>> atlases_;
    std::map<std::string, std::shared_ptr<const SkeletonAsset>> skeletons_;
};

} // namespace skeleton
