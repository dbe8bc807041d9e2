/*
 * An action without duration: starting it on a node sets that node's local z-order, and clone()
 * hands the same value to create() for a new autoreleased action.
 */
#include "Classes/ZorderChange.h"

#include "engine/scene/Node.h"

ZorderChange* ZorderChange::create(unsigned zOrder) {
    auto* action = new ZorderChange(zOrder);
    action->autorelease();
    return action;
}

ZorderChange::ZorderChange(unsigned zOrder) : ActionInterval(0), zOrder_(zOrder) {}

ZorderChange* ZorderChange::clone() const {
    return create(zOrder_);
}

void ZorderChange::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    if (target != nullptr) {
        target->setLocalZOrder(static_cast<int>(zOrder_));
    }
}
