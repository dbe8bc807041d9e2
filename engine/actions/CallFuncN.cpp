/*
 * Hands the current target to the held function from update(); with no function, or once stop()
 * has cleared the target, nothing is called.
 */
#include "engine/actions/CallFuncN.h"

#include <utility>

namespace engine {

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    auto* action = new CallFuncN(std::move(function));
    action->autorelease();
    return action;
}

CallFuncN::CallFuncN(std::function<void(Node*)> function) : function_(std::move(function)) {}

CallFuncN* CallFuncN::clone() const {
    return create(function_);
}

void CallFuncN::update(float /*t*/) {
    if (function_ && target_) {
        function_(target_);
    }
}

} // namespace engine
