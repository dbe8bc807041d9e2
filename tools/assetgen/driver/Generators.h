// Generators: the generator of each non-picture kind of asset (skeleton, particle, sound, font,
// plist). Each writes its entry (and companions: a skeleton's atlas and page) into the output folder.
#pragma once

#include "tools/assetgen/driver/Context.h"
#include "tools/assetgen/manifest/AssetEntry.h"

#include <string>

namespace assetgen {

using Generator = bool (*)(const AssetEntry& entry, const Context& context);

// Null for kinds it does not make (an atlas is written with its skeleton).
[[nodiscard]] const Generator* generatorForKind(const std::string& kind);

} // namespace assetgen
