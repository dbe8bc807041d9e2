/*
 * Drives the frame and holds the running scene. Once a scene runs, a request for another only sets
 * pendingScene_; drawScene acts on it before it advances the actions and then the scheduler,
 * builds the draw list, hands it to the backend, runs the tasks left for the frame's end and
 * drains the autorelease pool. A TransitionScene runs like another scene until it is finished,
 * when its incoming scene takes its place. Touches and the back key are dropped while a transition
 * runs or waits.
 */
#include "engine/scene/Director.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LabelPicturesAhead.h"
#include "engine/scene/TransitionScene.h"

#include <utility>

namespace engine {

namespace {
constexpr Size kDefaultDesignSize{1024, 768};

TransitionScene* asTransition(Scene* scene) { return dynamic_cast<TransitionScene*>(scene); }
} // namespace

Director& Director::getInstance() {
    static Director director;
    return director;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()), actionManager_(std::make_unique<ActionManager>()),
      touchDispatcher_(std::make_unique<TouchDispatcher>()) {
    touchDispatcher_->setViewToDesign([this](Vec2 p) { return convertToGL(p); });
    // Made first, so that it is destroyed after the director, whose teardown drains it.
    (void)AutoreleasePool::instance();
}

Director::~Director() { reset(); }

// --- screen ---

void Director::setDesignResolutionSize(float width, float height) {
    // Written as a negated test so that NaN is refused along with zero and negative sizes.
    if (!(width > 0 && height > 0)) {
        log("Director: ignored design size %.0f x %.0f", width, height);
        return;
    }
    designSize_ = {width, height};
}

void Director::setFrameSize(float width, float height) {
    if (!(width > 0 && height > 0)) {
        log("Director: ignored frame size %.0f x %.0f", width, height);
        return;
    }
    frameSize_ = {width, height};
}

ViewMapping Director::getViewMapping() const { return ViewMapping::exactFit(designSize_, frameSize_); }

Vec2 Director::convertToGL(Vec2 viewPoint) const { return getViewMapping().windowToDesign(viewPoint); }

Vec2 Director::convertToUI(Vec2 designPoint) const { return getViewMapping().designToWindow(designPoint); }

void Director::setRenderBackend(RenderBackend* backend) { backend_ = backend; }

// --- scenes ---

void Director::runWithScene(Scene* scene) {
    if (scene == nullptr) {
        log("Director::runWithScene: no scene");
        return;
    }
    // Only the very first scene starts at once; later ones wait for the next frame, so a scene is
    // not ended in the middle of its own callback.
    if (runningScene_ || pendingScene_) {
        replaceScene(scene);
        return;
    }
    runningScene_ = scene;
    touchDispatcher_->setDrawingRoot(scene);
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene) {
    if (scene == nullptr) {
        log("Director::replaceScene: no scene");
        return;
    }
    if (!runningScene_ && !pendingScene_) {
        runWithScene(scene);
        return;
    }
    if (pendingScene_ && pendingScene_ != scene) {
        log("Director::replaceScene: a newer request replaces the pending one");
    }
    pendingScene_ = scene;
}

// A transition still waiting counts too, so input stops from the request on, not from the first
// frame of the fade.
bool Director::isTransitionRunning() const {
    return asTransition(runningScene_.get()) != nullptr || asTransition(pendingScene_.get()) != nullptr;
}

void Director::endScene(Scene* scene) {
    // A scene that is not running gets no exit calls, only the cleanup.
    if (scene->isRunning()) {
        scene->onExitTransitionDidStart();
        scene->onExit();
    }
    scene->cleanup();
}

void Director::swapPendingScene() {
    // A transition that has run its course hands over to its incoming scene.
    if (auto* transition = asTransition(runningScene_.get()); transition != nullptr && transition->isFinished()) {
        RefPtr<Scene> incoming = transition->getInScene();
        // Keeps the transition alive through the block, since the assignment to runningScene_
        // drops the director's own reference to it.
        RefPtr<Scene> keep = runningScene_;
        endScene(transition);
        runningScene_ = incoming;
        transitionHandedOver_ = true;
    }
    if (!pendingScene_) {
        touchDispatcher_->setDrawingRoot(runningScene_.get());
        return;
    }
    RefPtr<Scene> next = pendingScene_;
    // Emptied before any scene callback runs, so that a replaceScene made in onEnter is kept for
    // the next frame and not wiped here.
    pendingScene_ = RefPtr<Scene>();
    // A new request during a transition ends that transition first: its incoming scene is the one replaced.
    if (auto* transition = asTransition(runningScene_.get())) {
        RefPtr<Scene> keep = runningScene_;
        transition->finish();
        RefPtr<Scene> incoming = transition->getInScene();
        endScene(transition);
        runningScene_ = incoming;
    }
    RefPtr<Scene> outgoing = runningScene_;
    // Ending a scene clears its callbacks and actions: replacing a scene by itself would leave it dead.
    auto* nextTransition = asTransition(next.get());
    // Covers both a request for the running scene itself and a transition leading into it: with A
    // running, a fade to A is dropped.
    if (outgoing && (next.get() == outgoing.get() || (nextTransition != nullptr && nextTransition->getInScene() == outgoing.get()))) {
        log("Director::replaceScene: ignored, that scene is running already");
        touchDispatcher_->setDrawingRoot(runningScene_.get());
        return;
    }
    touchDispatcher_->forgetAllTouches();
    if (nextTransition != nullptr) {
        // The outgoing scene is handed over before onEnter and is not ended here, unlike in the
        // plain replacement below.
        nextTransition->setOutScene(outgoing.get());
        runningScene_ = next;
        next->onEnter();
        next->onEnterTransitionDidFinish();
    } else {
        if (outgoing) {
            endScene(outgoing.get());
        }
        runningScene_ = next;
        next->onEnter();
        next->onEnterTransitionDidFinish();
    }
    touchDispatcher_->setDrawingRoot(runningScene_.get());
}

// --- loop ---

void Director::pause() { paused_ = true; }

void Director::resume() { paused_ = false; }

void Director::atEndOfFrame(std::function<void()> task) {
    // Outside a frame there is no end to wait for, so the task runs before this call returns.
    if (drawingFrame_) {
        endOfFrameTasks_.push_back(std::move(task));
    } else {
        task();
    }
}

void Director::atEndOfNextFrame(std::function<void()> task) {
    if (drawingFrame_) {
        nextFrameTasks_.push_back(std::move(task));
    } else {
        task();
    }
}

void Director::drawScene(float dt) {
    drawingFrame_ = true;
    // A task given to atEndOfNextFrame during frame 5 waits in nextFrameTasks_, moves over here as
    // frame 6 starts, and runs once frame 6 is drawn.
    endOfFrameTasks_ = std::exchange(nextFrameTasks_, {});
    swapPendingScene();
    if (!paused_) {
        // A negative or NaN step counts as 0, so time does not run backwards.
        const float step = dt > 0 ? dt : 0;
        totalTime_ += step;
        actionManager_->update(step);
        scheduler_->update(step);
    }
    // Built and drawn even when paused: pausing stops actions, scheduler and total time, but not
    // scene changes or drawing.
    drawList_.clear();
    buildDrawList(drawList_);
    if (backend_ != nullptr) {
        backend_->render(drawList_, getViewMapping());
    }
    drawingFrame_ = false;
    // The frame is drawn: a task that asks for another has it run at once, and the list is taken whole.
    for (const std::function<void()>& task : std::exchange(endOfFrameTasks_, {})) {
        task();
    }
    ++totalFrames_;
    AutoreleasePool::instance().drain();
    // Comes after the drain, so that textures held only by objects waiting in the pool can count
    // as unused.
    if (transitionHandedOver_) {
        // The scene the fade left is gone: what only it showed need not stay decoded and uploaded, nor
        // what it rendered ahead for a scene it did not lead to.
        transitionHandedOver_ = false;
        LabelPicturesAhead::getInstance().clear();
        TextureCache::getInstance().removeUnusedTextures();
    }
}

void Director::buildDrawList(DrawList& list) const {
    if (runningScene_) {
        runningScene_->visit(list, AffineTransform::identity());
    }
}

// --- input ---

void Director::handleTouches(TouchPhase phase, const std::vector<TouchPoint>& points) {
    if (isTransitionRunning() || !runningScene_) {
        return;
    }
    touchDispatcher_->dispatch(phase, points);
}

void Director::handleBackKey() {
    if (isTransitionRunning() || !runningScene_) {
        return;
    }
    touchDispatcher_->dispatchBackKey();
}

void Director::reset() {
    nextFrameTasks_.clear(); // a new game does not finish the last one's work
    // Both scenes are moved into locals and the members emptied first, so callbacks run during the
    // teardown find no running scene. The pending one was never entered by the director and gets
    // only its cleanup.
    RefPtr<Scene> pending = pendingScene_;
    pendingScene_ = RefPtr<Scene>();
    if (pending) {
        pending->cleanup();
    }
    RefPtr<Scene> running = runningScene_;
    runningScene_ = RefPtr<Scene>();
    touchDispatcher_->setDrawingRoot(nullptr);
    touchDispatcher_->forgetAllTouches();
    if (running) {
        endScene(running.get());
    }
    // The last references held here go before the drain, and while the old scheduler and action
    // manager still exist for whatever the scenes' destruction calls.
    running = RefPtr<Scene>();
    pending = RefPtr<Scene>();
    AutoreleasePool::instance().drain();
    scheduler_ = std::make_unique<Scheduler>();
    actionManager_ = std::make_unique<ActionManager>();
    designSize_ = kDefaultDesignSize;
    frameSize_ = kDefaultDesignSize;
    totalTime_ = 0;
    totalFrames_ = 0;
    paused_ = false;
    animationInterval_ = 1.0 / 60;
}

} // namespace engine
