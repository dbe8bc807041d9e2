/*
 * Keeps a tree of reference-counted nodes and takes them through entering, drawing and leaving a
 * scene. Additions go through insertChild, which retains the child and, under a running parent,
 * enters it at once; removeChild exits it before letting it go. Geometry setters store a value and
 * mark the transforms dirty, and the matrices are worked out when a getter or visit needs them.
 * Actions and callbacks are held by the director's ActionManager and Scheduler under the node's
 * pointer, and running_ decides whether they start paused.
 */
#include "engine/scene/Node.h"

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace engine {

namespace {
Scheduler& scheduler() { return Director::getInstance().getScheduler(); }
ActionManager& actionManager() { return Director::getInstance().getActionManager(); }

// Multiplies two values on a 0 to 255 scale, where 255 stands for 1. Adding 127 before the
// division rounds to nearest: 128 and 127 give (16256 + 127) / 255 = 64, where plain truncation
// would give 63. A factor of 255 returns the other value unchanged. The product is computed as
// int, so it does not wrap at 8 bits.
uint8_t multiplied(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }
} // namespace

Node* Node::create() {
    auto* node = new Node();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    // The caller gets no reference of its own: to keep the node, retain it or add it to a parent.
    node->autorelease();
    return node;
}

Node::Node() = default;

Node::~Node() {
    // A node released without cleanup (never added, or removed with cleanup off) must not leave
    // callbacks or actions that point at it.
    scheduler().unscheduleAllForTarget(this);
    actionManager().removeAllActionsFromTarget(this);
    // A child that someone else also retains outlives this node, so its parent_ is cleared before
    // the release. Otherwise its next walk up the tree would follow a dead pointer.
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
}

bool Node::init() { return true; }

// --- hierarchy ---

void Node::addChild(Node* child) { addChild(child, child != nullptr ? child->localZOrder_ : 0); }

void Node::addChild(Node* child, int localZOrder) {
    // A node has room for one parent_, so a child must be removed from its old parent before it is
    // added to a new one.
    if (child == nullptr || child == this || child->parent_ != nullptr) {
        log("Node::addChild: ignored a %s child", child == nullptr ? "null" : "self or already parented");
        return;
    }
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    addChild(child, localZOrder);
    // The addition may have been refused, and a child held by another parent must keep its tag.
    // Under a running parent the child's onEnter has already run when the tag is set.
    if (child != nullptr && child->parent_ == this) {
        child->tag_ = tag;
    }
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    addChild(child, localZOrder);
    if (child != nullptr && child->parent_ == this) {
        child->name_ = name;
    }
}

// Expects a child already checked by addChild: not null and without a parent. The links are
// complete before onEnter runs, so the child can use its parent and siblings from there. The new
// child goes to the end of the vector, and its place by z-order is settled at the next sort.
void Node::insertChild(Node* child, int localZOrder) {
    child->retain();
    child->parent_ = this;
    child->localZOrder_ = localZOrder;
    child->arrivalOrder_ = nextArrivalOrder_++;
    children_.push_back(child);
    childrenNeedSort_ = true;
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (child == nullptr || it == children_.end()) {
        return;
    }
    // Exit comes before cleanup and while the child is still linked, so its overrides can still
    // reach the parent. With cleanup off, onExit has merely paused the actions and callbacks, and
    // they resume if the child is added to a running node again.
    if (child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    // The callbacks above may have changed the children; find the child again.
    it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) {
        children_.erase(it);
        // parent_ is cleared first because release may destroy the child. Erasing keeps the order
        // of the rest, so no new sort is needed.
        child->parent_ = nullptr;
        child->release();
    }
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    }
}

void Node::removeAllChildren(bool cleanup) {
    // The list is read again on each pass, since exit callbacks may change it. Taking the last
    // child avoids shifting the others.
    while (!children_.empty()) {
        removeChild(children_.back(), cleanup);
    }
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_ != nullptr) {
        // The parent may hold the last reference, so this node may be gone when the call returns;
        // nothing here touches a member afterwards.
        parent_->removeChild(this, cleanup);
    }
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (child == nullptr || child->parent_ != this) {
        return;
    }
    // A re-ordered child counts as the latest arrival among its new equals.
    child->localZOrder_ = localZOrder;
    // With A and B both at z 0 in that order, reorderChild(A, 0) makes A draw after B.
    // setLocalZOrder returns early for an unchanged z and so leaves the order alone.
    child->arrivalOrder_ = nextArrivalOrder_++;
    childrenNeedSort_ = true;
}

void Node::setLocalZOrder(int z) {
    if (z == localZOrder_) {
        return;
    }
    if (parent_ != nullptr) {
        // The parent has to do it, because its child list must be marked for sorting; without a
        // parent the value is just stored for a later addChild.
        parent_->reorderChild(this, z);
    } else {
        localZOrder_ = z;
    }
}

Node* Node::getChildByTag(int tag) const {
    // kInvalidTag is what untagged nodes carry, so searching for it would return an arbitrary one
    // of them. The search covers direct children, and among equal tags the first in drawing order
    // wins.
    if (tag == kInvalidTag) {
        return nullptr;
    }
    for (Node* child : getChildren()) {
        if (child->tag_ == tag) {
            return child;
        }
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    if (name.empty()) {
        return nullptr;
    }
    for (Node* child : getChildren()) {
        if (child->name_ == name) {
            return child;
        }
    }
    return nullptr;
}

const std::vector<Node*>& Node::getChildren() const {
    sortChildrenIfNeeded();
    return children_;
}

void Node::sortChildrenIfNeeded() const {
    if (!childrenNeedSort_) {
        return;
    }
    // std::sort does not keep equal elements in order, so arrivalOrder_ breaks ties between
    // children of the same z. The function is const because getters call it; the list and its flag
    // are mutable for that reason.
    std::sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        return a->localZOrder_ != b->localZOrder_ ? a->localZOrder_ < b->localZOrder_
                                                  : a->arrivalOrder_ < b->arrivalOrder_;
    });
    childrenNeedSort_ = false;
}

// --- geometry ---

void Node::setAnchorPoint(const Vec2& anchor) {
    anchor_ = anchor;
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    contentSize_ = size;
    markTransformDirty();
}

void Node::setScale(float scale) { setScale(scale, scale); }

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    markTransformDirty();
}

void Node::updateLocalTransform() const {
    // translate(position) · rotate · scale · translate(-anchor × size), multiplied out. Moving nodes
    // mostly only move: the rest is worked out again only when it changed.
    if (shapeDirty_) {
        float cs = 1;
        float sn = 0;
        if (rotation_ != 0) {
            const AffineTransform r = AffineTransform::rotation(rotation_);
            cs = r.a;
            sn = r.c;
        }
        const float a = cs * scaleX_;
        const float b = -sn * scaleX_;
        const float c = sn * scaleY_;
        const float d = cs * scaleY_;
        const float ax = anchor_.x * contentSize_.width;
        const float ay = anchor_.y * contentSize_.height;
        localTransform_.a = a;
        localTransform_.b = b;
        localTransform_.c = c;
        localTransform_.d = d;
        anchorOffset_ = {a * ax + c * ay, b * ax + d * ay};
        shapeDirty_ = false;
    }
    localTransform_.tx = position_.x - anchorOffset_.x;
    localTransform_.ty = position_.y - anchorOffset_.y;
    transformDirty_ = false;
}

AffineTransform Node::getParentToNodeTransform() const { return getNodeToParentTransform().inverted(); }

// Multiplies the local transforms up to the root instead of using worldTransform_, which dates
// from the last visit. The result is therefore right even when an ancestor has moved since then.
// Each ancestor goes on the left, so the node's own transform applies first.
AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform toWorld = getNodeToParentTransform();
    for (const Node* p = parent_; p != nullptr; p = p->parent_) {
        toWorld = p->getNodeToParentTransform() * toWorld;
    }
    return toWorld;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverted(); }

// Each call walks the parent chain and inverts the result; for many points, fetch the transform
// once and apply it to each.
Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Rect Node::getBoundingBox() const {
    const Rect box = getNodeToParentTransform().apply(Rect{0, 0, contentSize_.width, contentSize_.height});
    // A zero scale flattens the box to a line or a point: keep it without area, so nothing hits it.
    if (scaleX_ == 0 || scaleY_ == 0) {
        return {box.origin, Size{scaleX_ == 0 ? 0 : box.size.width, scaleY_ == 0 ? 0 : box.size.height}};
    }
    return box;
}

// --- appearance ---

void Node::setVisible(bool visible) { visible_ = visible; }

void Node::setOpacity(uint8_t opacity) { opacity_ = opacity; }

// Needs a parent, which getDisplayedOpacity checks. The parent's displayed value is worked out the
// same way, so the product runs up the tree until a node whose parent does not cascade. An opacity
// of 128 under a displayed 127 gives 64.
uint8_t Node::cascadedOpacity() const { return multiplied(opacity_, parent_->getDisplayedOpacity()); }

void Node::setColor(const Color3B& color) { color_ = color; }

Color3B Node::cascadedColor() const {
    const Color3B p = parent_->getDisplayedColor();
    return {multiplied(color_.r, p.r), multiplied(color_.g, p.g), multiplied(color_.b, p.b)};
}

// Colour and opacity cascade independently, so each goes through its own getter, which checks its
// own flag.
Color4B Node::cascadedColor4B() const { return {getDisplayedColor(), getDisplayedOpacity()}; }

// --- actions ---

Action* Node::runAction(Action* action) {
    if (action == nullptr) {
        return nullptr;
    }
    // An action given to a node outside the running scene starts paused, and onEnter resumes it.
    actionManager().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { actionManager().removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) {
    if (action != nullptr) {
        actionManager().removeAction(action);
    }
}

void Node::stopActionByTag(int tag) { actionManager().removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return actionManager().getActionByTag(tag, this); }

std::size_t Node::getNumberOfRunningActions() const { return actionManager().getNumberOfRunningActionsInTarget(this); }

// --- scheduling ---

void Node::schedule(SchedulerCallback callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, Scheduler::kRepeatForever, 0, key);
}

void Node::schedule(SchedulerCallback callback, float interval, unsigned repeat, float delay, const std::string& key) {
    // As with actions, the callback is registered paused while the node is not running, so it can
    // be set up before the node is added to a scene.
    scheduler().schedule(std::move(callback), this, interval, repeat, delay, !running_, key);
}

void Node::scheduleOnce(SchedulerCallback callback, float delay, const std::string& key) {
    scheduler().scheduleOnce(std::move(callback), this, delay, !running_, key);
}

void Node::unschedule(const std::string& key) { scheduler().unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const { return scheduler().isScheduled(key, this); }

void Node::scheduleUpdate() {
    // The lambda holds a bare pointer to the node, which is sound because the destructor
    // unschedules everything for this target. update is virtual, so a subclass's override is the
    // one called.
    scheduler().scheduleUpdate([this](float dt) { update(dt); }, this, !running_);
}

void Node::unscheduleUpdate() { scheduler().unscheduleUpdate(this); }

void Node::unscheduleAllCallbacks() { scheduler().unscheduleAllForTarget(this); }

void Node::update(float dt) { (void)dt; }

// --- lifecycle ---

void Node::onEnter() {
    // Set before the children enter, so that anything they add to this node enters at once and
    // actions started on it are not paused.
    running_ = true;
    scheduler().resumeTarget(this);
    actionManager().resumeTarget(this);
    // Copies: a child's onEnter may add or remove its siblings.
    const std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
    for (const RefPtr<Node>& child : children) {
        // Skips a child that a sibling's onEnter has removed, or that is already running, so it
        // does not enter twice. The RefPtr copies keep removed children alive until the loop ends.
        if (child->parent_ == this && !child->running_) {
            child->onEnter();
        }
    }
}

void Node::onEnterTransitionDidFinish() {
    const std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
    for (const RefPtr<Node>& child : children) {
        if (child->parent_ == this) {
            child->onEnterTransitionDidFinish();
        }
    }
}

void Node::onExitTransitionDidStart() {
    const std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
    for (const RefPtr<Node>& child : children) {
        if (child->parent_ == this) {
            child->onExitTransitionDidStart();
        }
    }
}

void Node::onExit() {
    scheduler().pauseTarget(this);
    actionManager().pauseTarget(this);
    // Cleared before the children exit, so an action or callback started on this node from their
    // onExit is registered paused.
    running_ = false;
    const std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
    for (const RefPtr<Node>& child : children) {
        if (child->parent_ == this && child->running_) {
            child->onExit();
        }
    }
}

// Children stay attached and running_ is left as it was; a node used again after cleanup must
// start its actions and callbacks anew.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    const std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
    for (const RefPtr<Node>& child : children) {
        child->cleanup();
    }
}

// --- rendering ---

void Node::visit(DrawList& list, const AffineTransform& parentToWorld) {
    // Returning here also skips the children, which is how hiding a node hides its whole subtree.
    if (!prepareVisit(parentToWorld)) {
        return;
    }
    if (children_.empty()) {
        draw(list, worldTransform_); // most nodes are leaves
        return;
    }
    visitChildren(list);
}

void Node::updateWorldTransform(const AffineTransform& parentToWorld) {
    worldTransform_ = parentToWorld * getNodeToParentTransform();
    // Kept for prepareVisit to compare against. When this node moves, its children are handed a
    // different matrix and recompute theirs, so no dirty flag has to be pushed down the tree.
    visitedParentToWorld_ = parentToWorld;
    worldDirty_ = false;
}

// Out of line, so that a leaf's visit stays small.
[[gnu::noinline]] void Node::visitChildren(DrawList& list) {
    sortChildrenIfNeeded();
    std::size_t i = 0;
    // Sorting puts negative z first, so one index serves both loops. Children at z -1, 0 and 3
    // give the order -1, this node, 0, 3; a child at 0 draws over its parent.
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i) {
        children_[i]->visit(list, worldTransform_);
    }
    draw(list, worldTransform_);
    for (; i < children_.size(); ++i) {
        // Children live apart on the heap: ask for the next one while this one draws.
        if (i + 1 < children_.size()) {
            __builtin_prefetch(children_[i + 1]);
        }
        children_[i]->visit(list, worldTransform_);
    }
}

void Node::draw(DrawList& list, const AffineTransform& nodeToWorld) {
    (void)list;
    (void)nodeToWorld;
}

} // namespace engine
