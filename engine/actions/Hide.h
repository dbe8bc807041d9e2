// Hide: Makes a node invisible, at once.
#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

class Hide : public ActionInstant {
public:
    static Hide* create();
    [[nodiscard]] Hide* clone() const override;

    void update(float t) override;

private:
    Hide() = default;
};

} // namespace engine
