/*
 * Tests how FileUtils finds files under its asset, override and writable roots, reads them, and
 * replaces them whole. The fixture fills scratch directories and points the shared instance at
 * them; a test sets the override root when it needs one. Lookups go by name through the roots,
 * while readFile, replaceFile and writeFileAtomically take a path directly. Log lines are checked
 * along with results, so that a failure is reported once and not repeated.
 */
#include "engine/base/FileUtils.h"

#include "tests/engine/LogCapture.h"
#include "tests/engine/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>
#include <sys/stat.h>

using engine::FileUtils;

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        assets.write("Tap button.mp3", "generated");
        assets.write("AUDIO 04/WOW .mp3", "generated");
        assets.write("card_1.png", "generated");
        art.write("card_1.png", "real art");
        outside.write("secret.txt", "private");
        files.setAssetRoots({assets.path()});
        files.setWritablePath(writable.path());
    }
    // The instance outlives the test and its scratch directories, so the roots are put back here;
    // otherwise the next test would start with folders that belonged to this one.
    void TearDown() override {
        files.setAssetRoots({});
        files.setOverrideRoot("");
        files.setWritablePath("./");
    }

    FileUtils& files = FileUtils::getInstance();
    ScratchDirectory assets;
    ScratchDirectory art;
    ScratchDirectory writable;
    ScratchDirectory outside;
};

TEST_F(FileUtilsTest, FindsNamesWithSpacesAndFoldersAndTheOverrideWinsNameByName) {
    EXPECT_EQ(files.getStringFromFile("AUDIO 04/WOW .mp3"), "generated");
    files.setOverrideRoot(art.path());
    EXPECT_EQ(files.getStringFromFile("card_1.png"), "real art");
    // This name exists in assets alone, so with the override root set the lookup must still fall
    // back to the asset root.
    EXPECT_EQ(files.getStringFromFile("Tap button.mp3"), "generated");
}

TEST_F(FileUtilsTest, NamesThatLeaveTheirRootAreRefusedAndLogged) {
    // From each root, the scratch directories are siblings: "../<name>/secret.txt" reaches another one.
    const std::string sibling = "../" + outside.path().substr(outside.path().rfind('/', outside.path().size() - 2) + 1);
    // The scratch path ends in a slash, so the search for the last '/' starts one character
    // earlier: "/tmp/abc/" gives "../abc/". substr(3) takes the "../" off again where the name is
    // joined to an absolute path.
    const std::string names[] = {
        sibling + "secret.txt",
        "AUDIO 04/../../x/secret.txt",
        outside.path() + "secret.txt",
        assets.path() + "../" + sibling.substr(3) + "secret.txt", // absolute, but climbing out of the root
        writable.path() + "../" + sibling.substr(3) + "secret.txt",
    };
    for (const std::string& name : names) {
        EXPECT_EQ(files.resolve(name).outcome, FileUtils::Lookup::Refused) << name;
        // Each call says so in one line, and only that.
        for (int call = 0; call < 2; ++call) {
            enginetest::LogCapture log;
            // Call 0 asks for the path and call 1 for the bytes, each under its own LogCapture, so
            // a line too many from one can't make up for a missing line from the other.
            EXPECT_TRUE(call == 0 ? files.fullPathForFilename(name).empty() : files.getDataFromFile(name).empty())
                << name;
            ASSERT_EQ(log.lines.size(), 1u) << name;
            EXPECT_EQ(log.count("refused"), 1u) << log.lines[0];
        }
    }
    {
        enginetest::LogCapture log;
        EXPECT_TRUE(files.getDataFromFile("no such.png").empty());
        // The capture is still open here and the count stays at one: resolve reports Missing
        // through its result, not in the log.
        EXPECT_EQ(files.resolve("no such.png").outcome, FileUtils::Lookup::Missing);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.count("not found"), 1u);
    }
    // Absolute paths are accepted as long as they stay inside a root, the writable one included.
    writable.write("Image_Save.png", "shot");
    EXPECT_EQ(files.getStringFromFile(writable.path() + "Image_Save.png"), "shot");
    EXPECT_EQ(files.getStringFromFile(assets.path() + "card_1.png"), "generated");
}

TEST_F(FileUtilsTest, AtomicWritesReplaceWholeFiles) {
    const std::string path = writable.path() + "store.xml";
    ASSERT_TRUE(FileUtils::writeFileAtomically(path, "first, longer content", 21));
    // The second content is the shorter one: writing over the old bytes in place would leave
    // "second longer content".
    ASSERT_TRUE(FileUtils::writeFileAtomically(path, "second", 6));
    EXPECT_EQ(writable.read("store.xml"), "second");
    enginetest::LogCapture log;
    EXPECT_FALSE(FileUtils::writeFileAtomically(writable.path() + "missing/store.xml", "x", 1));
    EXPECT_EQ(log.lines.size(), 1u);
}

// Two threads replacing one file at once (a screenshot still being written when the next one starts)
// leave one of the two contents whole, and no temporary file behind.
TEST_F(FileUtilsTest, WritersOfOneFileAtOnceLeaveOneWholeContent) {
    const std::string path = writable.path() + "Image_Save.png";
    // Lengths and letters both differ, so a mixed or cut-off file equals neither string.
    const std::string contents[2] = {std::string(300000, 'a'), std::string(200000, 'b')};
    std::vector<std::thread> writers;
    for (const std::string& content : contents) {
        // The captured references point at path and at an element of contents, both of which live
        // until after the joins below.
        writers.emplace_back([&path, &content] {
            for (int i = 0; i < 20; ++i) {
                // replaceFile returns the error text, so an empty string means success.
                EXPECT_EQ(FileUtils::replaceFile(path, content.data(), content.size(), FileUtils::Durability::PageCache),
                          "");
            }
        });
    }
    for (std::thread& writer : writers) {
        writer.join();
    }
    const std::string written = writable.read("Image_Save.png");
    EXPECT_TRUE(written == contents[0] || written == contents[1]) << written.size() << " bytes";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(writable.path()), std::filesystem::directory_iterator()),
              1);
}

// Reading /proc/self/mem from offset 0 fails with an I/O error: a real read error with no special setup.
constexpr const char* kIoErrorRoot = "/proc/self/";
// Kept apart from the folder so that a test can make the folder an asset root and look this up by
// name.
constexpr const char* kIoErrorName = "mem";

TEST_F(FileUtilsTest, ReadingFailsCleanlyOnWhatIsNotAReadableRegularFile) {
    using Outcome = FileUtils::FileRead::Outcome;
    std::filesystem::create_directory(writable.path() + "a folder");
    ASSERT_EQ(::mkfifo((writable.path() + "a pipe").c_str(), 0600), 0);
    struct Case {
        std::string path;
        Outcome outcome;
    };
    const Case cases[] = {
        {assets.path() + "card_1.png", Outcome::Read},
        {assets.path() + "no such.png", Outcome::Missing},
        {writable.path() + "a folder", Outcome::Failed},
        {writable.path() + "a pipe", Outcome::Failed}, // no writer: waiting on it would hang
        {std::string(kIoErrorRoot) + kIoErrorName, Outcome::Failed},
    };
    for (const Case& c : cases) {
        const FileUtils::FileRead read = FileUtils::readFile(c.path);
        EXPECT_EQ(read.outcome, c.outcome) << c.path;
        // Error text comes with the outcomes other than Read, and bytes with Read alone; the check
        // on bytes works because card_1.png is not empty.
        EXPECT_EQ(read.error.empty(), c.outcome == Outcome::Read) << c.path;
        EXPECT_EQ(read.bytes.empty(), c.outcome != Outcome::Read) << c.path;
    }
}

TEST_F(FileUtilsTest, AnAssetWithAnIoErrorReadsAsNothingWithOneLogLine) {
    files.setAssetRoots({kIoErrorRoot});
    const std::function<bool()> reads[] = {
        [&] { return files.getDataFromFile(kIoErrorName).empty(); },
        [&] { return !files.readData(kIoErrorName).has_value(); },
        [&] { return !files.readValueMap(kIoErrorName).has_value(); },
        [&] { return files.getValueMapFromFile(kIoErrorName).empty(); },
    };
    for (const auto& read : reads) {
        enginetest::LogCapture log;
        EXPECT_TRUE(read());
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.count("cannot read"), 1u) << log.lines[0];
    }
}

TEST_F(FileUtilsTest, AnEmptyFileReadsAsNoBytesAndAnEmptyPlistSaysSo) {
    assets.write("empty.plist", "");
    enginetest::LogCapture log;
    const auto data = files.readData("empty.plist");
    ASSERT_TRUE(data.has_value());
    EXPECT_TRUE(data->empty());
    // For readData an empty file is a successful read with nothing to log. This is checked before
    // readValueMap runs, since the same capture then receives its line.
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(files.readValueMap("empty.plist").has_value());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.count("is empty"), 1u);
}
