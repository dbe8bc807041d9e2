// FadeOut: fades a node to zero opacity over time, from its opacity when the action starts (a node already
// there does not change).
#pragma once

#include "engine/actions/FadeTo.h"

namespace engine {

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    [[nodiscard]] FadeOut* clone() const override;

private:
    explicit FadeOut(float duration);
};

} // namespace engine
