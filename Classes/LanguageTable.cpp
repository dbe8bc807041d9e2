/*
 * Maps a language code to an ID, and an ID to the host's index, by linear search through two
 * constant tables. For example "fr" stands at position 19, which kHostIndex maps to 1. Both
 * lookups fall back to English when nothing matches.
 */
#include "Classes/LanguageTable.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

namespace {

// The position is the ID, so inserting, removing or reordering a code shifts the IDs that
// kHostIndex and kEnglish rely on.
constexpr std::array<const char*, 55> kCodes = {
    "ad", "af", "ar", "be", "bg", "bn", "bs", "ca", "cs", "da", "de", "el", "em", "en", "eo", "es", "et", "fa", "fi",
    "fr", "he", "hi", "hr", "hu", "id", "it", "ja", "ka", "kn", "ko", "lt", "lv", "mk", "mr", "nl", "no", "pa", "pl",
    "pt", "px", "ro", "ru", "sk", "sl", "sq", "sr", "sv", "ta", "te", "th", "tr", "uk", "ur", "vi", "zh"};

// Language ID -> host index; the supported languages are exactly these plus English.
constexpr std::array<std::pair<int, int>, 10> kHostIndex = {
    {{54, 0}, {19, 1}, {10, 2}, {15, 3}, {41, 4}, {29, 5}, {26, 6}, {34, 7}, {2, 8}, {21, 9}}};
constexpr int kHostIndexOfOthers = 10;

} // namespace

int LanguageTable::idForCode(const std::string& code) {
    const auto* const found = std::find_if(kCodes.begin(), kCodes.end(), [&](const char* c) { return code == c; });
    return found == kCodes.end() ? kEnglish : static_cast<int>(std::distance(kCodes.begin(), found));
}

bool LanguageTable::isSupported(int languageId) {
    // English is tested apart because it has no entry in kHostIndex; adding a pair there also
    // makes that language supported.
    return languageId == kEnglish || std::any_of(kHostIndex.begin(), kHostIndex.end(),
                                                 [&](const auto& entry) { return entry.first == languageId; });
}

int LanguageTable::hostIndexFor(int languageId) {
    const auto* const found = std::find_if(kHostIndex.begin(), kHostIndex.end(),
                                           [&](const auto& entry) { return entry.first == languageId; });
    return found == kHostIndex.end() ? kHostIndexOfOthers : found->second;
}
