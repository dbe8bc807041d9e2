// ContactSheet: one PNG showing every picture of the manifest, scaled into a grid cell with its
// name and pixel size under it, for reviewing the whole set at a glance.
#pragma once

#include "tools/assetgen/driver/Context.h"
#include "tools/assetgen/manifest/Manifest.h"

#include <string>

namespace assetgen {

[[nodiscard]] bool writeContactSheet(const Manifest& manifest, const Context& context, const std::string& sheetPath,
                                     const std::string& filter);

} // namespace assetgen
