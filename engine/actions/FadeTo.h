// FadeTo: changes a node's opacity (0-255) to a fixed value over time, from its opacity when the action
// starts. Values beyond the range (overshooting eases) are clamped when written.
#pragma once

#include "engine/actions/ActionInterval.h"

#include <cstdint>

namespace engine {

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    [[nodiscard]] FadeTo* clone() const override;

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    FadeTo(float duration, uint8_t opacity);

    uint8_t end_;

private:
    float start_ = 0;
};

} // namespace engine
