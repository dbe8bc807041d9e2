// SkeletonJsonReader: builds SkeletonData from a Spine JSON export (3.8 or 4.x) and its atlas.
// Bad input never crashes: a file that cannot be posed (malformed JSON, a bone whose parent is
// missing, a slot on a missing bone) gives null and one log line; a part that cannot be drawn (an
// unknown attachment type, a missing atlas region) is left out with one log line.
#pragma once

#include "skeleton/Atlas.h"
#include "skeleton/SkeletonData.h"

#include <memory>
#include <string>

namespace skeleton {

class SkeletonJsonReader {
public:
    [[nodiscard]] static std::shared_ptr<SkeletonData> read(const std::string& json,
                                                            std::shared_ptr<const Atlas> atlas, float scale,
                                                            const std::string& nameForLog);
};

} // namespace skeleton
