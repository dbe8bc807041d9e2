// IkConstraintData: one inverse-kinematics constraint of a skeleton file: one bone aims at a target
// bone, or a parent and its child bend like an arm so that the child reaches the target.
// IkConstraintPose holds the values animations may change; each skeleton keeps its own.
#pragma once

#include <string>
#include <vector>

namespace skeleton {

struct IkConstraintPose {
    float mix = 1; // 0: no effect, 1: full
    float softness = 0; // two bones: how far short of full reach the chain starts to straighten slowly
    int bendDirection = 1; // +1 bends counter-clockwise, -1 clockwise
    bool compress = false; // shrink along the bone to a near target
    bool stretch = false; // grow along the bone to a far target
};

struct IkConstraintData {
    std::string name;
    int order = 0;
    bool skinRequired = false; // active only while the current skin lists it
    std::vector<int> bones; // one bone, or a parent then its child
    int target = 0;
    IkConstraintPose setup;
    bool uniform = false; // stretch or compress both axes
};

} // namespace skeleton
