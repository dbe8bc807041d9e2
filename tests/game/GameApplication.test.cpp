/*
 * Checks the lookups behind the game's launch and then the launch itself. Device class, design
 * scale and language id are tested by direct calls over tables of inputs and expected results. The
 * Launch tests go through GameDriver, whose constructor resets the globals and the engine's shared
 * objects, so a prepared store has to be written after the driver exists and before launch().
 * Their results are read from globals, engine singletons, the store file and the driver's trace.
 */
#include "Classes/DesignScale.h"
#include "Classes/DeviceClassifier.h"
#include "Classes/Globals.h"
#include "Classes/LanguageTable.h"
#include "Classes/PersistentKeys.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/UserDefault.h"
#include "engine/scene/Director.h"
#include "tests/game/GameDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// The two flags are not exclusive: each phone size sets iphone5, and the larger ones set iphone6
// as well. 320x568 gives true/false, while 750x1334 gives true/true.
struct DeviceCase {
    engine::Size reported;
    bool iphone5;
    bool iphone6;
    engine::Size design;
};

TEST(DeviceClassifier, SortsEveryListedSizeAndFallsBackToTheTabletLayout) {
    // Sizes must match exactly. 1136.5x640 is half a unit off a listed size and already gets the
    // tablet layout, and the square 500x500 gets the landscape one, 1024x768.
    const DeviceCase cases[] = {
        {{320, 568}, true, false, {320, 480}},       {{1242, 2208}, true, true, {320, 480}},
        {{750, 1334}, true, true, {320, 480}},       {{960, 1704}, true, true, {320, 480}},
        {{640, 1136}, true, true, {320, 480}},       {{768, 1024}, false, false, {768, 1024}},
        {{568, 320}, true, false, {480, 320}},       {{2208, 1242}, true, true, {480, 320}},
        {{1334, 750}, true, true, {480, 320}},       {{1704, 960}, true, true, {480, 320}},
        {{1136, 640}, true, true, {480, 320}},       {{1024, 768}, false, false, {1024, 768}},
        {{1136.5f, 640}, false, false, {1024, 768}}, {{500, 500}, false, false, {1024, 768}},
    };
    for (const DeviceCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.reported.width) + "x" + std::to_string(c.reported.height));
        const DeviceProfile profile = DeviceClassifier::classify(c.reported);
        EXPECT_EQ(profile.isIphone5, c.iphone5);
        EXPECT_EQ(profile.isIphone6, c.iphone6);
        // The 44 goes with iphone5 alone, so sizes that also count as iphone6 get the same value.
        EXPECT_EQ(profile.i5Width, c.iphone5 ? 44 : 0);
        EXPECT_EQ(profile.screenSize, c.design);
    }
}

TEST(DesignScale, FollowsTheDesignSizeAndItsOrientation) {
    // The reference size turns with the design size: 320x480 is divided by 768x1024, 480x320 by
    // 1024x768. The square 800x800 is neither, and both axes are then divided by 1024, giving
    // 0.78125 each.
    const struct {
        engine::Size size;
        float sx, sy;
    } cases[] = {{{1024, 768}, 1, 1},
                 {{320, 480}, 320.0f / 768, 480.0f / 1024},
                 {{480, 320}, 480.0f / 1024, 320.0f / 768},
                 {{800, 800}, 800.0f / 1024, 800.0f / 1024}};
    for (const auto& c : cases) {
        // The scale functions take no arguments and read this global, so it must be set before
        // each group of checks.
        My_ScreenSize = c.size;
        EXPECT_FLOAT_EQ(designScaleX(), c.sx);
        EXPECT_FLOAT_EQ(designScaleY(), c.sy);
        EXPECT_FLOAT_EQ(designScaleMean(), (c.sx + c.sy) / 2);
    }
    // Without this the last case, 800x800, would stay in the global for whichever test runs next
    // in the process.
    resetGlobalsToInitialValues();
}

TEST(LanguageTable, NumbersCodesExactlyAndMapsToTheHostIndex) {
    // The match is on the whole code and is case-sensitive. "FR", "fr-FR" and "fr_FR" all miss
    // "fr" (19) and end at 13, the id of "en", just like an empty or unknown code.
    const std::pair<const char*, int> ids[] = {{"ad", 0},     {"ar", 2},  {"de", 10}, {"en", 13}, {"es", 15},
                                               {"fr", 19},    {"hi", 21}, {"it", 25}, {"ja", 26}, {"ko", 29},
                                               {"nl", 34},    {"ru", 41}, {"zh", 54}, {"FR", 13}, {"fr-FR", 13},
                                               {"fr_FR", 13}, {"", 13},   {"xx", 13}, {"e", 13}};
    for (const auto& [code, id] : ids) {
        EXPECT_EQ(LanguageTable::idForCode(code), id) << code;
    }
    // Index 10 has two meanings: it belongs to English (13) and is also the fallback. Italian has
    // its own id, 25, but no index of its own, so it lands on 10 like -1 and 99.
    const std::pair<int, int> hostIndex[] = {{54, 0}, {19, 1}, {10, 2}, {15, 3},  {41, 4},  {29, 5},  {26, 6},
                                             {34, 7}, {2, 8},  {21, 9}, {13, 10}, {25, 10}, {-1, 10}, {99, 10}};
    for (const auto& [id, index] : hostIndex) {
        EXPECT_EQ(LanguageTable::hostIndexFor(id), index) << id;
        // Because 10 is shared, the index alone can't tell English from the fallback. Id 13 counts
        // as supported, id 25 with the same index does not.
        EXPECT_EQ(LanguageTable::isSupported(id), index != 10 || id == 13) << id;
    }
}

TEST(Launch, SetsTheDesignSizeMusicAndTabletClass) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    EXPECT_EQ(My_ScreenSize, (engine::Size{1024, 768}));
    EXPECT_EQ(GlobalSizeX, 1024);
    EXPECT_EQ(GlobalSizeY, 768);
    EXPECT_FALSE(isIphone5);
    EXPECT_FALSE(isIphone6);
    EXPECT_EQ(I5_Width, 0);
    EXPECT_EQ(engine::Director::getInstance().getWinSize(), (engine::Size{1024, 768}));
    EXPECT_TRUE(engine::AudioEngine::getInstance().isBackgroundMusicPlaying());
    EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance().getBackgroundMusicVolume(), 1.0f);
    // count() compares the whole line, so the call name and its argument must both match, and
    // exactly one such call may occur.
    EXPECT_EQ(game.count(TraceKind::Sound, "playBackgroundMusic MUSIC.mp3"), 1u);
    EXPECT_EQ(game.runningSceneName(), "SplashScreen");
}

// storedId matters only when storedChoice is true. hostCalls is the expected number of
// "call_multilang 10" lines, not of all host calls.
struct LanguageCase {
    const char* device;
    bool storedChoice;
    int storedId;
    int languageId;
    std::size_t hostCalls;
};

TEST(Launch, ResolvesTheLanguageAndAlwaysTellsTheHostEnglish) {
    // "it" has an id but isn't supported, so it ends at 13. A stored choice beats the device
    // language and is taken as it stands: 77 is kept although no table entry here has it. The host
    // is told 10 even for "fr", whose own index is 1.
    const LanguageCase cases[] = {
        {"it", false, 0, 13, 1},    {"fr", false, 0, 19, 1}, {"zh", false, 0, 54, 1}, {"FR", false, 0, 13, 1},
        {"de-AT", false, 0, 13, 1}, {"fr", true, 41, 41, 2}, {"xx", true, 77, 77, 2},
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.device);
        DriverOptions options;
        options.language = c.device;
        GameDriver game(options);
        if (c.storedChoice) {
            // This separate store object writes the file that the launch will read. It needs the
            // driver's path, and flush() must succeed before launch() for the values to be on
            // disk.
            engine::UserDefault store(game.storePath());
            store.setBoolForKey(persistent_keys::kIsLocalAppLanguage, true);
            store.setIntegerForKey(persistent_keys::kMyMultiLanguageID, c.storedId);
            ASSERT_TRUE(store.flush());
        }
        ASSERT_TRUE(game.launch());
        EXPECT_EQ(LanguageID, c.languageId);
        EXPECT_EQ(game.count(TraceKind::Host, "call_multilang 10"), c.hostCalls);
        // Checking the total as well shows that no other host call slipped in. For the stored id
        // 41 that is 2 + 2 = 4 lines.
        EXPECT_EQ(game.lines(TraceKind::Host).size(), c.hostCalls + 2); // and the splash's two calls
    }
}

TEST(Launch, RewritesTheLaunchKeysOverEarlierOrBrokenStores) {
    for (const bool garbage : {false, true}) {
        SCOPED_TRACE(garbage ? "garbage store" : "earlier values");
        GameDriver game;
        if (garbage) {
            // The temporary stream closes at the end of this statement, so the bytes are on disk
            // before launch(). The text stops inside an element and can't be parsed as a whole
            // document.
            std::ofstream(game.storePath(), std::ios::binary) << "\x01\x02<plist><dict><key>Scale_Ratio";
        } else {
            // Both values are the opposite of what the launch should write, 0.5 against 1.0 and
            // false against true, so leftovers would fail the checks below.
            engine::UserDefault store(game.storePath());
            store.setFloatForKey(persistent_keys::kScaleRatio, 0.5f);
            store.setBoolForKey(persistent_keys::kAdGravityBottom, false);
            ASSERT_TRUE(store.flush());
        }
        ASSERT_TRUE(game.launch());
        EXPECT_EQ(LanguageID, 13);
        // A fresh object reads the file itself, not the running game's copy in memory. The
        // defaults passed, 0 and false, differ from the expected values, so a missing key fails
        // too.
        const engine::UserDefault reread(game.storePath());
        EXPECT_FLOAT_EQ(reread.getFloatForKey(persistent_keys::kScaleRatio, 0), 1.0f);
        EXPECT_TRUE(reread.getBoolForKey(persistent_keys::kAdGravityBottom, false));
    }
}

TEST(Launch, AStoreThatCannotBeReadIsLoggedOnceAndTheGameRunsOn) {
    GameDriver game;
    std::filesystem::create_directory(game.storePath()); // a folder where the store file should be
    ASSERT_TRUE(game.launch());
    game.advance(1.0);
    EXPECT_EQ(game.runningSceneName(), "Main_Screen");
    std::size_t unreadable = 0;
    for (const std::string& line : game.lines(TraceKind::Log)) {
        // Only a line that starts with this text counts, since find() must return 0.
        unreadable += line.find("UserDefault: '" + game.storePath() + "' is unreadable") == 0 ? 1 : 0;
    }
    EXPECT_EQ(unreadable, 1u);
    // The file can't hold the keys here, so the check asks the game's own instance.
    EXPECT_FLOAT_EQ(engine::UserDefault::getInstance().getFloatForKey(persistent_keys::kScaleRatio, 0), 1.0f)
        << "the launch keys live on in memory";
}

TEST(Launch, BackgroundPausesLoopAndMusicAndForegroundResumesBothWhateverTheSwitch) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    game.advance(0.2);
    game.pause();
    EXPECT_TRUE(engine::Director::getInstance().isPaused());
    EXPECT_FALSE(engine::AudioEngine::getInstance().isBackgroundMusicPlaying());
    const double pausedAt = game.time();
    // A fixed number of frames is stepped because advance() would loop until the runner's clock
    // reached its target.
    game.frames(60);
    EXPECT_EQ(game.time(), pausedAt);
    EXPECT_EQ(game.runningSceneName(), "SplashScreen");

    // Turned off before resuming to show that the music comes back regardless of this flag.
    isBackground_SoundOn = false;
    game.resume();
    EXPECT_FALSE(engine::Director::getInstance().isPaused());
    EXPECT_TRUE(engine::AudioEngine::getInstance().isBackgroundMusicPlaying());
    // With the 0.2 seconds before the pause this makes 0.6 seconds of running time, enough to
    // leave the splash.
    game.advance(0.4);
    EXPECT_EQ(game.runningSceneName(), "Main_Screen");
}

} // namespace
