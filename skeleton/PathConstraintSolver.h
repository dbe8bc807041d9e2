// PathConstraintSolver: applies a path constraint to a posed skeleton: finds the points along the
// target slot's path (a chain of cubic Béziers, measured afresh each frame unless the path says
// otherwise), then moves and turns each bone's world transform toward them and works the applied
// poses back out.
#pragma once

#include "skeleton/PathConstraintData.h"

#include <vector>

namespace skeleton {

class Skeleton;

class PathConstraintSolver {
public:
    // Keeps its work arrays between calls, so a frame allocates nothing.
    void apply(Skeleton& skeleton, const PathConstraintData& constraint, const PathConstraintPose& pose);

private:
    struct Point {
        float x, y, angle; // angle in radians
    };
    std::vector<float> spaces_, boneLengths_, world_, curves_;
    std::vector<Point> points_;
};

} // namespace skeleton
