/*
 * Looks a key up in the string table and returns the text at one fixed position of its list.
 * Before that it sets the global LanguageID, first from the device and then, where a choice is
 * stored, from the saved settings. That id does not take part in the lookup, so callers see it
 * only as a side effect.
 */
#include "Classes/QelMultiLanguageString.h"

#include "Classes/GameApplication.h"
#include "Classes/Globals.h"
#include "Classes/LanguageTable.h"
#include "Classes/PersistentKeys.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"
#include "engine/base/Value.h"

namespace {
constexpr const char* kTable = "MultiLanguage.plist";
constexpr std::size_t kEntryRead = LanguageTable::kEnglish;

int deviceLanguageId() {
    // With no application instance the English id stands in, so LanguageID gets a value either
    // way.
    const GameApplication* app = GameApplication::getInstance();
    return app != nullptr ? app->getCurrentLanguageID() : LanguageTable::kEnglish;
}
} // namespace

std::string QelMultiLanguageString(const std::string& key) {
    LanguageID = deviceLanguageId();
    engine::log("......1");
    auto& store = engine::UserDefault::getInstance();
    // An unset flag counts as false and keeps the device's id. A set flag without a stored id
    // makes LanguageID 0.
    if (store.getBoolForKey(persistent_keys::kIsLocalAppLanguage, false)) {
        engine::log("......2");
        LanguageID = store.getIntegerForKey(persistent_keys::kMyMultiLanguageID, 0);
        engine::log("......3");
    }
    const engine::ValueMap table = engine::FileUtils::getInstance().getValueMapFromFile(kTable);
    engine::log("......4");
    const engine::Value* entries = engine::findValue(table, key);
    engine::log("......5");
    if (entries == nullptr || entries->getType() != engine::Value::Type::Vector) {
        engine::log("QelMultiLanguageString: no texts for \"%s\" in %s", key.c_str(), kTable);
        return {};
    }
    const engine::ValueVector& texts = entries->asValueVector();
    // The size is tested first, so a short list is never indexed: for position 13 it needs at
    // least 14 entries.
    if (texts.size() <= kEntryRead || texts[kEntryRead].getType() != engine::Value::Type::String) {
        engine::log("QelMultiLanguageString: \"%s\" has no text at position %zu", key.c_str(), kEntryRead);
        return {};
    }
    return texts[kEntryRead].asString();
}
