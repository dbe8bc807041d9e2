// CallFuncN: calls a function with the action's node once, at once.
#pragma once

#include "engine/actions/ActionInstant.h"

#include <functional>

namespace engine {

class CallFuncN : public ActionInstant {
public:
    // An empty function makes an action that does nothing.
    static CallFuncN* create(std::function<void(Node*)> function);
    [[nodiscard]] CallFuncN* clone() const override;

    void update(float t) override;

private:
    explicit CallFuncN(std::function<void(Node*)> function);

    std::function<void(Node*)> function_;
};

} // namespace engine
