// LanguageTable: the game's numbering of device languages (the position of the two-letter code in a
// fixed list of 55; 13 is English), the eleven languages it supports, and the host's own index of them.
#pragma once

#include <string>

class LanguageTable {
public:
    static constexpr int kEnglish = 13;

    // Exact, case-sensitive match on the whole code; anything unlisted is English.
    [[nodiscard]] static int idForCode(const std::string& code);
    [[nodiscard]] static bool isSupported(int languageId);
    // The host's language index ("call_multilang"): 10 for English and every unlisted ID.
    [[nodiscard]] static int hostIndexFor(int languageId);
};
