// SoundGenerator: writes every sound of the manifest as MP3. Voice lines are spoken by espeak-ng
// in a warm, high, friendly voice saying the words of the file name; effects are synthesised
// with sox; the music is the lullaby. All are encoded by lame with fixed options (same bytes
// on every run).
#pragma once

#include "tools/assetgen/driver/Context.h"
#include "tools/assetgen/manifest/AssetEntry.h"

#include <string>

namespace assetgen {

[[nodiscard]] bool generateSound(const AssetEntry& entry, const Context& context);

// The words a voice line says: the file name without its folder and ".mp3", blanks tidied,
// in lower case ("AUDIO 04/WOW .mp3" says "wow").
[[nodiscard]] std::string spokenWords(const std::string& fileName);

} // namespace assetgen
