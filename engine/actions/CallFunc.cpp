/*
 * Calls the held function from update(), whatever t is, and skips an empty one. A clone gets its
 * own copy of the function object.
 */
#include "engine/actions/CallFunc.h"

#include <utility>

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function) {
    auto* action = new CallFunc(std::move(function));
    action->autorelease();
    return action;
}

CallFunc::CallFunc(std::function<void()> function) : function_(std::move(function)) {}

CallFunc* CallFunc::clone() const {
    return create(function_);
}

void CallFunc::update(float /*t*/) {
    if (function_) {
        function_();
    }
}

} // namespace engine
