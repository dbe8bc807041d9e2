// SlotData: a slot's setup state (bone, tint, dark tint, setup attachment key, blend mode).
#pragma once

#include "engine/base/Color.h"

#include <string>

namespace skeleton {

enum class BlendMode { Normal, Additive, Multiply, Screen };

struct SlotData {
    std::string name;
    int bone = 0;
    engine::Color4F color;
    engine::Color4F darkColor{0, 0, 0, 1};
    bool hasDarkColor = false;
    std::string attachmentName; // skin key; empty: none
    BlendMode blend = BlendMode::Normal;
};

} // namespace skeleton
