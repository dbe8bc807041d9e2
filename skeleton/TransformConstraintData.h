// TransformConstraintData: one transform constraint of a skeleton file: bones pulled toward a target
// bone's transform (plus offsets), in world or local space, absolutely or added on.
// TransformConstraintPose holds the mixes animations may change; each skeleton keeps its own.
// Mixes may be negative: exports use -1 to mirror a movement.
#pragma once

#include <string>
#include <vector>

namespace skeleton {

struct TransformConstraintPose {
    float mixRotate = 1, mixX = 1, mixY = 1, mixScaleX = 1, mixScaleY = 1, mixShearY = 1;
};

struct TransformConstraintData {
    std::string name;
    int order = 0;
    bool skinRequired = false; // active only while the current skin lists it
    std::vector<int> bones;
    int target = 0;
    bool local = false;
    bool relative = false;
    // Offsets added to the target's values (degrees, skeleton units, scale).
    float offsetRotation = 0, offsetX = 0, offsetY = 0, offsetScaleX = 0, offsetScaleY = 0, offsetShearY = 0;
    TransformConstraintPose setup;
};

} // namespace skeleton
