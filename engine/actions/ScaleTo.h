// ScaleTo: scales a node to a fixed x and y scale over time, from its scale when the action starts.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Vec2.h"

namespace engine {

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    [[nodiscard]] ScaleTo* clone() const override;

    void startWithTarget(Node* target) override;
    // Extrapolates for t outside [0, 1] (overshooting eases).
    void update(float t) override;

protected:
    ScaleTo(float duration, const Vec2& scale);

    Vec2 given_; // the end scale here, the factors in ScaleBy
    Vec2 start_;
    Vec2 end_;
};

} // namespace engine
