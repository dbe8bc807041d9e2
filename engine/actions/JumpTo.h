// JumpTo: hops a node to a fixed position; the hops are those of JumpBy with delta = position - start.
#pragma once

#include "engine/actions/JumpBy.h"

namespace engine {

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    [[nodiscard]] JumpTo* clone() const override;

    void startWithTarget(Node* target) override;

private:
    JumpTo(float duration, const Vec2& position, float height, int jumps);
};

} // namespace engine
