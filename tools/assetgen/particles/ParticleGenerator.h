// ParticleGenerator: writes the game's particle emitter plists (gravity mode) with their
// textures, both embedded (gzip + base64) and as a PNG beside the plist.
#pragma once

#include "tools/assetgen/driver/Context.h"
#include "tools/assetgen/manifest/AssetEntry.h"


namespace assetgen {

[[nodiscard]] bool generateParticle(const AssetEntry& entry, const Context& context);

} // namespace assetgen
