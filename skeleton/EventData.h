// EventData: one event a skeleton file declares, with the values its keys start from.
#pragma once

#include <string>

namespace skeleton {

struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    std::string audioPath; // empty: no sound
    float volume = 1;
    float balance = 0;
};

} // namespace skeleton
