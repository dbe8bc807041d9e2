// RotateTo: turns a node to a fixed rotation (degrees) over time. It interpolates literally, without
// taking the short way round: from 0 to 1440 it turns four times and ends at exactly 1440, and a
// second rotate-to 1440 from there does not move.
#pragma once

#include "engine/actions/RotateBy.h"

namespace engine {

class RotateTo : public RotateBy {
public:
    static RotateTo* create(float duration, float degrees);
    [[nodiscard]] RotateTo* clone() const override;

    void startWithTarget(Node* target) override;

private:
    RotateTo(float duration, float degrees);
};

} // namespace engine
