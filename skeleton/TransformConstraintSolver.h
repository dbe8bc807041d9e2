// TransformConstraintSolver: applies a transform constraint to a posed skeleton. World modes edit the
// bones' world transforms and then work their applied poses back out; local modes edit the applied
// poses and recompute the world transforms.
#pragma once

#include "skeleton/TransformConstraintData.h"

namespace skeleton {

class Skeleton;

class TransformConstraintSolver {
public:
    static void apply(Skeleton& skeleton, const TransformConstraintData& constraint,
                      const TransformConstraintPose& pose);
};

} // namespace skeleton
