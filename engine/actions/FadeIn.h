// FadeIn: fades a node to full opacity over time, from its opacity when the action starts (a node already
// there does not change).
#pragma once

#include "engine/actions/FadeTo.h"

namespace engine {

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    [[nodiscard]] FadeIn* clone() const override;

private:
    explicit FadeIn(float duration);
};

} // namespace engine
