// IkSolver: applies an IK constraint to a posed skeleton by turning (and optionally stretching) the
// constrained bones' applied values, then recomputing their world transforms. One bone aims its x
// axis at the target in its parent's space. Two bones are solved as a triangle in the space of the
// parent bone's own parent, where the parent bone's local transform lives: exact under any rotation,
// shear or uneven scale above the chain. An unevenly scaled parent bone makes the child's reach an
// ellipse there, which is solved as such.
#pragma once

#include "skeleton/IkConstraintData.h"

namespace skeleton {

class Skeleton;

class IkSolver {
public:
    static void apply(Skeleton& skeleton, const IkConstraintData& constraint, const IkConstraintPose& pose);
};

} // namespace skeleton
