// StringTableGenerator: writes "MultiLanguage.plist", a dictionary of every text key the game
// shows, each an array of one string per language (55). The game always reads the English
// entry at index 13; the other languages repeat the English text.
#pragma once

#include "tools/assetgen/driver/Context.h"
#include "tools/assetgen/manifest/AssetEntry.h"


namespace assetgen {

// One string per language; the game reads index 13, English.
constexpr int kLanguageCount = 55;

[[nodiscard]] bool generateStringTable(const AssetEntry& entry, const Context& context);

} // namespace assetgen
