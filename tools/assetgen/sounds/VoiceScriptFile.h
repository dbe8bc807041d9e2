// VoiceScriptFile: writes the voice script of a manifest as a tab-separated file, one voice line a
// row (file name, then the sentence it says), in manifest order. Read by the recogniser test,
// which compares what it hears in each generated line with the sentence meant.
#pragma once

#include "tools/assetgen/manifest/Manifest.h"

#include <string>

namespace assetgen {

// False (with a message on stderr) when the file cannot be written.
[[nodiscard]] bool writeVoiceScript(const Manifest& manifest, const std::string& path);

} // namespace assetgen
