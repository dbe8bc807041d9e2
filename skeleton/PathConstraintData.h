// PathConstraintData: one path constraint of a skeleton file: bones laid along the path attachment
// of a target slot, spaced by their lengths or evenly, turned along the path or toward each other.
// PathConstraintPose holds the values animations may change; each skeleton keeps its own.
#pragma once

#include <string>
#include <vector>

namespace skeleton {

enum class PathPositionMode { Percent, Fixed };
enum class PathSpacingMode { Length, Fixed, Percent, Proportional };
enum class PathRotateMode { Tangent, Chain, ChainScale };

struct PathConstraintPose {
    float position = 0; // along the path: a fraction of it (percent) or skeleton units (fixed)
    float spacing = 0;
    float mixRotate = 1, mixX = 1, mixY = 1;
};

struct PathConstraintData {
    std::string name;
    int order = 0;
    bool skinRequired = false; // active only while the current skin lists it
    std::vector<int> bones;
    int target = 0; // slot
    PathPositionMode positionMode = PathPositionMode::Percent;
    PathSpacingMode spacingMode = PathSpacingMode::Length;
    PathRotateMode rotateMode = PathRotateMode::Tangent;
    float offsetRotation = 0; // degrees
    PathConstraintPose setup;
};

} // namespace skeleton
