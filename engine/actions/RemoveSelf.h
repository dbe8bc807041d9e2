// RemoveSelf: removes its node from the node's parent, with cleanup (which stops the node's actions,
// this one and its sequence included).
#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();
    [[nodiscard]] RemoveSelf* clone() const override;

    void update(float t) override;

private:
    RemoveSelf() = default;
};

} // namespace engine
