// Manifest: reads the tab-separated asset list (header line, then name, kind, scene, requirements).
// Blank lines are skipped; a line without at least a name and a kind is reported and skipped.
#pragma once

#include "tools/assetgen/manifest/AssetEntry.h"

#include <string>
#include <vector>

namespace assetgen {

class Manifest {
public:
    // False (with a message on stderr) when the file cannot be read.
    [[nodiscard]] bool load(const std::string& path);
    [[nodiscard]] bool parse(const std::string& text);

    [[nodiscard]] const std::vector<AssetEntry>& entries() const { return entries_; }

private:
    std::vector<AssetEntry> entries_;
};

} // namespace assetgen
