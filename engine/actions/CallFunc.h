// CallFunc: calls a function once, at once. The function may stop or start actions, its own included.
#pragma once

#include "engine/actions/ActionInstant.h"

#include <functional>

namespace engine {

class CallFunc : public ActionInstant {
public:
    // An empty function makes an action that does nothing.
    static CallFunc* create(std::function<void()> function);
    [[nodiscard]] CallFunc* clone() const override;

    void update(float t) override;

private:
    explicit CallFunc(std::function<void()> function);

    std::function<void()> function_;
};

} // namespace engine
