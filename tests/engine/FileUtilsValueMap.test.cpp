/*
 * Checks that a plist under an asset root becomes a value map, and that a file which can't be used
 * gives an empty map, no value from readValueMap and one log line. The fixture points the shared
 * FileUtils at a scratch directory and clears the roots afterwards.
 */
#include "engine/base/FileUtils.h"

#include "tests/engine/LogCapture.h"
#include "tests/engine/ScratchDirectory.h"

#include <gtest/gtest.h>

using engine::FileUtils;

class FileUtilsValueMap : public ::testing::Test {
protected:
    void SetUp() override { FileUtils::getInstance().setAssetRoots({dir.path()}); }
    void TearDown() override { FileUtils::getInstance().setAssetRoots({}); }
    ScratchDirectory dir;
};

TEST_F(FileUtilsValueMap, ReadsTheRootDictionary) {
    dir.write("Multi Language.plist", "<plist><dict><key>GREAT</key><array><string>a</string><string>b</string>"
                                      "</array></dict></plist>");
    const auto map = FileUtils::getInstance().getValueMapFromFile("Multi Language.plist");
    ASSERT_EQ(map.count("GREAT"), 1U);
    EXPECT_EQ(map.at("GREAT").asValueVector().at(1).asString(), "b");
}

TEST_F(FileUtilsValueMap, BadFilesGiveAnEmptyMapAndOneLogLine) {
    struct Case {
        const char* name;
        const char* content; // null: the file does not exist
    };
    const Case cases[] = {
        {"missing.plist", nullptr},
        {"malformed.plist", "<plist><dict><key>a</key><string>x</dict></plist>"},
        {"array-root.plist", "<plist><array><string>x</string></array></plist>"},
        {"../escape.plist", nullptr},
        {"empty.plist", ""},
    };
    for (const Case& c : cases) {
        // Null and "" are different cases: "" writes a file of no bytes, null writes no file.
        if (c.content != nullptr) {
            dir.write(c.name, c.content);
        }
        enginetest::LogCapture log;
        EXPECT_TRUE(FileUtils::getInstance().getValueMapFromFile(c.name).empty()) << c.name;
        // Counted before readValueMap reads the same name, so the line is getValueMapFromFile's
        // own.
        EXPECT_EQ(log.lines.size(), 1U) << c.name;
        EXPECT_FALSE(FileUtils::getInstance().readValueMap(c.name).has_value()) << c.name;
    }
}
