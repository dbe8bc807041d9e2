// Context: what every generation job needs to know: where outputs go and where inputs were read.
#pragma once

#include "tools/assetgen/driver/Inputs.h"

#include <string>

namespace assetgen {

struct Context {
    std::string outDir;        // the asset folder being written
    Inputs* inputs = nullptr;  // files read, for the depfile; never null while jobs run

    // The output path of an asset name ("AUDIO 04/WOW .mp3" lands in a sub-folder).
    [[nodiscard]] std::string outPath(const std::string& name) const { return outDir + "/" + name; }
};

} // namespace assetgen
