// RotateBy: turns a node by a fixed angle (degrees, clockwise positive) over time, from its rotation
// when the action starts. No wrapping: the rotation property accumulates.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    [[nodiscard]] RotateBy* clone() const override;

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    RotateBy(float duration, float degrees);

    float given_; // the angle here, the end rotation in RotateTo
    float start_ = 0;
    float end_ = 0;
};

} // namespace engine
