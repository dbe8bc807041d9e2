// ParticleGenerator: writes the game's particle emitter plists (gravity mode) with their
// textures, both embedded (gzip + base64) and as a PNG beside the plist.
#pragma once

#include "tools/assetgen/driver/Context.h"
#include "tools/assetgen/manifest/AssetEntry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

[[nodiscard]] bool generateParticle(const AssetEntry& entry, const Context& context);

// Helpers of the embedded texture, exposed for tests.
[[nodiscard]] std::string base64Encode(const std::vector<uint8_t>& bytes);
[[nodiscard]] std::vector<uint8_t> gzipCompress(const std::vector<uint8_t>& bytes);

} // namespace assetgen
