// SoundGenerator: writes every sound of the manifest as MP3. Voice lines are spoken by Festival's
// HTS voice saying their sentence of the voice script; effects are synthesised with sox; the music
// is the lullaby. All are encoded by lame with fixed options (same bytes on every run).
#pragma once

#include "tools/assetgen/driver/Context.h"
#include "tools/assetgen/manifest/AssetEntry.h"

#include <string>

namespace assetgen {

[[nodiscard]] bool generateSound(const AssetEntry& entry, const Context& context);

// True for a sound that is spoken (neither an effect nor the music).
[[nodiscard]] bool isVoiceLine(const std::string& fileName);

} // namespace assetgen
