/*
 * Checks a key-value store kept in an XML property list, mostly by writing through one store and
 * reading through another opened on the same path. Values live in memory until a flush, so the
 * tests close or reopen stores to tell what reached the disk. Damaged, unreadable and missing
 * files are fed in as well, with the log captured to count what is reported. Scratch directories
 * keep the tests apart, except for the shared store, which depends on the global writable path.
 */
#include "engine/base/UserDefault.h"

#include "engine/base/FileUtils.h"
#include "tests/engine/LogCapture.h"
#include "tests/engine/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <sys/stat.h>

using engine::UserDefault;

TEST(UserDefault, TypedValuesSurviveAFlushAndAReopen) {
    ScratchDirectory dir;
    const std::string file = dir.path() + UserDefault::kFileName;
    {
        UserDefault store(file);
        // Nothing has been written yet, so these reads give the type's zero value or the default
        // passed in.
        EXPECT_FALSE(store.getBoolForKey("Ad_Gravity_Bottom"));
        EXPECT_EQ(store.getIntegerForKey("MyMultiLanguageID", 7), 7);
        EXPECT_EQ(store.getFloatForKey("Scale_Ratio"), 0.0F);
        store.setBoolForKey("Ad_Gravity_Bottom", true);
        store.setIntegerForKey("MyMultiLanguageID", 41);
        store.setFloatForKey("Scale_Ratio", 0.1F);
        // Angle brackets and ampersands are markup in XML, and a parser turns a raw carriage
        // return plus line feed into a line feed alone, so this text survives only if the writer
        // escapes it.
        store.setStringForKey("name", "a <b> & \"c\"\r\n");
        // One third has no short decimal form; the exact comparison after reopening needs up to 17
        // significant digits in the file.
        store.setDoubleForKey("precise", 1.0 / 3.0);
        ASSERT_TRUE(store.flush());
    }
    UserDefault reopened(file);
    EXPECT_TRUE(reopened.getBoolForKey("Ad_Gravity_Bottom"));
    EXPECT_EQ(reopened.getIntegerForKey("MyMultiLanguageID"), 41);
    EXPECT_EQ(reopened.getFloatForKey("Scale_Ratio"), 0.1F);
    EXPECT_EQ(reopened.getStringForKey("name"), "a <b> & \"c\"\r\n");
    EXPECT_EQ(reopened.getDoubleForKey("precise"), 1.0 / 3.0);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1)
        << "no temporary file left";
}

TEST(UserDefault, WritesWaitForFlush) {
    ScratchDirectory dir;
    const std::string file = dir.path() + UserDefault::kFileName;
    {
        UserDefault store(file);
        store.setIntegerForKey("kept", 1);
        ASSERT_TRUE(store.flush());
        // The store is destroyed with this value pending, and destruction must not write it.
        store.setIntegerForKey("not flushed", 2);
    }
    UserDefault reopened(file);
    EXPECT_EQ(reopened.getIntegerForKey("kept"), 1);
    EXPECT_EQ(reopened.getIntegerForKey("not flushed", -1), -1);
}

TEST(UserDefault, BrokenFilesReadAsEmptyWithOneLogLine) {
    // Takes the text of a real flushed file, so that the first case below is a genuine store cut
    // in half.
    const std::string flushed = [] {
        ScratchDirectory dir;
        UserDefault store(dir.path() + "s.xml");
        store.setIntegerForKey("MyMultiLanguageID", 41);
        store.setBoolForKey("IsLocalAppLanguage", true);
        (void)store.flush();
        return dir.read("s.xml");
    }();
    const std::string cases[] = {
        flushed.substr(0, flushed.size() / 2), // cut off mid-write
        "\x01\x02garbage\xff\xfe not xml at all",
        "<plist><array><integer>1</integer></array></plist>", // not a dictionary
    };
    for (const std::string& content : cases) {
        ScratchDirectory dir;
        dir.write("s.xml", content);
        enginetest::LogCapture log;
        UserDefault store(dir.path() + "s.xml");
        EXPECT_EQ(log.count("UserDefault"), 1U) << content;
        // The default 5, not the 41 from the flushed store, shows that nothing is salvaged from a
        // cut file.
        EXPECT_EQ(store.getIntegerForKey("MyMultiLanguageID", 5), 5);
        store.setIntegerForKey("fresh", 3);
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(UserDefault(dir.path() + "s.xml").getIntegerForKey("fresh"), 3) << "the next flush repairs the file";
    }
}

TEST(UserDefault, AnEntryThatCannotBeReadIsSkippedWithOneLogLineAndTheRestKept) {
    ScratchDirectory dir;
    dir.write("s.xml", "<plist><dict><key>kept</key><integer>7</integer>"
                       "<key>broken</key><integer>seven</integer></dict></plist>");
    enginetest::LogCapture log;
    UserDefault store(dir.path() + "s.xml");
    EXPECT_EQ(store.getIntegerForKey("kept"), 7);
    EXPECT_EQ(store.getIntegerForKey("broken", -1), -1);
    // The total and the count by name together show that the one line came from the store and that
    // no other part logged.
    EXPECT_EQ(log.lines.size(), 1U);
    EXPECT_EQ(log.count("UserDefault"), 1U);
}

TEST(UserDefault, AnInterruptedWriteLeavesTheFlushedStore) {
    ScratchDirectory dir;
    const std::string file = dir.path() + "s.xml";
    {
        UserDefault store(file);
        store.setIntegerForKey("MyMultiLanguageID", 41);
        ASSERT_TRUE(store.flush());
    }
    // A crash mid-write leaves a partial temporary file beside the store.
    dir.write("s.xml.tmp", "<?xml version=\"1.0\"?><plist><dict><key>MyMulti");
    // The store's own path still holds the flushed file, so the partial neighbour must not be
    // picked up in its place.
    EXPECT_EQ(UserDefault(file).getIntegerForKey("MyMultiLanguageID"), 41);
}

TEST(UserDefault, FlushIntoAMissingDirectoryFailsAndKeepsTheValues) {
    ScratchDirectory dir;
    enginetest::LogCapture log;
    UserDefault store(dir.path() + "no such dir/s.xml");
    store.setIntegerForKey("a", 1);
    EXPECT_FALSE(store.flush());
    EXPECT_GE(log.count("FileUtils"), 1U);
    // A failed flush leaves the value in memory, where a later flush could still write it.
    EXPECT_EQ(store.getIntegerForKey("a"), 1);
}

TEST(UserDefault, TheSharedStoreFollowsTheWritableDirectory) {
    ScratchDirectory first;
    ScratchDirectory second;
    auto& files = engine::FileUtils::getInstance();
    files.setWritablePath(first.path());
    UserDefault::getInstance().setIntegerForKey("k", 1);
    ASSERT_TRUE(UserDefault::getInstance().flush());
    files.setWritablePath(second.path());
    // The second directory has no store, so the value from the first must not linger in memory.
    // Going back then finds 1 again, read from the file flushed above.
    EXPECT_EQ(UserDefault::getInstance().getIntegerForKey("k", -1), -1);
    files.setWritablePath(first.path());
    EXPECT_EQ(UserDefault::getInstance().getIntegerForKey("k", -1), 1);
    // The path is global, so it is moved off the scratch directory before that goes away.
    files.setWritablePath("./");
}

TEST(UserDefault, AStoreThatCannotBeReadStartsEmptyWithOneLogLine) {
    ScratchDirectory dir;
    std::filesystem::create_directory(dir.path() + "folder.xml");
    ASSERT_EQ(::mkfifo((dir.path() + "pipe.xml").c_str(), 0600), 0);
    const std::string paths[] = {
        dir.path() + "folder.xml",
        dir.path() + "pipe.xml", // opening it must not wait for a writer
        "/proc/self/mem",        // an I/O error on the first read
    };
    for (const std::string& path : paths) {
        enginetest::LogCapture log;
        UserDefault store(path);
        EXPECT_EQ(store.getIntegerForKey("MyMultiLanguageID", 5), 5) << path;
        // Fatal, because the next line reads the first log line and needs it to exist.
        ASSERT_EQ(log.lines.size(), 1U) << path;
        EXPECT_EQ(log.count("UserDefault"), 1U) << log.lines[0];
    }
}
