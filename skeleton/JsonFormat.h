// JsonFormat: what a skeleton reader needs to know about the file it reads: which export version
// wrote it (the encodings differ), the loader scale and a name for log lines.
#pragma once

#include <string>

namespace skeleton {

struct JsonFormat {
    int major = 4;
    int minor = 2; // files that name no version follow the newest rules
    float scale = 1;
    std::string nameForLog;

    // 3.x writes normalised curve handles and wraps rotations the short way between keys.
    [[nodiscard]] bool isLegacy() const { return major < 4; }
};

} // namespace skeleton
