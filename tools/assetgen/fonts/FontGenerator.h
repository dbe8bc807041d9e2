// FontGenerator: copies, for each font family the game names, a freely licensed font from the
// Debian font packages into "fonts/<family>.ttf" or ".otf", keeping the source's own format (the
// engine's font cache looks for both). The mapping and licences are listed in FONTS.md.
#pragma once

#include "tools/assetgen/driver/Context.h"
#include "tools/assetgen/manifest/AssetEntry.h"

#include <string>

namespace assetgen {

[[nodiscard]] bool generateFont(const AssetEntry& entry, const Context& context);

// Where a family lands in the asset folder, e.g. "fonts/GROBOLD.ttf" or "fonts/Cars.otf".
[[nodiscard]] std::string fontAssetName(const std::string& family);

} // namespace assetgen
