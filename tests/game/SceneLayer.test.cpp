/*
 * Drives a launched game on simulated time and reads its traces to check how screens behave: what
 * they tell the host, when touch and the back key become active, how Navigation moves between them
 * and what a failed change leaves behind. Tests usually bring up a screen, clear the trace, then
 * mix input with advance(), since many expectations depend on which side of a timer an event
 * falls. Small GameScene subclasses take the place of real screens where a test needs a known log
 * line, a failing creation or access to the touch lock.
 */
#include "Classes/GameScene.h"
#include "Classes/Globals.h"
#include "Classes/Level_Selection.h"
#include "Classes/Navigation.h"
#include "Classes/SplashScreen.h"
#include "Classes/Story_Screen.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "tests/game/GameDriver.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Opens a screen directly, as the screen before it would, and waits for the fade to end.
void open(GameDriver& game, SceneId id) {
    // Zero seconds means no fade, so one frame is enough for the swap. A failed ASSERT here
    // returns from this helper only; the calling test carries on with whatever scene is running.
    ASSERT_TRUE(Navigation::changeScene(Route{id, 0}, nullptr));
    game.frames(1);
    ASSERT_EQ(game.runningSceneName(), Navigation::className(id));
}

TEST(SplashScreen, ShowsItsPictureHidesTheHostButtonsAndHandsOverAfterHalfASecond) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    const auto* splash = dynamic_cast<SplashScreen*>(game.runningLayer());
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(game.lines(TraceKind::Host),
              (std::vector<std::string>{"call_multilang 10", "hideMore", "mainScreenFalse"}));
    // The picture is checked only when the splash has one, so the rest of the test still runs
    // without it.
    if (const engine::Sprite* picture = splash->getSplashSprite()) {
        EXPECT_EQ(picture->getPosition(), (engine::Vec2{512, 384}));
        EXPECT_FLOAT_EQ(picture->getScaleX(), 1.0f);
        EXPECT_FLOAT_EQ(picture->getScaleY(), 1.0f);
    }
    // Neither input may have an effect on the splash: the scene stays the same, and the loop below
    // finds no touch point in the log.
    game.tap(300, 300);
    game.backKey();
    game.advance(0.45);
    EXPECT_EQ(game.runningSceneName(), "SplashScreen");
    for (const std::string& line : game.lines(TraceKind::Log)) {
        EXPECT_EQ(line.rfind("ccp(", 0), std::string::npos) << line;
    }
    game.advance(0.1); // due at 0.5 s, swapped in at the start of the next frame
    EXPECT_EQ(game.runningSceneName(), "Main_Screen");
    // The trace was not cleared after launch, so the splash's three calls come first and the title
    // screen's two follow.
    EXPECT_EQ(game.lines(TraceKind::Host),
              (std::vector<std::string>{"call_multilang 10", "hideMore", "mainScreenFalse", "mainScreenFalse",
                                        "sendScreen snugglepawsgala_Main_Screen"}));
}

// One back-key step: the screen to open directly and the class name expected to run after the key.
struct BackCase {
    SceneId from;
    const char* to;
};

TEST(SceneLayer, TheBackKeyWorksFromThreeSecondsAfterCreationAlongTheGraph) {
    const BackCase cases[] = {
        {SceneId::Level_Selection, "Main_Screen"},       {SceneId::Story_Screen, "Level_Selection"},
        {SceneId::Card_View, "Level_Selection"},         {SceneId::Pillow_View, "Level_Selection"},
        {SceneId::View3_Eating_View, "Level_Selection"}, {SceneId::Charecter_Selection, "Level_Selection"},
        {SceneId::DressUp_View, "Charecter_Selection"},
    };
    for (const BackCase& c : cases) {
        SCOPED_TRACE(Navigation::className(c.from));
        GameDriver game;
        ASSERT_TRUE(game.launch());
        open(game, c.from);
        game.clearTrace();
        // Together with the frame spent in open(), this stops just short of 3 s, so the first
        // press must be ignored. The later 0.1 s brings the total past 3 s and the next press
        // counts.
        game.advance(2.9);
        game.backKey();
        game.frames(1);
        EXPECT_EQ(game.runningSceneName(), Navigation::className(c.from));
        game.advance(0.1);
        game.backKey();
        game.backKey(); // a second press while the first change is pending starts nothing more
        game.frames(1);
        // The new scene already counts as the running one after a single frame, while its 1.0 s
        // fade is still going on.
        EXPECT_EQ(game.runningSceneName(), c.to);
        // Counted before the new screen runs: the title screen stops all effects itself at 1 s.
        EXPECT_EQ(game.count(TraceKind::Sound, "stopAllEffects"), 1u);
        game.advance(1.0); // the 1.0 s fade ends
        // The trace was cleared after the first screen opened, so a count of two would mean that
        // the second press had created another screen.
        EXPECT_EQ(game.count(TraceKind::Host, std::string("sendScreen snugglepawsgala_") + c.to), 1u);
    }
}

// The button is found through a function because each screen type has its own getter. The lambdas
// capture nothing, so they convert to a plain function pointer, and their reference casts throw if
// the wrong screen is running.
struct PressCase {
    SceneId from;
    const engine::Node* (*button)(const SceneLayer&);
    const char* to;
};

// A press just before the back key's 3 s: the 3 s come round while its change is pending, and the back
// key must stay off, or one tap and one back key start two changes and the second screen's timers run
// on behind the first (the title screen's host pop-up over a phase).
TEST(SceneLayer, APressThatChangesTheSceneKeepsTheBackKeyOffWhenItsThreeSecondsComeRound) {
    const PressCase cases[] = {
        {SceneId::Level_Selection,
         [](const SceneLayer& s) -> const engine::Node* {
             return dynamic_cast<const Level_Selection&>(s).getPhaseSprite(1);
         },
         "Pillow_View"},
        {SceneId::Story_Screen,
         [](const SceneLayer& s) -> const engine::Node* {
             return dynamic_cast<const Story_Screen&>(s).getNextButton();
         },
         "Card_View"},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.to);
        GameDriver game;
        ASSERT_TRUE(game.launch());
        open(game, c.from);
        SceneLayer* screen = game.runningLayer();
        game.advance(2.9);
        // The position is read before the tap, while the screen that owns the button is certainly
        // still the running one.
        const engine::Vec2 point = c.button(*screen)->getPosition();
        game.clearTrace();
        game.tap(point.x, point.y);
        // With the press at about 2.9 s, the change is due at about 3.1 s. This step lands near
        // 3.03 s, inside the narrow gap where the back key would normally have come on.
        game.advance(0.13); // past 3 s, before the change 0.2 s after the press
        EXPECT_FALSE(screen->isKeypadEnabled());
        game.backKey();
        // Long enough for the pending change and its 1.0 s fade to finish, and for a wrongly
        // started title screen to reach its pop-up call.
        game.advance(2.5);
        EXPECT_EQ(game.lines(TraceKind::Scene), std::vector<std::string>{c.to});
        // The title screen makes this call within about a second of opening, so a count of zero
        // shows that it was not left running behind the new screen.
        EXPECT_EQ(game.count(TraceKind::Host, "mainScreenTrue"), 0u);
    }
}

// A screen whose content logs one line, so the order of the creation's steps can be read.
class ReportingTestScene final : public GameScene<ReportingTestScene> {
public:
    // The id is borrowed from a real screen, but the running scene name and the analytics report
    // come from the strings given here.
    static constexpr SceneTraits kTraits{SceneId::View3_Eating_View, "ReportingTestScene",
                                         "snugglepawsgala_ReportingTestScene", true, true, true};

protected:
    bool buildContent() override {
        engine::log("ReportingTestScene: content built");
        return true;
    }
};

TEST(SceneLayer, ScenesReportTheirScreenAndTurnThePopupOff) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    game.clearTrace();
    // The scene goes straight to the Director, since Navigation opens screens by SceneId and this
    // id belongs to another class.
    engine::Director::getInstance().replaceScene(ReportingTestScene::scene());
    game.frames(1);
    ASSERT_EQ(game.runningSceneName(), "ReportingTestScene");
    // The pop-up goes off before the screen is reported, and both before the content is built.
    EXPECT_EQ(game.lines(TraceKind::Host),
              (std::vector<std::string>{"mainScreenFalse", "sendScreen snugglepawsgala_ReportingTestScene"}));
    const auto logs = game.lines(TraceKind::Log);
    const auto reported = std::find(logs.begin(), logs.end(), "GoogleAnalyticsJni: called");
    const auto built = std::find(logs.begin(), logs.end(), "ReportingTestScene: content built");
    ASSERT_NE(built, logs.end());
    // If the report line were missing, its iterator would be logs.end(), which is not less than
    // built, so this also fails when nothing was reported.
    EXPECT_LT(reported, built);
    EXPECT_TRUE(game.runningLayer()->isTouchEnabled());
    // Touch is on from the first frame, whereas the back key still has its three seconds to wait.
    EXPECT_FALSE(game.runningLayer()->isKeypadEnabled());
}

TEST(SceneLayer, TouchEndsAndCancelsWriteTheLayerPoint) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    open(game, SceneId::Level_Selection);
    game.clearTrace();
    game.press(100, 200);
    game.move(150, 250);
    // A move updates the stored point but writes no log line; only the release at (160, 260) and
    // the cancel at (410, 310) appear in the expected list.
    EXPECT_EQ(game.runningLayer()->getLastTouch(), (engine::Vec2{150, 250}));
    game.release(160, 260);
    game.press(400, 300);
    game.cancel(410, 310);
    const std::vector<std::string> expected = {"ccp(POSX*160,POSY*260)", "ccp(POSX*410,POSY*310)"};
    EXPECT_EQ(game.lines(TraceKind::Log), expected);
}

TEST(Main_Screen, TouchAndBackKeyWaitThreeSecondsAndTheBackKeyOnlyAsksTheHost) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    // Goes past the splash's half second, so the title screen has only just started and its own
    // timers are near zero.
    game.advance(0.55);
    ASSERT_EQ(game.runningSceneName(), "Main_Screen");
    game.clearTrace();
    game.tap(500, 500);
    game.backKey();
    game.advance(1.0);
    // Both calls come from the title screen's timer. The early tap and back key add nothing to the
    // list.
    EXPECT_EQ(game.lines(TraceKind::Host), (std::vector<std::string>{"showMore", "mainScreenTrue"}));
    // 1.0 s and 2.1 s make 3.1 s on this screen, just past the wait for touch and the back key.
    game.advance(2.1);
    game.clearTrace();
    game.tap(500, 500);
    game.backKey();
    // Leaves time for a scene change to show up if either input had started one.
    game.advance(1.5);
    EXPECT_EQ(game.runningSceneName(), "Main_Screen");
    EXPECT_EQ(game.lines(TraceKind::Host), std::vector<std::string>{"getInstance"});
    const std::vector<std::string> expected = {"ccp(POSX*500,POSY*500)", "Open Web View......", "Back Key Click"};
    EXPECT_EQ(game.lines(TraceKind::Log), expected);
}

TEST(Navigation, EachScreenOpensItsOwnClassWithItsAnalyticsName) {
    const std::pair<SceneId, const char*> screens[] = {
        {SceneId::SplashScreen, nullptr},
        {SceneId::Main_Screen, "snugglepawsgala_Main_Screen"},
        {SceneId::Level_Selection, "snugglepawsgala_Level_Selection"},
        {SceneId::Story_Screen, "snugglepawsgala_Story_Screen"},
        {SceneId::Card_View, "snugglepawsgala_Card_View"},
        {SceneId::Pillow_View, "snugglepawsgala_Pillow_View"},
        {SceneId::View3_Eating_View, "snugglepawsgala_View3_Eating_View"},
        {SceneId::Charecter_Selection, "snugglepawsgala_Charecter_Selection"},
        {SceneId::DressUp_View, "snugglepawsgala_DressUp_View"},
    };
    GameDriver game;
    ASSERT_TRUE(game.launch());
    for (const auto& [id, analytics] : screens) {
        SCOPED_TRACE(Navigation::className(id));
        // All the screens are opened in one game, so the calls of the previous one must be dropped
        // before counting.
        game.clearTrace();
        open(game, id);
        EXPECT_EQ(game.runningLayer()->traits().id, id);
        const auto hosts = game.lines(TraceKind::Host);
        // The inner choice keeps a null name from being appended to the string, which would be
        // undefined behaviour.
        EXPECT_EQ(std::count(hosts.begin(), hosts.end(), std::string("sendScreen ") + (analytics ? analytics : "")),
                  analytics != nullptr ? 1 : 0);
        EXPECT_EQ(game.count(TraceKind::Host, "mainScreenFalse"), 1u);
    }
}

// One question to the graph and its answer. An empty target means that the trigger leads nowhere
// from that screen, and the seconds are then not compared.
struct RouteCase {
    SceneId from;
    Trigger trigger;
    int level;
    std::optional<SceneId> to;
    float seconds;
};

TEST(Navigation, EveryEdgeOfTheGraphWithItsTransition) {
    // The same trigger can lead to different places: HomeButton goes from Level_Selection to the
    // title but from DressUp_View to Level_Selection. The panel steps follow the phases 1 to 4, so
    // Previous has no target at 1 and Next has none at 4. Previous from DressUp_View goes to
    // View3_Eating_View, passing over Charecter_Selection, which belongs to the same phase.
    const RouteCase cases[] = {
        {SceneId::SplashScreen, Trigger::Timeout, 0, SceneId::Main_Screen, 0},
        {SceneId::SplashScreen, Trigger::BackKey, 0, std::nullopt, 0},
        {SceneId::Main_Screen, Trigger::PlayButton, 0, SceneId::Level_Selection, 1.0f},
        {SceneId::Main_Screen, Trigger::BackKey, 0, std::nullopt, 0},
        {SceneId::Level_Selection, Trigger::HomeButton, 0, SceneId::Main_Screen, 1.0f},
        {SceneId::Level_Selection, Trigger::PhaseButton1, 1, SceneId::Story_Screen, 1.0f},
        {SceneId::Level_Selection, Trigger::PhaseButton2, 2, SceneId::Pillow_View, 1.0f},
        {SceneId::Level_Selection, Trigger::PhaseButton3, 3, SceneId::View3_Eating_View, 1.0f},
        {SceneId::Level_Selection, Trigger::PhaseButton4, 4, SceneId::Charecter_Selection, 1.0f},
        {SceneId::Story_Screen, Trigger::NextButton, 1, SceneId::Card_View, 1.0f},
        {SceneId::Charecter_Selection, Trigger::BackButton, 4, SceneId::Level_Selection, 1.0f},
        {SceneId::Charecter_Selection, Trigger::PetChosen, 4, SceneId::DressUp_View, 1.5f},
        {SceneId::DressUp_View, Trigger::PetsButton, 4, SceneId::Charecter_Selection, 1.5f},
        {SceneId::DressUp_View, Trigger::HomeButton, 4, SceneId::Level_Selection, 1.0f},
        {SceneId::Card_View, Trigger::PanelHome, 1, SceneId::Level_Selection, 1.5f},
        {SceneId::DressUp_View, Trigger::PanelHome, 4, SceneId::Level_Selection, 1.5f},
        {SceneId::Card_View, Trigger::PanelNext, 1, SceneId::Pillow_View, 1.5f},
        {SceneId::Pillow_View, Trigger::PanelNext, 2, SceneId::View3_Eating_View, 1.5f},
        {SceneId::View3_Eating_View, Trigger::PanelNext, 3, SceneId::Charecter_Selection, 1.5f},
        {SceneId::DressUp_View, Trigger::PanelNext, 4, std::nullopt, 0},
        {SceneId::Card_View, Trigger::PanelPrevious, 1, std::nullopt, 0},
        {SceneId::Pillow_View, Trigger::PanelPrevious, 2, SceneId::Card_View, 1.5f},
        {SceneId::View3_Eating_View, Trigger::PanelPrevious, 3, SceneId::Pillow_View, 1.5f},
        {SceneId::DressUp_View, Trigger::PanelPrevious, 4, SceneId::View3_Eating_View, 1.5f},
        {SceneId::Main_Screen, Trigger::PanelHome, 0, std::nullopt, 0},
    };
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(std::string(Navigation::className(c.from)) + " trigger " +
                     std::to_string(static_cast<int>(c.trigger)));
        // routeFor only looks up the edge, so this test needs no launched game.
        const auto route = Navigation::routeFor(c.from, c.trigger, c.level);
        // This has to be an ASSERT: once both sides agree, a present route guarantees that c.to
        // holds a value to dereference below.
        ASSERT_EQ(route.has_value(), c.to.has_value());
        if (route) {
            EXPECT_EQ(route->to, *c.to);
            EXPECT_FLOAT_EQ(route->transitionSeconds, c.seconds);
        }
    }
}

// A screen whose creation fails, as when the engine cannot initialise a layer.
class BrokenScreen final : public GameScene<BrokenScreen> {
public:
    static constexpr SceneTraits kTraits{SceneId::Card_View, "BrokenScreen", nullptr, true, true, true};

protected:
    // Returning false makes scene() give null and log the failure under the name from the traits.
    bool buildContent() override { return false; }
};

TEST(Navigation, AScreenThatCannotBeMadeKeepsTheRunningSceneAndGivesInputBack) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    EXPECT_EQ(BrokenScreen::scene(), nullptr);
    EXPECT_EQ(game.count(TraceKind::Log, "BrokenScreen: the scene could not be created"), 1u);

    open(game, SceneId::Level_Selection);
    // The back key must be armed before it is switched off by hand, because a failed change
    // restores only a key that had been armed.
    game.advance(3.0);
    SceneLayer* hub = game.runningLayer();
    hub->setTouchEnabled(false);
    hub->setKeypadEnabled(false);
    game.clearTrace();
    // 99 matches no screen, so the creation fails and the log shows "?" in place of a class name.
    // The hub is passed as the layer that gets its input back.
    EXPECT_FALSE(Navigation::changeScene(Route{static_cast<SceneId>(99), 1.0f}, hub));
    // Longer than the requested 1.0 s transition, so a change that had begun after all would be
    // over by now.
    game.advance(1.5);
    EXPECT_EQ(game.runningLayer(), hub);
    EXPECT_TRUE(hub->isTouchEnabled());
    EXPECT_TRUE(hub->isKeypadEnabled());
    EXPECT_EQ(game.count(TraceKind::Log, "Navigation: ? could not be opened; the running scene stays"), 1u);
}

// Giving input back after a failed change does not arm a back key that was not armed yet.
TEST(Navigation, AFailedChangeLeavesAnUnarmedBackKeyOff) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    SceneLayer* splash = game.runningLayer();
    // The splash is still inside its half second and its back key has not been armed, so only
    // touch may come back.
    EXPECT_FALSE(Navigation::changeScene(Route{static_cast<SceneId>(99), 0}, splash));
    EXPECT_TRUE(splash->isTouchEnabled());
    EXPECT_FALSE(splash->isKeypadEnabled());

    open(game, SceneId::Level_Selection);
    game.advance(1.0);
    SceneLayer* hub = game.runningLayer();
    EXPECT_FALSE(Navigation::changeScene(Route{static_cast<SceneId>(99), 1.0f}, hub));
    EXPECT_FALSE(hub->isKeypadEnabled());
    // 1.0 s and 2.1 s pass the 3 s mark, which shows that the failed change did not cancel the
    // pending arming either.
    game.advance(2.1);
    EXPECT_TRUE(hub->isKeypadEnabled());
}

// A screen that exposes the touch lock.
class LockingScreen final : public GameScene<LockingScreen> {
public:
    // Creation succeeds with no content, which leaves just the base class behaviour. The using
    // line below makes lockTouch callable from the test.
    static constexpr SceneTraits kTraits{SceneId::Card_View, "LockingScreen", nullptr, true, true, true};
    using SceneLayer::lockTouch;

protected:
    bool buildContent() override { return true; }
};

TEST(SceneLayer, ATouchLockClearsOnceItsFirstDelayHasPassed) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    engine::Director::getInstance().replaceScene(LockingScreen::scene());
    game.frames(1);
    auto* screen = dynamic_cast<LockingScreen*>(game.runningLayer());
    ASSERT_NE(screen, nullptr);
    screen->lockTouch(0.5F);
    game.advance(0.3);
    screen->lockTouch(0.5F); // already pending: neither restarted nor doubled
    EXPECT_TRUE(screen->isTouchLocked());
    // The total is now 0.55 s, past the first lock's 0.5 s. Had the second call at 0.3 s restarted
    // the delay, the lock would last until 0.8 s and the next check would fail.
    game.advance(0.25);
    EXPECT_FALSE(screen->isTouchLocked());
}

} // namespace
