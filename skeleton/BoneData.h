// BoneData: a bone's setup values as the skeleton file gives them (already multiplied by the loader
// scale). Shared read-only by every skeleton instance made from the same data.
#pragma once

#include <string>

namespace skeleton {

// How a bone takes its parent's world transform; translation is always inherited.
enum class Inherit { Normal, OnlyTranslation, NoRotationOrReflection, NoScale, NoScaleOrReflection };

struct BoneData {
    std::string name;
    int parent = -1; // index of an earlier bone, -1 for the root
    float length = 0;
    float x = 0, y = 0;
    float rotation = 0; // degrees, counter-clockwise
    float scaleX = 1, scaleY = 1;
    float shearX = 0, shearY = 0;
    Inherit inherit = Inherit::Normal;
    bool skinRequired = false; // active only while the current skin lists it
};

} // namespace skeleton
