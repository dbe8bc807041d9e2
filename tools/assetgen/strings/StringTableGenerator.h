// StringTableGenerator: writes "MultiLanguage.plist", a dictionary of every text key the game
// shows, each an array of one string per language (55). The game always reads the English
// entry at index 13; the other languages repeat the English text.
#pragma once

#include "tools/assetgen/driver/Context.h"
#include "tools/assetgen/manifest/AssetEntry.h"

#include <string>
#include <utility>
#include <vector>

namespace assetgen {

constexpr int kLanguageCount = 55;
constexpr int kEnglishIndex = 13;

// (key, English text) in the order written.
[[nodiscard]] const std::vector<std::pair<std::string, std::string>>& englishTexts();

[[nodiscard]] bool generateStringTable(const AssetEntry& entry, const Context& context);

} // namespace assetgen
