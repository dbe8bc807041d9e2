// TouchDispatcher: turns the platform's touch events into Touch objects and hands them to handlers.
// For a touch that begins, single-touch handlers are asked first (lowest priority value first, then
// the handler whose node is drawn on top; one whose node is hidden is not asked), and the first that
// claims it keeps it; every other touch goes, as one set per event, to the multi-touch handlers
// (topmost node first). Handlers may add or
// remove handlers (their own included) during a call. The director owns the dispatcher and feeds it;
// it drops events while a transition runs. Handlers are not owned: remove them before they die.
#pragma once

#include "engine/base/Vec2.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchHandlers.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Node;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// One finger in one platform event, in view coordinates.
struct TouchPoint {
    int id = 0;
    Vec2 viewLocation;
};

class TouchDispatcher {
public:
    using ViewToDesign = std::function<Vec2(Vec2)>;

    TouchDispatcher();
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    // `owner` orders handlers by drawing order (topmost first); it may be null (then: last).
    void addSingleTouchHandler(SingleTouchHandler* handler, const Node* owner, int priority = 0);
    void removeSingleTouchHandler(SingleTouchHandler* handler);
    void addMultiTouchHandler(MultiTouchHandler* handler, const Node* owner);
    void removeMultiTouchHandler(MultiTouchHandler* handler);
    void addBackKeyHandler(BackKeyHandler* handler);
    void removeBackKeyHandler(BackKeyHandler* handler);

    void setViewToDesign(ViewToDesign convert);
    // The root whose drawing order ranks handlers (the running scene).
    void setDrawingRoot(const Node* root);

    // A Began for an id already down, or a later phase for an id not down, is ignored.
    void dispatch(TouchPhase phase, const std::vector<TouchPoint>& points);
    void dispatchBackKey();
    // Every touch still down ends as cancelled (the app went to the background).
    void cancelAllTouches();
    // Forgets the touches that are down without telling anyone (scene change, reset).
    void forgetAllTouches();
    [[nodiscard]] std::size_t activeTouchCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
