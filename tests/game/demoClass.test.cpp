/*
 * Exercises the bridge from the game to its Java host in both directions, using a GameDriver whose
 * trace records host calls and log lines. Outgoing calls are compared with that trace, including
 * when a host method is absent. Incoming percentages pass through HostPercent and then change
 * ScalePixels, the running scene's scale and the stored ratio, which outlives the scene in
 * UserDefault. The fitting tests depend on timing: the scale animation takes 0.5 s, and the store
 * is written on the next frame unless the loop is paused.
 */
#include "Classes/demoClass.h"
#include "Classes/Globals.h"
#include "Classes/GoogleAnalytics.h"
#include "Classes/HostClasses.h"
#include "Classes/HostPercent.h"
#include "Classes/PersistentKeys.h"
#include "Classes/SceneLayer.h"
#include "engine/base/UserDefault.h"
#include "engine/scene/Director.h"
#include "platform/java/DesktopJavaHost.h"
#include "tests/game/GameDriver.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

TEST(HostBridge, CallsTheHostMethodsByName) {
    GameDriver game;
    demoClass::My_LanguageCodeIs(19);
    demoClass::My_LanguageCodeIs(13);
    demoClass::My_LanguageCodeIs(25);
    demoClass::Open_Share_Sheet();
    demoClass::Open_Share_Sheet();
    demoClass::QELPromotion_ShowMoreButton();
    demoClass::QELPromotion_HideMoreButton();
    demoClass::QELPromotion_ShowHomeScreenPopup(true);
    demoClass::QELPromotion_ShowHomeScreenPopup(false);
    demoClass::CallHostGetInstance();
    GoogleAnalytics::sendScreen("snugglepawsgala_Card_View");
    // Codes 19, 13 and 25 arrive as 1, 10 and 10, so different codes may share one host value.
    // Repeated calls are not merged, and the order is that of the calls above.
    const std::vector<std::string> expected = {"call_multilang 1",
                                               "call_multilang 10",
                                               "call_multilang 10",
                                               "SaveImageAndroidJNI Image_Save.png",
                                               "SaveImageAndroidJNI Image_Save.png",
                                               "showMore",
                                               "hideMore",
                                               "mainScreenTrue",
                                               "mainScreenFalse",
                                               "getInstance",
                                               "sendScreen snugglepawsgala_Card_View"};
    EXPECT_EQ(game.lines(TraceKind::Host), expected);
    EXPECT_EQ(game.count(TraceKind::Log, "GoogleAnalyticsJni: called"), 1u);
}

TEST(HostBridge, TheInterstitialGoesThroughTheApplication) {
    GameDriver game;
    demoClass::ShowFullScreenAd(); // no application yet: nothing to ask
    EXPECT_TRUE(game.lines(TraceKind::Host).empty());
    ASSERT_TRUE(game.launch());
    // Drops whatever the launch itself traced, so that the comparison below sees the ad request
    // alone.
    game.clearTrace();
    demoClass::ShowFullScreenAd();
    EXPECT_EQ(game.lines(TraceKind::Host), std::vector<std::string>{"showInterstitialAd"});
}

TEST(HostBridge, AMissingHostMethodIsANoOpAndOnlyAnalyticsLogsIt) {
    GameDriver game;
    game.host().unregisterMethod(host_classes::kMainActivity, "showMore", host_classes::kReturnsActivity);
    game.host().unregisterMethod(host_classes::kAnalytics, "sendScreen", host_classes::kTakesString);
    demoClass::QELPromotion_ShowMoreButton();
    GoogleAnalytics::sendScreen("snugglepawsgala_Main_Screen");
    EXPECT_TRUE(game.lines(TraceKind::Host).empty());
    // Both lines come from sendScreen, which logs on entry and again when the lookup fails; the
    // absent showMore leaves no trace.
    const std::vector<std::string> expected = {"GoogleAnalyticsJni: called",
                                               "GoogleAnalyticsJni: Failed to find static method of sendScreen"};
    EXPECT_EQ(game.lines(TraceKind::Log), expected);
}

TEST(HostPercent, ReadsLikeTheDecimalConversionButRefusesWhatCannotBeAPercentage) {
    // One long text overflows an int and must be refused, while the other has a valid 90 before
    // its junk and must be accepted whatever its length.
    const std::string longDigits(5000, '9');
    const std::string longJunk = " 90" + std::string(5000, 'x');
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"90", 90},
        {" 90px", 90},
        {"\t\n 98", 98},
        {"+7", 7},
        {"0", 0},
        {"100", 100},
        {" 90xyz", 90},
        {"0090", 90},
        {longJunk.c_str(), 90},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"-5", std::nullopt},
        {"101", std::nullopt},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {longDigits.c_str(), std::nullopt},
        {" - 5", std::nullopt},
        {nullptr, std::nullopt},
    };
    for (const auto& c : cases) {
        // Null is labelled by hand, and printable shortens the 5000-character cases in a failure
        // message.
        SCOPED_TRACE(c.text != nullptr ? HostPercent::printable(c.text) : "null");
        EXPECT_EQ(HostPercent::parse(c.text), c.value);
    }
}

TEST(HostPercent, ShowsRefusedTextShortAndPrintable) {
    EXPECT_EQ(HostPercent::printable("abc"), "abc");
    // The control byte, the quote and the non-ASCII byte each become one question mark.
    EXPECT_EQ(HostPercent::printable("a\x01\"b\xff"), "a??b?");
    EXPECT_EQ(HostPercent::printable(std::string(40, '7').c_str()), std::string(32, '7') + "...");
}

// One host text and the result expected from it. The scale is the percentage plus 2, over 100, so
// 90 gives 0.92. A bottom gravity puts the anchor's y at 1, a top one at 0.
struct FittingCase {
    const char* host;
    bool gravityBottom;
    float scale;
    engine::Vec2 anchor;
};

TEST(ScreenFitting, ShrinksTheRunningSceneTowardTheEdgeAwayFromTheBanner) {
    const FittingCase cases[] = {
        {"90", true, 0.92f, {0.5f, 1.0f}},
        {"90", false, 0.92f, {0.5f, 0.0f}},
        {" 50px", true, 0.52f, {0.5f, 1.0f}},
        {"0", true, 0.02f, {0.5f, 1.0f}},
    };
    for (const FittingCase& c : cases) {
        SCOPED_TRACE(std::string(c.host) + (c.gravityBottom ? " bottom" : " top"));
        GameDriver game;
        ASSERT_TRUE(game.launch());
        game.advance(0.6); // on the main screen
        // The flag must be stored before the host's value arrives, because the anchor is already
        // checked right after that call.
        engine::UserDefault::getInstance().setBoolForKey(persistent_keys::kAdGravityBottom, c.gravityBottom);
        game.clearTrace();
        game.scaleMyView(c.host);
        engine::Scene* scene = engine::Director::getInstance().getRunningScene();
        EXPECT_EQ(scene->getAnchorPoint(), c.anchor);
        EXPECT_FLOAT_EQ(scene->getScaleY(), 1.0f); // the scale-to runs over 0.5 s
        game.advance(0.25);
        EXPECT_GT(scene->getScaleY(), c.scale);
        EXPECT_LT(scene->getScaleY(), 1.0f);
        game.advance(0.25);
        EXPECT_FLOAT_EQ(scene->getScaleY(), c.scale);
        EXPECT_FLOAT_EQ(scene->getScaleX(), 1.0f);
        // The fixed edge stays put.
        const engine::Vec2 edge{512, c.anchor.y * 768};
        // Maps the anchored edge through the scaled scene: with the anchor's y at 1, the point at
        // 768 must still land on 768 while the opposite edge moves.
        EXPECT_NEAR(scene->convertToWorldSpace(edge).y, edge.y, 1e-3);
        EXPECT_FLOAT_EQ(engine::UserDefault::getInstance().getFloatForKey(persistent_keys::kScaleRatio, 0), c.scale);
        // ScalePixels is the percentage plus 1, not plus 2 as in the scale: " 50px" gives 51 here
        // and 0.52 above.
        EXPECT_FLOAT_EQ(ScalePixels, static_cast<float>(std::atoi(c.host) + 1));
        char scaleLine[64];
        std::snprintf(scaleLine, sizeof scaleLine, "Scale : %f", static_cast<double>(c.scale));
        EXPECT_EQ(game.count(TraceKind::Log, scaleLine), 2u);
        EXPECT_EQ(game.count(TraceKind::Log, std::to_string(std::atoi(c.host)) + " View Scale"), 1u);
        char gravityLine[64];
        std::snprintf(gravityLine, sizeof gravityLine, "Scale :e %f", static_cast<double>(ScalePixels));
        EXPECT_EQ(game.count(TraceKind::Log, gravityLine), c.gravityBottom ? 0u : 1u);

        // The same value again does not restart the fitting.
        game.scaleMyView(c.host);
        EXPECT_EQ(scene->getNumberOfRunningActions(), 0u);
    }
}

// Counts the store files renamed into place in a directory: one for each write of the store.
class StoreWrites {
public:
    // Non-blocking, so that count() can empty the queue and return instead of waiting for another
    // event.
    explicit StoreWrites(const std::string& dir) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ >= 0) {
            // Both halves of each rename, so that no two queued events are alike (inotify merges those).
            inotify_add_watch(fd_, dir.c_str(), IN_MOVED_FROM | IN_MOVED_TO);
        }
    }
    ~StoreWrites() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    // The object owns its descriptor; a copy would close it a second time.
    StoreWrites(const StoreWrites&) = delete;
    StoreWrites& operator=(const StoreWrites&) = delete;

    [[nodiscard]] bool watching() const { return fd_ >= 0; }
    // Writes since the last call.
    int count() {
        int writes = 0;
        // Events are read in place through a cast pointer, so the buffer needs the alignment of
        // inotify_event.
        alignas(inotify_event) char buffer[64 * 1024];
        for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                const bool store = event->len > 0 && std::string(event->name) == engine::UserDefault::kFileName;
                // Only the arriving half of a rename counts, so each pair adds one write, and
                // other files in the directory add none.
                writes += store && (event->mask & IN_MOVED_TO) != 0 ? 1 : 0;
                // Records vary in length: a fixed header, then len bytes of padded name.
                at += sizeof(inotify_event) + event->len;
            }
        }
        return writes;
    }

private:
    int fd_;
};

TEST(ScreenFitting, ManyValuesBeforeOneFrameWriteTheStoreOnceWithTheLast) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    game.advance(0.6);
    // Watching starts after the launch has settled, so its writes are not counted.
    StoreWrites writes(game.writableDir());
    ASSERT_TRUE(writes.watching());
    // The last value, at i = 199, is 80, which gives 0.82.
    for (int i = 0; i < 200; ++i) {
        game.scaleMyView(i % 2 == 0 ? "90" : "80");
    }
    EXPECT_EQ(writes.count(), 0) << "nothing is written before the frame";
    EXPECT_FLOAT_EQ(engine::UserDefault::getInstance().getFloatForKey(persistent_keys::kScaleRatio, 0), 0.82f);
    game.frames(1);
    EXPECT_EQ(writes.count(), 1);
    // A second UserDefault opened on the path reads the file, so this checks the disk and not the
    // shared instance's memory.
    EXPECT_FLOAT_EQ(engine::UserDefault(game.storePath()).getFloatForKey(persistent_keys::kScaleRatio, 0), 0.82f);
    game.frames(1);
    EXPECT_EQ(writes.count(), 0) << "nothing left to write";

    // While the loop is paused no frame may come: the value is written at once.
    game.pause();
    game.scaleMyView("70");
    EXPECT_EQ(writes.count(), 1);
    EXPECT_FLOAT_EQ(engine::UserDefault(game.storePath()).getFloatForKey(persistent_keys::kScaleRatio, 0), 0.72f);
}

TEST(ScreenFitting, NinetyEightKeepsAnUnscaledSceneAndWritesNothing) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    // A marker unlike any result of 98, whose scale is (98 + 2) / 100 = 1, so that an unwanted
    // write would show.
    engine::UserDefault::getInstance().setFloatForKey(persistent_keys::kScaleRatio, 0.5f);
    game.scaleMyView("98");
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    EXPECT_EQ(scene->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(scene->getScaleY(), 1.0f);
    EXPECT_FLOAT_EQ(engine::UserDefault::getInstance().getFloatForKey(persistent_keys::kScaleRatio, 0), 0.5f);
    EXPECT_EQ(game.count(TraceKind::Log, "Scale : 1.000000"), 1u);
}

TEST(ScreenFitting, RefusedValuesChangeNeitherScalePixelsNorTheScene) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    game.advance(0.6);
    game.scaleMyView("90");
    // Lets the 0.5 s fitting finish, so that a running action found below could only come from a
    // refused value.
    game.advance(0.5);
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    const std::string longText(10000, '5');
    // The cast gives the list a single element type, which a bare nullptr among strings would
    // prevent.
    for (const char* bad : {static_cast<const char*>(nullptr), "", "abc", "-5", "2147483648", longText.c_str()}) {
        game.clearTrace();
        game.scaleMyView(bad);
        EXPECT_FLOAT_EQ(ScalePixels, 91.0f);
        EXPECT_FLOAT_EQ(scene->getScaleY(), 0.92f);
        EXPECT_EQ(scene->getNumberOfRunningActions(), 0u);
        const auto logged = game.lines(TraceKind::Log);
        ASSERT_EQ(logged.size(), 1u);
        // The bound shows that the 10000-character text is not logged whole.
        EXPECT_LT(logged.front().size(), 100u);
    }
}

TEST(ScreenFitting, WithoutARunningSceneOnlyScalePixelsChangesAndTheNextSceneStartsUnscaled) {
    GameDriver game;
    game.scaleMyView("60");
    EXPECT_FLOAT_EQ(ScalePixels, 61.0f);
    ASSERT_TRUE(game.launch());
    // This fits the splash scene; the scale belongs to that scene object, so the main screen that
    // replaces it starts at 1.
    game.scaleMyView("90");
    game.advance(0.6); // the splash hands over to the main screen
    EXPECT_EQ(game.runningSceneName(), "Main_Screen");
    EXPECT_FLOAT_EQ(engine::Director::getInstance().getRunningScene()->getScaleY(), 1.0f);
}

} // namespace
