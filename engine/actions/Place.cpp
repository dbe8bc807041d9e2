/*
 * Writes the position directly, so a MoveBy or JumpBy running on the same node takes the change as
 * outside movement and shifts its path.
 */
#include "engine/actions/Place.h"

#include "engine/scene/Node.h"

namespace engine {

Place* Place::create(const Vec2& position) {
    auto* action = new Place(position);
    action->autorelease();
    return action;
}

Place* Place::clone() const {
    return create(position_);
}

void Place::update(float /*t*/) {
    if (target_) {
        target_->setPosition(position_);
    }
}

} // namespace engine
