// JumpBy: hops a node along a straight move by `delta`: `jumps` parabolic hops of apex `height` above
// the line (negative height hops downward), from where it is when the action starts. It lands
// exactly on start + delta. Like moves, jumps stack with whatever else moves the node meanwhile.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Vec2.h"

namespace engine {

class JumpBy : public ActionInterval {
public:
    // A negative number of jumps counts as 0 (a plain move).
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    [[nodiscard]] JumpBy* clone() const override;

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    JumpBy(float duration, const Vec2& given, float height, int jumps);

    Vec2 given_; // the offset here, the landing point in JumpTo
    float height_;
    int jumps_;
    Vec2 start_;
    Vec2 end_;
    Vec2 lastWritten_;
};

} // namespace engine
