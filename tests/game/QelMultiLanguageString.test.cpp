/*
 * Launches the game through GameDriver, usually with a chosen device language, then compares what
 * QelMultiLanguageString returns, the LanguageID it leaves and the log lines it writes. The
 * fixture tests launch first, point the engine at a small table with useTable and, where the log
 * is compared, clear the trace last so that only the lookup's own lines remain. The final test
 * keeps the asset roots of the launched game and skips if the generated table is absent.
 */
#include "Classes/QelMultiLanguageString.h"
#include "Classes/Globals.h"
#include "Classes/PersistentKeys.h"
#include "engine/base/FileUtils.h"
#include "engine/base/UserDefault.h"
#include "tests/game/GameDriver.h"

#include <gtest/gtest.h>

namespace {

DriverOptions onDevice(const char* language) {
    DriverOptions options;
    options.language = language;
    return options;
}

// The string table is read from this fixture folder only.
void useTable(const char* folder) {
    const std::string root = std::string(SNUGGLE_TEST_DATA_DIR) + "/" + folder;
    // Both roots get the same folder, so neither can supply a table from elsewhere. The folder
    // need not exist: the "no-such-folder" case relies on that.
    engine::FileUtils::getInstance().setAssetRoots({root});
    engine::FileUtils::getInstance().setOverrideRoot(root);
}

TEST(QelMultiLanguageString, ReadsTheEnglishEntryWhateverTheLanguage) {
    for (const char* device : {"en", "fr", "it"}) {
        SCOPED_TRACE(device);
        GameDriver game(onDevice(device));
        ASSERT_TRUE(game.launch());
        useTable("strings");
        game.clearTrace();
        EXPECT_EQ(QelMultiLanguageString("FirstTitle"), "You are invited!");
        // Steps 2 and 3 are absent because no language choice is stored here; the stored-choice
        // case below logs all five.
        const std::vector<std::string> expected = {"......1", "......4", "......5"};
        EXPECT_EQ(game.lines(TraceKind::Log), expected);
    }
}

TEST(QelMultiLanguageString, LeavesLanguageIdAtTheRawDeviceLanguageOrTheStoredChoice) {
    {
        GameDriver game(onDevice("it"));
        ASSERT_TRUE(game.launch());
        useTable("strings");
        EXPECT_EQ(LanguageID, 13);
        (void)QelMultiLanguageString("FirstTitle");
        // The lookup itself rewrites the global: launch left 13 for an Italian device, and one
        // call turns it into 25.
        EXPECT_EQ(LanguageID, 25);
    }
    {
        GameDriver game(onDevice("it"));
        ASSERT_TRUE(game.launch());
        useTable("strings");
        auto& store = engine::UserDefault::getInstance();
        store.setBoolForKey(persistent_keys::kIsLocalAppLanguage, true);
        // 19 differs from both 13 and 25, so finding it in LanguageID shows that the stored choice
        // won over the device language.
        store.setIntegerForKey(persistent_keys::kMyMultiLanguageID, 19);
        game.clearTrace();
        EXPECT_EQ(QelMultiLanguageString("FirstTitle"), "You are invited!");
        EXPECT_EQ(LanguageID, 19);
        const std::vector<std::string> expected = {"......1", "......2", "......3", "......4", "......5"};
        EXPECT_EQ(game.lines(TraceKind::Log), expected);
    }
}

TEST(QelMultiLanguageString, AnythingMissingGivesAnEmptyTextAndOneLineNamingTheKey) {
    const struct {
        const char* table;
        const char* key;
    } cases[] = {{"strings", "Nowhere"},           {"strings", "Short"},
                 {"strings", "NotText"},           {"strings", "NotArray"},
                 {"strings-broken", "FirstTitle"}, {"no-such-folder", "FirstTitle"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + c.key);
        GameDriver game;
        ASSERT_TRUE(game.launch());
        useTable(c.table);
        game.clearTrace();
        EXPECT_EQ(QelMultiLanguageString(c.key), "");
        std::size_t naming = 0;
        for (const std::string& line : game.lines(TraceKind::Log)) {
            // rfind with position 0 matches only at the start of the line, and the bool adds 0 or
            // 1 to the count.
            naming += line.rfind("QelMultiLanguageString:", 0) == 0 && line.find(c.key) != std::string::npos;
        }
        EXPECT_EQ(naming, 1u);
        // The last step is still logged, so a failed lookup runs through to its end.
        EXPECT_EQ(game.count(TraceKind::Log, "......5"), 1u);
    }
}

TEST(QelMultiLanguageString, TheGeneratedTableHasAnEnglishTextForEveryKeyTheScenesAsk) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    if (!engine::FileUtils::getInstance().isFileExist("MultiLanguage.plist")) {
        GTEST_SKIP() << "no generated assets in " << SNUGGLE_ASSET_DIR;
    }
    for (const char* key : {"FirstTitle", "FirstText", "second Title", "Second text", "third Title", "third text",
                            "forth title", "forth text", "fifth title", "fifth text", "Love", "Choose Your Character",
                            "GREAT", "YOU MISSED", "Storyy"}) {
        // A missing entry comes back as an empty text, so this checks presence only, not the
        // wording.
        EXPECT_NE(QelMultiLanguageString(key), "") << key;
    }
}

} // namespace
