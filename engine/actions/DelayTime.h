// DelayTime: does nothing for a while; it only takes up time in a sequence.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    [[nodiscard]] DelayTime* clone() const override;

private:
    explicit DelayTime(float duration);
};

} // namespace engine
