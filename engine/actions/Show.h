// Show: Makes a node visible, at once.
#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

class Show : public ActionInstant {
public:
    static Show* create();
    [[nodiscard]] Show* clone() const override;

    void update(float t) override;

private:
    Show() = default;
};

} // namespace engine
