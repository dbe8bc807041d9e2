/*
 * Filters the manifest down to its spoken sounds and pairs each with the sentence from spokenText,
 * the same call generateSound speaks from.
 */
#include "tools/assetgen/sounds/VoiceScriptFile.h"

#include "tools/assetgen/FileWriter.h"
#include "tools/assetgen/sounds/SoundGenerator.h"
#include "tools/assetgen/sounds/VoiceScript.h"

#include <iostream>

namespace assetgen {

bool writeVoiceScript(const Manifest& manifest, const std::string& path)
{
    // Stays empty when the manifest has no voice lines, and is still passed on for writing.
    std::string text;
    for (const auto& entry : manifest.entries()) {
        if (entry.kind == "sound" && isVoiceLine(entry.name)) {
            text += entry.name + "\t" + spokenText(entry.name) + "\n";
        }
    }
    if (!writeFileIfChanged(path, text)) {
        std::cerr << "assetgen: cannot write the voice script " << path << "\n";
        return false;
    }
    return true;
}

} // namespace assetgen
