// ScaleBy: multiplies a node's x and y scale by fixed factors over time, from its scale when the
// action starts; repeats compound.
#pragma once

#include "engine/actions/ScaleTo.h"

namespace engine {

class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    [[nodiscard]] ScaleBy* clone() const override;

    void startWithTarget(Node* target) override;

private:
    ScaleBy(float duration, const Vec2& factors);
};

} // namespace engine
