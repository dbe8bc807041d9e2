/*
 * Drives the director frame by frame with a fixed step of 1/60 s and checks scene changes,
 * transitions, touch and back key delivery, pausing and tasks queued for the end of a frame.
 * Durations therefore turn into exact frame counts: 0.5 s is 30 frames. Layers, claimers and a
 * render backend write to journals, so the tests can compare who was called and in which order.
 * Several tests also count live engine objects against a baseline to show when scenes are
 * released. The fixture resets the director around each test, as it is one shared instance.
 */
#include "engine/scene/Director.h"

#include "tests/engine/DirectorFixture.h"

#include "engine/base/RefPtr.h"
#include "engine/render/RenderBackend.h"
#include "engine/scene/Layer.h"
#include "engine/scene/TransitionFade.h"
#include "engine/scene/TransitionRoundFade.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Layer;
using engine::RefPtr;
using engine::Scene;
using engine::Touch;
using engine::TouchPhase;
using engine::Vec2;

namespace {

// A layer that writes what reaches it into a journal.
class JournalLayer : public Layer {
public:
    static JournalLayer* create(std::vector<std::string>* journal, std::string name) {
        return engine::createAutoreleased<JournalLayer>(journal, std::move(name));
    }
    bool init(std::vector<std::string>* journal, std::string name) {
        journal_ = journal;
        name_ = std::move(name);
        return Layer::init();
    }
    void onTouchesBegan(const std::vector<Touch*>& touches) override { note("began", touches); }
    void onTouchesMoved(const std::vector<Touch*>& touches) override { note("moved", touches); }
    void onTouchesEnded(const std::vector<Touch*>& touches) override { note("ended", touches); }
    void onTouchesCancelled(const std::vector<Touch*>& touches) override { note("cancelled", touches); }
    void onKeyBackClicked() override { journal_->push_back(name_ + " back"); }
    // Holds the position of the last touch in the newest batch, in the coordinates the layer was
    // given.
    Vec2 lastLocation;

private:
    // Writes one line per call, not per touch: the ids of a batch follow each other in the order
    // received, so touches 1 and 2 beginning together would read "first began 1 2".
    void note(const char* what, const std::vector<Touch*>& touches) {
        std::string line = name_ + " " + what;
        for (const Touch* touch : touches) {
            line += " " + std::to_string(touch->getId());
            lastLocation = touch->getLocation();
        }
        journal_->push_back(line);
    }
    std::vector<std::string>* journal_ = nullptr;
    std::string name_;
};

// Nothing here keeps the scene, so the result should go to the director or a transition, or into a
// RefPtr, before a frame drains the autorelease pool.
Scene* sceneWith(engine::Node* child) {
    Scene* scene = Scene::create();
    scene->addChild(child);
    return scene;
}

class DirectorTest : public enginetest::DirectorFixture {
protected:
    // Sends a single touch in view pixels. The default position suits tests that care about who
    // gets the touch and not where it is.
    static void touch(TouchPhase phase, int id, Vec2 at = {10, 10}) { director().handleTouches(phase, {{id, at}}); }
    std::vector<std::string> journal;
};

TEST_F(DirectorTest, SceneReplacedInsideACallbackIsSwappedAtTheStartOfTheNextFrame) {
    Scene* first = Scene::create();
    director().runWithScene(first);
    RefPtr<Scene> second = Scene::create(); // kept: it is only handed over after the first frame's drain
    bool sawFirstAfterRequest = false;
    // 0.5 s at 1/60 s per frame falls due in the 30th frame, so the request is made while that
    // frame is still running its callbacks.
    first->scheduleOnce(
        [&](float) {
            director().replaceScene(second.get());
            sawFirstAfterRequest = director().getRunningScene() == first;
        },
        0.5f, "leave");
    frames(30);
    EXPECT_TRUE(sawFirstAfterRequest);
    // The 30th frame has ended and the first scene is still in place; only the 31st frame makes
    // the swap. Swapping at once would pull the scene out from under its own callback.
    EXPECT_EQ(director().getRunningScene(), first);
    EXPECT_TRUE(first->isRunning());
    frames(1);
    EXPECT_EQ(director().getRunningScene(), second.get());
    EXPECT_TRUE(second->isRunning());
}

TEST_F(DirectorTest, TransitionRunsTheIncomingSceneAtOnceAndReleasesTheOutgoingOneWhenItEnds) {
    // Objects that outlive earlier tests may still be counted, so the checks below compare with
    // this number and not with zero.
    const std::size_t baseline = engine::Ref::liveObjectCount();
    Scene* outgoing = sceneWith(Layer::create());
    director().runWithScene(outgoing);
    frames(1);
    int outgoingTicks = 0;
    outgoing->schedule([&outgoingTicks](float) { ++outgoingTicks; }, 0, "tick");
    Scene* incoming = sceneWith(Layer::create());
    int incomingFiredAtFrame = 0;
    // The loop below advances this variable and the callback reads it by reference, which is how
    // the firing frame gets recorded.
    int frame = 0;
    incoming->scheduleOnce([&](float) { incomingFiredAtFrame = frame; }, 0.5f, "early");
    director().replaceScene(engine::TransitionRoundFade::create(1.0f, incoming));
    EXPECT_TRUE(director().isTransitionRunning());
    // Stops one frame short of the 1.0 s transition, when both scenes must still be alive. The
    // incoming scene's 0.5 s timer fires at frame 30, so its time counts from the first frame of
    // the transition and not from its end.
    for (frame = 1; frame <= 59; ++frame) {
        frames(1);
    }
    // Both scenes live through the transition; the incoming one's callbacks run from its start.
    EXPECT_EQ(incomingFiredAtFrame, 30);
    EXPECT_EQ(outgoingTicks, 59);
    EXPECT_EQ(engine::Ref::liveObjectCount(), baseline + 5); // two scenes, two layers, the transition
    frames(1);                                                // the 60th frame: 1.0 s
    EXPECT_EQ(engine::Ref::liveObjectCount(), baseline + 3);  // the outgoing scene and its layer are gone
    frames(1);
    EXPECT_EQ(director().getRunningScene(), incoming);
    EXPECT_FALSE(director().isTransitionRunning());
    // One frame after the transition's time is up the transition object has gone too, leaving the
    // incoming scene and its layer.
    EXPECT_EQ(engine::Ref::liveObjectCount(), baseline + 2);
    frames(30);
    EXPECT_EQ(outgoingTicks, 59) << "the outgoing scene's callbacks ended with it";
}

TEST_F(DirectorTest, ZeroOrNegativeTransitionDurationHandsOverOnTheFirstFrame) {
    for (float duration : {0.0f, -1.0f}) {
        // Each duration starts from a clean director, so the scene left by the first pass cannot
        // affect the second.
        director().reset();
        director().runWithScene(Scene::create());
        Scene* next = Scene::create();
        director().replaceScene(engine::TransitionFade::create(duration, next));
        frames(2);
        EXPECT_EQ(director().getRunningScene(), next) << duration;
    }
}

TEST_F(DirectorTest, ReplacingDuringATransitionEndsItFirst) {
    const std::size_t baseline = engine::Ref::liveObjectCount();
    director().runWithScene(Scene::create());
    frames(1);
    // Held by the test so that isRunning() can still be asked after the director has let go of the
    // scene.
    RefPtr<Scene> middle = Scene::create();
    director().replaceScene(engine::TransitionFade::create(1.0f, middle.get()));
    // Ten frames into a 60-frame fade, the next replacement arrives well before the fade could end
    // by itself.
    frames(10);
    Scene* last = Scene::create();
    director().replaceScene(last);
    frames(1);
    EXPECT_EQ(director().getRunningScene(), last);
    EXPECT_FALSE(middle->isRunning());
    EXPECT_EQ(engine::Ref::liveObjectCount(), baseline + 2); // the last scene, and the middle one we hold
}

TEST_F(DirectorTest, ReplacingTheRunningSceneByItselfIsIgnoredAndKeepsItsCallbacks) {
    Scene* scene = Scene::create();
    director().runWithScene(scene);
    int fired = 0;
    scene->schedule([&fired](float) { ++fired; }, 0.5f, "tick");
    director().replaceScene(scene);
    frames(1);
    director().replaceScene(engine::TransitionFade::create(0.5f, scene));
    // One frame before and 59 here make 60 frames, or 1.0 s, so a 0.5 s callback fires twice. Had
    // the second replacement restarted the scene's callbacks after the first frame, only 59 frames
    // would count and the result would be 1.
    frames(59);
    EXPECT_EQ(director().getRunningScene(), scene);
    EXPECT_FALSE(director().isTransitionRunning());
    EXPECT_TRUE(scene->isRunning());
    EXPECT_EQ(fired, 2);
}

TEST_F(DirectorTest, TouchesReachLayersInDesignPointsAndAreDroppedDuringATransition) {
    // Twice the design size in each direction, so view pixels are halved: x is 100 / 2 = 50, and y
    // is 768 - 100 / 2 = 718 once it is turned to point up.
    director().setFrameSize(2048, 1536);
    auto* first = JournalLayer::create(&journal, "first");
    first->setTouchEnabled(true);
    director().runWithScene(sceneWith(first));
    touch(TouchPhase::Began, 1, {100, 100});
    EXPECT_EQ(first->lastLocation, (Vec2{50, 718})); // view pixels, y down -> design points, y up
    touch(TouchPhase::Ended, 1);

    auto* second = JournalLayer::create(&journal, "second");
    second->setTouchEnabled(true);
    director().replaceScene(engine::TransitionRoundFade::create(0.5f, sceneWith(second)));
    touch(TouchPhase::Began, 2); // a transition is pending: dropped
    frames(10);
    touch(TouchPhase::Began, 3); // running: dropped
    // With the ten frames above this makes 31, one more than the 30 frames of the 0.5 s
    // transition, so the hand-over is complete.
    frames(21);
    EXPECT_FALSE(director().isTransitionRunning());
    touch(TouchPhase::Ended, 3); // its beginning was never delivered
    touch(TouchPhase::Began, 4);
    touch(TouchPhase::Cancelled, 4);
    EXPECT_EQ(journal, (std::vector<std::string>{"first began 1", "first ended 1", "second began 4",
                                                 "second cancelled 4"}));
}

// Claims touches that begin inside its box, as a menu does for its items.
class Claimer : public engine::SingleTouchHandler {
public:
    explicit Claimer(std::vector<std::string>* journal) : journal_(journal) {}
    // Returning true claims the touch, and its later phases then come here instead of to the
    // layers. The question is journaled even when the answer is no, which lets the tests see who
    // was asked.
    bool onTouchBegan(Touch* touch) override {
        const bool mine = touch->getLocation().x < 100;
        journal_->push_back(std::string("claimer asked ") + std::to_string(touch->getId()));
        return mine;
    }
    void onTouchMoved(Touch* touch) override { journal_->push_back("claimer moved " + std::to_string(touch->getId())); }
    void onTouchEnded(Touch* touch) override { journal_->push_back("claimer ended " + std::to_string(touch->getId())); }
    void onTouchCancelled(Touch* touch) override {
        journal_->push_back("claimer cancelled " + std::to_string(touch->getId()));
    }

private:
    // Borrowed; the journal must outlive the claimer.
    std::vector<std::string>* journal_;
};

TEST_F(DirectorTest, ClaimedTouchesGoOnlyToTheirClaimerAndTheRestToLayers) {
    auto* layer = JournalLayer::create(&journal, "layer");
    layer->setTouchEnabled(true);
    director().runWithScene(sceneWith(layer));
    Claimer claimer(&journal);
    // The layer passed along ties the claimer to a node in the scene; the next test shows that the
    // node's place and visibility decide who is asked.
    director().getTouchDispatcher().addSingleTouchHandler(&claimer, layer);
    // Both touches arrive in one batch and are split: touch 1 at x 50 is claimed, while touch 2 at
    // x 500 is refused and goes on to the layer.
    director().handleTouches(TouchPhase::Began, {{1, {50, 10}}, {2, {500, 10}}});
    director().handleTouches(TouchPhase::Moved, {{1, {60, 10}}, {2, {510, 10}}});
    // Both touches are still down, so each is cancelled with whoever received its beginning.
    director().getTouchDispatcher().cancelAllTouches();
    // The dispatcher was given the address of a local object, so the claimer is unregistered
    // before it goes out of scope.
    director().getTouchDispatcher().removeSingleTouchHandler(&claimer);
    EXPECT_EQ(journal, (std::vector<std::string>{"claimer asked 1", "claimer asked 2", "layer began 2",
                                                 "claimer moved 1", "layer moved 2", "claimer cancelled 1",
                                                 "layer cancelled 2"}));
}

TEST_F(DirectorTest, TopmostVisibleClaimerIsAskedFirst) {
    auto* below = Layer::create();
    auto* above = Layer::create();
    Scene* scene = Scene::create();
    // The upper layer is added first, and its claimer is registered last, so neither order can
    // explain the result: only the z order of 5 over 1 puts it in front.
    scene->addChild(above, 5);
    scene->addChild(below, 1);
    director().runWithScene(scene);
    // Both claimers write the same words, so each needs a journal of its own to be told apart.
    std::vector<std::string> belowJournal;
    Claimer lower(&belowJournal);
    Claimer upper(&journal);
    director().getTouchDispatcher().addSingleTouchHandler(&lower, below);
    director().getTouchDispatcher().addSingleTouchHandler(&upper, above);
    // The default position has x 10, which a claimer accepts. The upper one takes the touch and
    // the lower one is not even asked.
    touch(TouchPhase::Began, 1);
    touch(TouchPhase::Ended, 1);
    above->setVisible(false); // a hidden claimer is not asked
    touch(TouchPhase::Began, 2);
    director().getTouchDispatcher().removeSingleTouchHandler(&lower);
    director().getTouchDispatcher().removeSingleTouchHandler(&upper);
    EXPECT_EQ(journal, (std::vector<std::string>{"claimer asked 1", "claimer ended 1"}));
    EXPECT_EQ(belowJournal, (std::vector<std::string>{"claimer asked 2"}));
}

TEST_F(DirectorTest, BackKeyReachesOnlyLayersWithKeypadOnAndNotDuringATransition) {
    auto* on = JournalLayer::create(&journal, "on");
    auto* off = JournalLayer::create(&journal, "off");
    on->setKeypadEnabled(true);
    Scene* scene = Scene::create();
    scene->addChild(on);
    scene->addChild(off);
    director().runWithScene(scene);
    director().handleBackKey();
    on->setKeypadEnabled(false);
    director().handleBackKey();
    // Turned on again so that the pending transition is the only reason left for the third key
    // press to be dropped.
    on->setKeypadEnabled(true);
    director().replaceScene(engine::TransitionFade::create(1.0f, Scene::create()));
    director().handleBackKey();
    EXPECT_EQ(journal, (std::vector<std::string>{"on back"}));
}

TEST_F(DirectorTest, PauseStopsGameTimeAndCallbacksButKeepsDrawing) {
    Scene* scene = Scene::create();
    director().runWithScene(scene);
    int fired = 0;
    scene->schedule([&fired](float) { ++fired; }, 0.5f, "tick");
    // 15 frames are 0.25 s, half of the callback's interval, so the pause falls in the middle of
    // its wait.
    frames(15);
    director().pause();
    frames(100);
    EXPECT_EQ(fired, 0);
    EXPECT_NEAR(director().getTotalTime(), 0.25, 1e-6);
    // Frames are counted through the pause, 15 + 100, while game time stays at 0.25 s.
    EXPECT_EQ(director().getTotalFrames(), 115u);
    director().resume();
    // Another 0.25 s completes the interval. One call shows that the time waited before the pause
    // was kept and the 100 paused frames did not count.
    frames(15);
    EXPECT_EQ(fired, 1);
}

// Writes each presented frame into the journal.
class JournalBackend : public engine::RenderBackend {
public:
    explicit JournalBackend(std::vector<std::string>& journal) : journal_(journal) {}
    void render(const engine::DrawList& /*list*/, const engine::ViewMapping& /*mapping*/) override {
        journal_.push_back("presented");
    }
    // The journal follows presented frames only, so nothing is drawn or noted here and the buffer
    // comes back empty.
    std::vector<uint8_t> renderOffscreen(const engine::DrawList& /*list*/, const engine::ViewMapping& /*mapping*/,
                                         int /*width*/, int /*height*/) override {
        return {};
    }

private:
    std::vector<std::string>& journal_;
};

TEST_F(DirectorTest, EndOfFrameTasksRunAfterTheFrameIsPresentedInItsTimeAndBetweenFramesAtOnce) {
    JournalBackend backend(journal);
    director().setRenderBackend(&backend);
    Scene* scene = Scene::create();
    director().runWithScene(scene);
    const auto note = [this](const char* what) {
        // Puts the frame count and game time into the line, so the expected list pins down the
        // moment of each task as well as the order.
        journal.push_back(std::string(what) + " at frame " + std::to_string(director().getTotalFrames()) + ", " +
                          std::to_string(director().getTotalTime()));
    };
    scene->scheduleOnce(
        [&](float) {
            // Queued before the others but expected last, after the second "presented", because it
            // waits for the following frame.
            director().atEndOfNextFrame([&] { note("a frame later"); });
            director().atEndOfFrame([&] {
                note("first");
                // Queued while the tasks are already running, so it runs at once: its line comes
                // before "second", which was queued earlier.
                director().atEndOfFrame([&] { note("queued by a task"); });
            });
            director().atEndOfFrame([&] { note("second"); });
        },
        0.0F, "share");
    frames(2);
    // No frame is being drawn at this point, so this task and the next one run immediately, both
    // noting frame 2.
    director().atEndOfFrame([&] { note("between frames"); });
    director().atEndOfNextFrame([&] { note("a frame later, between frames"); });
    // The backend is a local object, so the director must drop its pointer before the test ends.
    director().setRenderBackend(nullptr);

    // std::to_string prints six decimals, so 1/60 reads 0.016667 on both sides and tiny rounding
    // differences do not show. The time already includes the current step, although the frame
    // count is still 0 when the first tasks run.
    const std::string frameTime = std::to_string(kStep);
    EXPECT_EQ(journal, (std::vector<std::string>{"presented", "first at frame 0, " + frameTime,
                                                 "queued by a task at frame 0, " + frameTime,
                                                 "second at frame 0, " + frameTime, "presented",
                                                 "a frame later at frame 1, " + std::to_string(2 * kStep),
                                                 "between frames at frame 2, " + std::to_string(2 * kStep),
                                                 "a frame later, between frames at frame 2, " +
                                                     std::to_string(2 * kStep)}));
}

TEST_F(DirectorTest, AResetDropsWhatWaitsForTheNextFrame) {
    Scene* scene = Scene::create();
    director().runWithScene(scene);
    bool ran = false;
    // The task is queued in the first frame and due at the end of the second, so the reset falls
    // between the two.
    scene->scheduleOnce([&](float) { director().atEndOfNextFrame([&] { ran = true; }); }, 0.0F, "share");
    frames(1);
    director().reset();
    director().runWithScene(Scene::create());
    // Gives the task more than the one frame it was waiting for, so a task that had survived the
    // reset would have run.
    frames(2);
    EXPECT_FALSE(ran);
}

} // namespace
