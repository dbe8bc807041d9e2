// Action: something a node does over time. The action manager steps running actions once a frame
// with the frame's dt; an interval action maps its elapsed time to update(t) with t in [0, 1];
// an instant action does its work in update(1) on its first step. stop() is called exactly once
// for every started action: when it finishes, when its node stops it or stops all its actions, and
// when the node is removed (cleaned up). A duration of 0 or less completes on the first step.
#pragma once

#include "engine/base/Ref.h"

#include <cmath>

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // Deep copy, unstarted; sequences and repeats run copies so one action object can be reused.
    [[nodiscard]] virtual Action* clone() const = 0;

    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual void step(float dt) = 0;
    virtual void update(float t);
    [[nodiscard]] virtual bool isDone() const;
    // step(dt), then isDone(): the manager asks both of every running action each frame, in one call.
    virtual bool stepAndCheckDone(float dt) {
        step(dt);
        return isDone();
    }

    [[nodiscard]] Node* getTarget() const { return target_; }
    [[nodiscard]] Node* getOriginalTarget() const { return originalTarget_; }
    [[nodiscard]] int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;
    ~Action() override = default;

    Node* target_ = nullptr;         // not owning: the node owns its actions through the manager
    Node* originalTarget_ = nullptr; // not owning
    int tag_ = kInvalidTag;
};

// An action with a duration in seconds: the kind that sequences, spawns, repeats and eases hold.
class FiniteTimeAction : public Action {
public:
    [[nodiscard]] FiniteTimeAction* clone() const override = 0;
    [[nodiscard]] float getDuration() const { return duration_; }
    // A negative or non-finite duration is kept as 0, so that steps and containers use it unchecked.
    void setDuration(float duration) { duration_ = duration > 0 && std::isfinite(duration) ? duration : 0.0f; }

protected:
    float duration_ = 0; // positive and finite, or 0: only setDuration() writes it
};

} // namespace engine
