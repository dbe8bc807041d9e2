// VoiceScript: what each voice line says. The file names keep the spellings the game asks for;
// the words spoken are the English they mean ("SO GOD .mp3" says "So good!"), with the
// punctuation that gives the synthesiser its pauses and lifts. Pure text, no I/O.
#pragma once

#include <string>

namespace assetgen {

// The sentence a voice line speaks: its entry in the script, or for a line the script does not
// know, the words of its file name without folder and ".mp3" ("NEW LINE .mp3" says "new line").
[[nodiscard]] std::string spokenText(const std::string& fileName);

} // namespace assetgen
