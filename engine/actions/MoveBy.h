// MoveBy: moves a node by a fixed offset over time, from wherever it is when the action starts.
// Each restart (in a sequence or repeat) moves by the offset again, so repeats add up.
// Moves stack: whatever else moved the node since the last update (another move, a jump) shifts this
// path by as much, so a node can glide in and hop at the same time.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Vec2.h"

namespace engine {

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    [[nodiscard]] MoveBy* clone() const override;

    void startWithTarget(Node* target) override;
    // Extrapolates for t outside [0, 1] (overshooting eases).
    void update(float t) override;

protected:
    MoveBy(float duration, const Vec2& delta);

    Vec2 delta_;
    Vec2 start_;
    Vec2 end_;
    Vec2 lastWritten_;
};

} // namespace engine
