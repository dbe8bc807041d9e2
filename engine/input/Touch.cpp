/*
 * Starts a touch with its start and previous positions equal to the first one, so the delta is
 * zero until moveTo is called.
 */
#include "engine/input/Touch.h"

namespace engine {

Touch::Touch(int id, Vec2 viewLocation, Vec2 designLocation)
    : id_(id), viewLocation_(viewLocation), previousViewLocation_(viewLocation), startViewLocation_(viewLocation),
      location_(designLocation), previousLocation_(designLocation), startLocation_(designLocation) {}

void Touch::moveTo(Vec2 viewLocation, Vec2 designLocation) {
    // Saved before the overwrite below, or getDelta() would stay zero.
    previousViewLocation_ = viewLocation_;
    previousLocation_ = location_;
    viewLocation_ = viewLocation;
    location_ = designLocation;
}

} // namespace engine
