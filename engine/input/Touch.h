// Touch: one finger (or the mouse) on the screen, from its start to its end. Locations come in view
// coordinates (window pixels, origin top-left, y down) and in design points (origin bottom-left, y up,
// as Director::convertToGL gives them). The touch dispatcher owns every Touch; handlers get pointers
// that are valid only during the call.
#pragma once

#include "engine/base/Vec2.h"

namespace engine {

class Touch {
public:
    Touch(int id, Vec2 viewLocation, Vec2 designLocation);

    // Records a new position; the current one becomes the previous one.
    void moveTo(Vec2 viewLocation, Vec2 designLocation);

    [[nodiscard]] int getId() const { return id_; }
    // Design points.
    [[nodiscard]] Vec2 getLocation() const { return location_; }
    [[nodiscard]] Vec2 getPreviousLocation() const { return previousLocation_; }
    [[nodiscard]] Vec2 getStartLocation() const { return startLocation_; }
    [[nodiscard]] Vec2 getDelta() const { return location_ - previousLocation_; }
    // View coordinates.
    [[nodiscard]] Vec2 getLocationInView() const { return viewLocation_; }
    [[nodiscard]] Vec2 getPreviousLocationInView() const { return previousViewLocation_; }
    [[nodiscard]] Vec2 getStartLocationInView() const { return startViewLocation_; }

private:
    int id_;
    Vec2 viewLocation_;
    Vec2 previousViewLocation_;
    Vec2 startViewLocation_;
    Vec2 location_;
    Vec2 previousLocation_;
    Vec2 startLocation_;
};

} // namespace engine
