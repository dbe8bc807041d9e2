// IkSolver: applies an IK constraint to a posed skeleton by turning (and, for one bone, optionally
// stretching) the constrained bones' applied values, then recomputing their world transforms.
// Two bones are solved as a triangle in world space; each bone then aims at its point through its
// parent's inverse transform, so mirrored skeletons and reflected parents bend the right way.
// Exact for bones that inherit normally with uniform scale; softness is not modelled.
#pragma once

#include "skeleton/IkConstraintData.h"

namespace skeleton {

class Skeleton;

class IkSolver {
public:
    static void apply(Skeleton& skeleton, const IkConstraintData& constraint);
};

} // namespace skeleton
