// Node: the scene graph's element. Position, anchor, scale, rotation (degrees, clockwise), visibility,
// opacity, colour, z-order, tag and name; children drawn in order of (z-order, order of arrival),
// stable on re-order. The local transform is
//     translate(position) · rotate(rotation) · scale(scaleX, scaleY) · translate(-anchor × contentSize).
// A node's callbacks and actions run only while it is in the running scene (onEnter resumes them,
// onExit pauses them) and end with it (cleanup on removal stops and unschedules everything).
// A parent holds a reference to each child; getParent() does not own.
#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/SameBits.h"
#include "engine/scheduler/Scheduler.h"

#include <cstring>
#include <string>
#include <vector>

namespace engine {

class Action;
class DrawList;

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    static Node* create();
    virtual bool init();

    // Hierarchy. Adding a child to a running node makes it run (onEnter) at once.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    // cleanup: stop the child's actions and callbacks (and its subtree's).
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    void reorderChild(Node* child, int localZOrder);
    [[nodiscard]] Node* getChildByTag(int tag) const;
    [[nodiscard]] Node* getChildByName(const std::string& name) const;
    // Sorted by (z-order, order of arrival).
    [[nodiscard]] const std::vector<Node*>& getChildren() const;
    [[nodiscard]] std::size_t getChildrenCount() const { return children_.size(); }
    [[nodiscard]] Node* getParent() const { return parent_; }

    // Geometry.
    // Inline and not virtual, with the scale setters: moving and scaling actions call them every frame.
    void setPosition(const Vec2& position) {
        position_ = position;
        markMoved();
    }
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    void setPositionX(float x) { setPosition(Vec2{x, position_.y}); }
    void setPositionY(float y) { setPosition(Vec2{position_.x, y}); }
    [[nodiscard]] const Vec2& getPosition() const { return position_; }
    [[nodiscard]] float getPositionX() const { return position_.x; }
    [[nodiscard]] float getPositionY() const { return position_.y; }
    virtual void setAnchorPoint(const Vec2& anchor);
    [[nodiscard]] const Vec2& getAnchorPoint() const { return anchor_; }
    virtual void setContentSize(const Size& size);
    [[nodiscard]] const Size& getContentSize() const { return contentSize_; }
    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY) {
        setScaleX(scaleX);
        setScaleY(scaleY);
    }
    void setScaleX(float scaleX) {
        scaleX_ = scaleX;
        markTransformDirty();
    }
    void setScaleY(float scaleY) {
        scaleY_ = scaleY;
        markTransformDirty();
    }
    // The x scale (as a uniform scale would be read back).
    [[nodiscard]] float getScale() const { return scaleX_; }
    [[nodiscard]] float getScaleX() const { return scaleX_; }
    [[nodiscard]] float getScaleY() const { return scaleY_; }
    virtual void setRotation(float degrees);
    [[nodiscard]] float getRotation() const { return rotation_; }

    // Appearance. Opacity and colour apply to this node; with cascading on (off by default), the
    // displayed values are multiplied down the tree.
    virtual void setVisible(bool visible);
    [[nodiscard]] bool isVisible() const { return visible_; }
    virtual void setOpacity(uint8_t opacity);
    [[nodiscard]] uint8_t getOpacity() const { return opacity_; }
    [[nodiscard]] uint8_t getDisplayedOpacity() const {
        return parent_ != nullptr && parent_->cascadeOpacity_ ? cascadedOpacity() : opacity_;
    }
    virtual void setColor(const Color3B& color);
    [[nodiscard]] const Color3B& getColor() const { return color_; }
    [[nodiscard]] Color3B getDisplayedColor() const {
        return parent_ != nullptr && parent_->cascadeColor_ ? cascadedColor() : color_;
    }
    // Both at once, as a vertex takes them.
    [[nodiscard]] Color4B getDisplayedColor4B() const {
        return parent_ == nullptr || !(parent_->cascadeColor_ || parent_->cascadeOpacity_) ? Color4B{color_, opacity_}
                                                                                           : cascadedColor4B();
    }
    void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
    void setCascadeColorEnabled(bool enabled) { cascadeColor_ = enabled; }

    // Identity.
    virtual void setLocalZOrder(int z);
    [[nodiscard]] int getLocalZOrder() const { return localZOrder_; }
    void setTag(int tag) { tag_ = tag; }
    [[nodiscard]] int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    [[nodiscard]] const std::string& getName() const { return name_; }

    // Transforms and spaces. "World" is the running scene's space (design points).
    [[nodiscard]] const AffineTransform& getNodeToParentTransform() const {
        if (transformDirty_) {
            updateLocalTransform();
        }
        return localTransform_;
    }
    [[nodiscard]] AffineTransform getParentToNodeTransform() const;
    [[nodiscard]] AffineTransform getNodeToWorldTransform() const;
    [[nodiscard]] AffineTransform getWorldToNodeTransform() const;
    [[nodiscard]] Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    [[nodiscard]] Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The content rectangle in the parent's space; no area when a scale is 0.
    [[nodiscard]] Rect getBoundingBox() const;

    // Actions (through the director's action manager).
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    [[nodiscard]] Action* getActionByTag(int tag) const;
    [[nodiscard]] std::size_t getNumberOfRunningActions() const;

    // Scheduling (through the director's scheduler); keys identify callbacks on this node.
    void schedule(SchedulerCallback callback, float interval, const std::string& key);
    void schedule(SchedulerCallback callback, float interval, unsigned repeat, float delay, const std::string& key);
    void scheduleOnce(SchedulerCallback callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    [[nodiscard]] bool isScheduled(const std::string& key) const;
    // Member-function forms: the member function itself is the key.
    template <class T>
    void schedule(void (T::*selector)(float), float interval) {
        schedule(bind(selector), interval, keyOf(selector));
    }
    template <class T>
    void schedule(void (T::*selector)(float), float interval, unsigned repeat, float delay) {
        schedule(bind(selector), interval, repeat, delay, keyOf(selector));
    }
    template <class T>
    void scheduleOnce(void (T::*selector)(float), float delay) {
        scheduleOnce(bind(selector), delay, keyOf(selector));
    }
    template <class T>
    void unschedule(void (T::*selector)(float)) {
        unschedule(keyOf(selector));
    }
    template <class T>
    [[nodiscard]] bool isScheduled(void (T::*selector)(float)) const {
        return isScheduled(keyOf(selector));
    }
    // update(dt) every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    void unscheduleAllCallbacks();

    // Lifecycle, called by the tree; overrides must call the base.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and callbacks of this node and its subtree.
    virtual void cleanup();
    [[nodiscard]] bool isRunning() const { return running_; }

    virtual void update(float dt);

    // Rendering: visit() draws this node and its children in order (negative z before the node itself,
    // the rest after) into the list, with the parent's world transform; draw() emits this node's own
    // triangles with its world transform. Invisible nodes draw nothing, children included.
    virtual void visit(DrawList& list, const AffineTransform& parentToWorld);
    virtual void draw(DrawList& list, const AffineTransform& nodeToWorld);

protected:
    Node();
    ~Node() override;

    // The part of visit() before drawing, for a subclass's own leaf visit: false for an invisible node,
    // else the world transform is brought up to date (worldTransform() then holds it).
    bool prepareVisit(const AffineTransform& parentToWorld) {
        if (!visible_) {
            return false;
        }
        if (worldDirty_ || !sameBits(parentToWorld, visitedParentToWorld_)) {
            updateWorldTransform(parentToWorld);
        }
        return true;
    }
    [[nodiscard]] const AffineTransform& worldTransform() const { return worldTransform_; }

private:
    template <class T>
    SchedulerCallback bind(void (T::*selector)(float)) {
        T* self = static_cast<T*>(this);
        return [self, selector](float dt) { (self->*selector)(dt); };
    }
    template <class T>
    static std::string keyOf(void (T::*selector)(float)) {
        std::string key(sizeof selector, '\0');
        std::memcpy(key.data(), &selector, sizeof selector);
        return key;
    }
    // The displayed values under a cascading parent: every sprite asks each frame, few cascade.
    [[nodiscard]] uint8_t cascadedOpacity() const;
    [[nodiscard]] Color3B cascadedColor() const;
    [[nodiscard]] Color4B cascadedColor4B() const;
    void insertChild(Node* child, int localZOrder);
    void sortChildrenIfNeeded() const;
    void markTransformDirty() {
        shapeDirty_ = true;
        markMoved();
    }
    // Only the position changed: the rotated and scaled axes stay.
    void markMoved() {
        transformDirty_ = true;
        worldDirty_ = true;
    }
    void updateLocalTransform() const;
    void updateWorldTransform(const AffineTransform& parentToWorld);
    void visitChildren(DrawList& list);

    // What a frame's visit and draw read comes first, so that it shares few cache lines.
    // The last visit's world transform and the parent's it came from: a node that stayed where it was
    // under a parent that did not move keeps it without a multiplication.
    AffineTransform worldTransform_;
    AffineTransform visitedParentToWorld_;
    mutable AffineTransform localTransform_; // cached getNodeToParentTransform()
    mutable Vec2 anchorOffset_;              // the anchor point's place under rotation and scale
    mutable bool transformDirty_ = true;
    mutable bool shapeDirty_ = true; // rotation, scale, anchor or size changed: more than the position
    bool worldDirty_ = true; // the local transform changed since worldTransform_ was worked out
    bool visible_ = true;
    Color3B color_;
    uint8_t opacity_ = 255; // right after the colour: the two read as one vertex colour
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    mutable bool childrenNeedSort_ = false;
    bool running_ = false;
    int localZOrder_ = 0;
    Node* parent_ = nullptr;              // not owning
    mutable std::vector<Node*> children_; // each retained
    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    unsigned arrivalOrder_ = 0;
    unsigned nextArrivalOrder_ = 0; // handed to the next child added or re-ordered
    int tag_ = kInvalidTag;
    std::string name_;
};

} // namespace engine
