// MoveTo: moves a node to a fixed position over time, from wherever it is when the action starts.
// Restarted after arriving, it stays where it is.
#pragma once

#include "engine/actions/MoveBy.h"

namespace engine {

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    [[nodiscard]] MoveTo* clone() const override;

    void startWithTarget(Node* target) override;

private:
    MoveTo(float duration, const Vec2& position);

    Vec2 destination_;
};

} // namespace engine
