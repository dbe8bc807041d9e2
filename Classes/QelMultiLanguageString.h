// QelMultiLanguageString: the display text for a key of the string table "MultiLanguage.plist". The
// table holds one text per language, but the English one (position 13) is always the one read. Each
// call also refreshes LanguageID from the device (or the stored choice) and reads the file afresh.
// A missing table, key or entry gives "" and one log line naming the key.
#pragma once

#include <string>

[[nodiscard]] std::string QelMultiLanguageString(const std::string& key);
