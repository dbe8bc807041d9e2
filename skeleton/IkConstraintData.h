// IkConstraintData: one inverse-kinematics constraint of a skeleton file: one bone aims at a target
// bone, or a parent and its child bend like an arm so that the child reaches the target.
#pragma once

#include <string>
#include <vector>

namespace skeleton {

struct IkConstraintData {
    std::string name;
    int order = 0;
    std::vector<int> bones; // one bone, or a parent then its child
    int target = 0;
    float mix = 1; // 0: no effect, 1: full
    int bendDirection = 1; // +1 bends counter-clockwise, -1 clockwise
    bool compress = false; // one bone: shrink to the target
    bool stretch = false; // one bone: grow to the target
    bool uniform = false; // stretch or compress both axes
};

} // namespace skeleton
