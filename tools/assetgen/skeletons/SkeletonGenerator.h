// SkeletonGenerator: writes a skeleton entry ("<base>.json") with its atlas and page, from the
// recipe named by its base name (the four plain pets, the four dress-up pets, the girl).
#pragma once

#include "tools/assetgen/driver/Context.h"
#include "tools/assetgen/manifest/AssetEntry.h"

#include <string>

namespace assetgen {

[[nodiscard]] bool generateSkeleton(const AssetEntry& entry, const Context& context);

// A review sheet of the recipe `base` in its setup pose and in every animation.
[[nodiscard]] bool previewSkeleton(const std::string& base, const std::string& pngPath);

} // namespace assetgen
