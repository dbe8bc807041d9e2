// Event: one key of an animation's event timeline: which event fires, when, and its values there.
#pragma once

#include "skeleton/EventData.h"

#include <string>

namespace skeleton {

struct Event {
    const EventData* data = nullptr; // owned by the skeleton data
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    float volume = 1;
    float balance = 0;
};

} // namespace skeleton
