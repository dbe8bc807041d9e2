// FontGenerator: copies, for each font family the game names, a freely licensed font from the
// Debian font packages into "fonts/<family>.ttf" (FreeType reads TrueType and OpenType alike).
// The mapping and licences are listed in tools/assetgen/FONTS.md.
#pragma once

#include "tools/assetgen/driver/Context.h"
#include "tools/assetgen/manifest/AssetEntry.h"

namespace assetgen {

[[nodiscard]] bool generateFont(const AssetEntry& entry, const Context& context);

} // namespace assetgen
