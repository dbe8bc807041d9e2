// DeviceClassifier: sorts the reported window size into the game's layout classes (tablet, small
// phone, large phone) and gives the design size and phone margin that go with it.
#pragma once

#include "engine/base/Size.h"

struct DeviceProfile {
    bool isIphone5 = false;
    bool isIphone6 = false;
    int i5Width = 0;
    engine::Size screenSize;
};

class DeviceClassifier {
public:
    // Exact float comparison with the fixed phone sizes, portrait when width < height.
    [[nodiscard]] static DeviceProfile classify(engine::Size reported);
};
