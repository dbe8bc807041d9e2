// Director: the one running scene, the game clock and the frame. Owns the scheduler, the action
// manager and the touch dispatcher. One frame (drawScene): swap in a pending scene; step actions,
// then scheduled callbacks; visit the scene into a draw list; hand it to the render backend; drain
// the autorelease pool. A scene replaced during a frame is swapped at the start of the next one, so a
// callback may replace its own scene. A frame in which a transition hands over to its incoming scene
// ends by dropping the texture cache's pictures that no node holds any more. The design size maps to the window by exact fit.
// Time is injected: the platform calls drawScene(dt); nothing here reads a clock.
#pragma once

#include "engine/actions/ActionManager.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/ViewMapping.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Director {
public:
    static Director& getInstance();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // Screen. The design size defaults to 1024 × 768, the frame (window pixels) to the same.
    void setDesignResolutionSize(float width, float height);
    void setFrameSize(float width, float height);
    [[nodiscard]] Size getFrameSize() const { return frameSize_; }
    [[nodiscard]] Size getWinSize() const { return designSize_; }
    [[nodiscard]] Size getVisibleSize() const { return designSize_; }
    [[nodiscard]] Vec2 getVisibleOrigin() const { return {0, 0}; }
    [[nodiscard]] ViewMapping getViewMapping() const;
    // View (window pixels, y down) to design points (y up), and back.
    [[nodiscard]] Vec2 convertToGL(Vec2 viewPoint) const;
    [[nodiscard]] Vec2 convertToUI(Vec2 designPoint) const;

    // The view: the backend frames go to (not owned; null: frames are built but not shown).
    void setRenderBackend(RenderBackend* backend);
    [[nodiscard]] RenderBackend* getRenderBackend() const { return backend_; }
    // Whether a platform has set up its view (the host's first surface creation did).
    void setViewReady(bool ready) { viewReady_ = ready; }
    [[nodiscard]] bool hasView() const { return viewReady_; }

    // Scenes. runWithScene starts the first scene at once; later calls act as replaceScene.
    void runWithScene(Scene* scene);
    // Takes effect at the start of the next frame; a TransitionScene animates the change. A new
    // request replaces a pending one; a request during a transition ends that transition first.
    void replaceScene(Scene* scene);
    [[nodiscard]] Scene* getRunningScene() const { return runningScene_.get(); }
    // True while a transition runs or is about to start.
    [[nodiscard]] bool isTransitionRunning() const;

    // The loop. While paused, frames still draw but game time, actions and callbacks stand still.
    void pause();
    void resume();
    [[nodiscard]] bool isPaused() const { return paused_; }
    void drawScene(float dt);
    // Runs `task` once this frame is drawn and presented, in the order given, still in this frame's
    // time; outside a frame (input handled between frames), at once. For work that runs on other
    // threads while the frame is drawn and must be done within the frame.
    void atEndOfFrame(std::function<void()> task);
    // The same one frame later: at the end of the frame after this one, in that frame's time; outside a
    // frame, at once. For work on other threads that may take longer than what is left of this frame.
    void atEndOfNextFrame(std::function<void()> task);
    // Builds the running scene's draw list without advancing anything (screenshots).
    void buildDrawList(DrawList& list) const;
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    [[nodiscard]] double getAnimationInterval() const { return animationInterval_; }
    // Accepted for compatibility; draws nothing.
    void setDisplayStats(bool show) { displayStats_ = show; }
    [[nodiscard]] bool isDisplayStats() const { return displayStats_; }
    // Game seconds since start (only unpaused frames count); for traces.
    [[nodiscard]] double getTotalTime() const { return totalTime_; }
    [[nodiscard]] unsigned long getTotalFrames() const { return totalFrames_; }

    // Input from the platform, in view coordinates; dropped while a transition runs.
    void handleTouches(TouchPhase phase, const std::vector<TouchPoint>& points);
    void handleBackKey();

    [[nodiscard]] Scheduler& getScheduler() const { return *scheduler_; }
    [[nodiscard]] ActionManager& getActionManager() const { return *actionManager_; }
    [[nodiscard]] TouchDispatcher& getTouchDispatcher() const { return *touchDispatcher_; }

    // Ends the running and pending scenes (exit, cleanup, release), forgets every callback, action and
    // touch, and sets time, pause and sizes back to their defaults. For shutdown and between tests.
    void reset();

private:
    Director();
    ~Director();
    void swapPendingScene();
    void endScene(Scene* scene);

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<TouchDispatcher> touchDispatcher_;
    RefPtr<Scene> runningScene_;
    RefPtr<Scene> pendingScene_;
    RenderBackend* backend_ = nullptr; // not owning
    DrawList drawList_;
    Size designSize_{1024, 768};
    Size frameSize_{1024, 768};
    double animationInterval_ = 1.0 / 60;
    double totalTime_ = 0;
    unsigned long totalFrames_ = 0;
    bool paused_ = false;
    bool viewReady_ = false;
    bool displayStats_ = false;
    bool drawingFrame_ = false;
    std::vector<std::function<void()>> endOfFrameTasks_;
    std::vector<std::function<void()>> nextFrameTasks_; // this frame's, for the end of the next one
    bool transitionHandedOver_ = false; // this frame: the cache lets go of unused pictures at its end
};

} // namespace engine
