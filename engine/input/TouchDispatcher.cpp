/*
 * Keeps the touches that are down by id and routes each event to handlers. dispatch() updates the
 * Touch objects, then began() records who gets a touch, either as a claim or as a seen mark in the
 * multi-touch entries, and continued() follows those records for the later phases. Records of
 * ended and cancelled touches are dropped once the handlers have run. Because handlers may change
 * the lists in the middle of a call, removal during a dispatch only marks an entry, and compact()
 * erases it when the outermost dispatch is done.
 */
#include "engine/input/TouchDispatcher.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

namespace engine {

namespace {
// Entries are held by unique_ptr, so the raw pointers in claims and in the sorted lists stay valid
// when the owning vector grows.
struct SingleEntry {
    SingleTouchHandler* handler;
    const Node* owner;
    int priority;
    bool removed = false;
};

struct MultiEntry {
    MultiTouchHandler* handler;
    const Node* owner;
    bool removed = false;
    std::set<int> seen; // touches whose beginning this handler was given
};

// Drawing rank of every drawn node under root: a higher rank draws later, on top. Invisible subtrees
// are not drawn and get none.
void rankNodes(const Node* node, std::unordered_map<const Node*, int>& ranks) {
    if (!node->isVisible()) {
        return;
    }
    const auto& children = node->getChildren();
    std::size_t i = 0;
    // Children with a negative z draw before their parent. The loop stops at the first one that is
    // not negative, so it relies on the list being sorted by z.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        rankNodes(children[i], ranks);
    }
    // C++17 evaluates the right side first, so the size is taken before the insertion and ranks
    // start at 0. A root with children at z -1 and 0 gives 0 to the first child, 1 to the root and
    // 2 to the second child.
    ranks[node] = static_cast<int>(ranks.size());
    for (; i < children.size(); ++i) {
        rankNodes(children[i], ranks);
    }
}
} // namespace

struct TouchDispatcher::Impl {
    std::vector<std::unique_ptr<SingleEntry>> singles;
    std::vector<std::unique_ptr<MultiEntry>> multis;
    std::vector<BackKeyHandler*> backKeys;
    std::map<int, std::unique_ptr<Touch>> touches; // down right now, by id
    std::map<int, SingleEntry*> claims;             // touch id -> claiming handler
    // Identity until a conversion is set. It must stay callable, since dispatch() calls it for
    // each point.
    ViewToDesign viewToDesign = [](Vec2 p) { return p; };
    const Node* root = nullptr;
    int depth = 0; // > 0 while dispatching: removals only mark
    std::vector<std::unique_ptr<Touch>> forgotten; // kept alive until the dispatch that uses them returns

    void compact() {
        if (depth > 0) {
            return;
        }
        singles.erase(std::remove_if(singles.begin(), singles.end(), [](const auto& e) { return e->removed; }),
                      singles.end());
        multis.erase(std::remove_if(multis.begin(), multis.end(), [](const auto& e) { return e->removed; }),
                     multis.end());
    }

    // Topmost owner first; entries whose owner is not drawn come last, or are left out with
    // `drawnOnly` (an invisible menu takes no touch). The sort is stable.
    template <class Entry>
    [[nodiscard]] std::vector<Entry*> byDrawingOrder(const std::vector<std::unique_ptr<Entry>>& entries, bool drawnOnly) const {
        // Ranks are rebuilt on each call, so changes in visibility or z order since the last one
        // take effect.
        std::unordered_map<const Node*, int> ranks;
        if (root != nullptr) {
            rankNodes(root, ranks);
        }
        auto rankOf = [&ranks](const Node* n) {
            auto it = ranks.find(n);
            // Real ranks start at 0, so -1 sorts undrawn and missing owners behind all drawn ones.
            return it == ranks.end() ? -1 : it->second;
        };
        std::vector<Entry*> ordered;
        for (const auto& e : entries) {
            // A handler without an owner cannot be hidden, and without a root nothing can be
            // judged hidden, so both cases stay in the list.
            if (!drawnOnly || e->owner == nullptr || root == nullptr || rankOf(e->owner) >= 0) {
                ordered.push_back(e.get());
            }
        }
        std::stable_sort(ordered.begin(), ordered.end(), [&rankOf](const Entry* a, const Entry* b) {
            return rankOf(a->owner) > rankOf(b->owner);
        });
        return ordered;
    }

    void began(const std::vector<Touch*>& started) {
        std::vector<SingleEntry*> order = byDrawingOrder(singles, true);
        // The second sort must be stable to keep topmost-first among equal priorities. Priority 0
        // at rank 5, 0 at rank 9 and -1 at rank 2 are asked in the order -1, rank 9, rank 5.
        std::stable_sort(order.begin(), order.end(),
                         [](const SingleEntry* a, const SingleEntry* b) { return a->priority < b->priority; });
        std::vector<Touch*> unclaimed;
        for (Touch* touch : started) {
            bool claimed = false;
            for (SingleEntry* entry : order) {
                // The order was fixed before the first call, so an entry removed by an earlier
                // handler is still in it and has to be skipped. A handler added meanwhile is not
                // asked in this event.
                if (!entry->removed && entry->handler->onTouchBegan(touch)) {
                    claims[touch->getId()] = entry;
                    claimed = true;
                    break;
                }
            }
            if (!claimed) {
                unclaimed.push_back(touch);
            }
        }
        if (unclaimed.empty()) {
            return;
        }
        for (MultiEntry* entry : byDrawingOrder(multis, false)) {
            if (entry->removed) {
                continue;
            }
            for (Touch* touch : unclaimed) {
                // Marked before the call, so the handler counts as having seen these touches
                // whatever it does in onTouchesBegan.
                entry->seen.insert(touch->getId());
            }
            entry->handler->onTouchesBegan(unclaimed);
        }
    }

    void continued(TouchPhase phase, const std::vector<Touch*>& moving) {
        std::vector<Touch*> unclaimed;
        for (Touch* touch : moving) {
            auto claim = claims.find(touch->getId());
            if (claim == claims.end()) {
                unclaimed.push_back(touch);
                continue;
            }
            // The entry is copied out and the claim erased before the handler runs, because a
            // handler that removes itself erases claims and would invalidate the iterator.
            SingleEntry* entry = claim->second;
            if (phase != TouchPhase::Moved) {
                claims.erase(claim);
            }
            if (entry->removed) {
                continue;
            }
            switch (phase) {
            case TouchPhase::Moved: entry->handler->onTouchMoved(touch); break;
            case TouchPhase::Ended: entry->handler->onTouchEnded(touch); break;
            // Only Cancelled gets here, since dispatch() sends Began to began().
            default: entry->handler->onTouchCancelled(touch); break;
            }
        }
        if (unclaimed.empty()) {
            return;
        }
        for (MultiEntry* entry : byDrawingOrder(multis, false)) {
            std::vector<Touch*> own;
            for (Touch* touch : unclaimed) {
                // A handler added after a touch began has no mark for it and is not told about it.
                // The mark goes away with the end of the touch, so a later touch reusing the id
                // starts unseen.
                if (entry->seen.count(touch->getId()) != 0) {
                    own.push_back(touch);
                    if (phase != TouchPhase::Moved) {
                        entry->seen.erase(touch->getId());
                    }
                }
            }
            if (own.empty() || entry->removed) {
                continue;
            }
            switch (phase) {
            case TouchPhase::Moved: entry->handler->onTouchesMoved(own); break;
            case TouchPhase::Ended: entry->handler->onTouchesEnded(own); break;
            default: entry->handler->onTouchesCancelled(own); break;
            }
        }
    }
};

TouchDispatcher::TouchDispatcher() : impl_(std::make_unique<Impl>()) {}

TouchDispatcher::~TouchDispatcher() = default;

void TouchDispatcher::addSingleTouchHandler(SingleTouchHandler* handler, const Node* owner, int priority) {
    if (handler == nullptr) {
        return;
    }
    // Adding a handler again replaces its entry: it takes the new owner and priority, moves to the
    // end of the registration order and loses the touches it had claimed.
    removeSingleTouchHandler(handler);
    impl_->singles.push_back(std::make_unique<SingleEntry>(SingleEntry{handler, owner, priority}));
}

void TouchDispatcher::removeSingleTouchHandler(SingleTouchHandler* handler) {
    for (const auto& entry : impl_->singles) {
        if (entry->handler == handler && !entry->removed) {
            entry->removed = true;
            // With the claim gone, later phases of the touch count as unclaimed, but no
            // multi-touch handler saw it begin, so they reach nobody.
            for (auto it = impl_->claims.begin(); it != impl_->claims.end();) {
                it = it->second == entry.get() ? impl_->claims.erase(it) : std::next(it);
            }
        }
    }
    impl_->compact();
}

void TouchDispatcher::addMultiTouchHandler(MultiTouchHandler* handler, const Node* owner) {
    if (handler == nullptr) {
        return;
    }
    // The new entry starts with an empty seen set, so adding a handler again cuts it off from
    // touches already down.
    removeMultiTouchHandler(handler);
    impl_->multis.push_back(std::make_unique<MultiEntry>(MultiEntry{handler, owner, false, {}}));
}

void TouchDispatcher::removeMultiTouchHandler(MultiTouchHandler* handler) {
    for (const auto& entry : impl_->multis) {
        if (entry->handler == handler) {
            entry->removed = true;
        }
    }
    impl_->compact();
}

void TouchDispatcher::addBackKeyHandler(BackKeyHandler* handler) {
    auto& handlers = impl_->backKeys;
    if (handler != nullptr && std::find(handlers.begin(), handlers.end(), handler) == handlers.end()) {
        handlers.push_back(handler);
    }
}

void TouchDispatcher::removeBackKeyHandler(BackKeyHandler* handler) {
    auto& handlers = impl_->backKeys;
    // Erased at once even during a key dispatch, because dispatchBackKey() walks a copy.
    handlers.erase(std::remove(handlers.begin(), handlers.end(), handler), handlers.end());
}

void TouchDispatcher::setViewToDesign(ViewToDesign convert) {
    // An empty function is ignored and the current conversion stays, which keeps viewToDesign
    // callable.
    if (convert) {
        impl_->viewToDesign = std::move(convert);
    }
}

// The root is not owned and is walked on later events, so replace it or set it to null before the
// node is destroyed.
void TouchDispatcher::setDrawingRoot(const Node* root) { impl_->root = root; }

void TouchDispatcher::dispatch(TouchPhase phase, const std::vector<TouchPoint>& points) {
    std::vector<Touch*> touches;
    for (const TouchPoint& point : points) {
        const Vec2 design = impl_->viewToDesign(point.viewLocation);
        auto it = impl_->touches.find(point.id);
        if (phase == TouchPhase::Began) {
            // The new touch is stored at once, so a second point with the same id in this event is
            // ignored too.
            if (it == impl_->touches.end()) {
                auto touch = std::make_unique<Touch>(point.id, point.viewLocation, design);
                touches.push_back(touch.get());
                impl_->touches.emplace(point.id, std::move(touch));
            }
        } else if (it != impl_->touches.end() &&
                   std::find(touches.begin(), touches.end(), it->second.get()) == touches.end()) {
            // Only the first point per id moves the touch. A second move in the same event would
            // overwrite the previous position and lose part of the delta.
            it->second->moveTo(point.viewLocation, design);
            touches.push_back(it->second.get());
        }
    }
    if (touches.empty()) {
        return;
    }
    // The cleanup below goes by id because handlers may have ended or forgotten touches by then;
    // erasing an absent id does nothing.
    std::vector<int> ids;
    ids.reserve(touches.size());
    for (const Touch* touch : touches) {
        ids.push_back(touch->getId());
    }
    // A counter rather than a flag, as a handler may start another dispatch, for example through
    // cancelAllTouches(). The lists are compacted only when the outermost one is done.
    ++impl_->depth;
    if (phase == TouchPhase::Began) {
        impl_->began(touches);
    } else {
        impl_->continued(phase, touches);
    }
    --impl_->depth;
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        for (int id : ids) {
            impl_->claims.erase(id);
            impl_->touches.erase(id);
        }
    }
    if (impl_->depth == 0) {
        impl_->forgotten.clear();
    }
    impl_->compact();
}

void TouchDispatcher::dispatchBackKey() {
    // Walks a copy, so handlers can change the list; one added during the walk waits for the next
    // key press.
    const std::vector<BackKeyHandler*> handlers = impl_->backKeys;
    for (BackKeyHandler* handler : handlers) {
        // Skip handlers that an earlier one removed.
        const auto& now = impl_->backKeys;
        if (std::find(now.begin(), now.end(), handler) != now.end()) {
            handler->onKeyBackClicked();
        }
    }
}

void TouchDispatcher::cancelAllTouches() {
    // Collected first because dispatch() erases from the map. Reusing the last view position means
    // the cancel adds no movement in view coordinates.
    std::vector<TouchPoint> points;
    for (const auto& [id, touch] : impl_->touches) {
        points.push_back(TouchPoint{id, touch->getLocationInView()});
    }
    dispatch(TouchPhase::Cancelled, points);
}

void TouchDispatcher::forgetAllTouches() {
    for (auto& [id, touch] : impl_->touches) {
        // Handlers and the loops of a running dispatch may still hold these pointers, so the
        // objects are parked rather than destroyed. Outside a dispatch they are freed right below.
        impl_->forgotten.push_back(std::move(touch));
    }
    if (impl_->depth == 0) {
        impl_->forgotten.clear();
    }
    impl_->touches.clear();
    impl_->claims.clear();
    for (const auto& entry : impl_->multis) {
        entry->seen.clear();
    }
}

std::size_t TouchDispatcher::activeTouchCount() const { return impl_->touches.size(); }

} // namespace engine
