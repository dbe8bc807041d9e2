// ConstraintJsonValues: constraint values that a constraint and its keys both give, read the same
// way for both. 3.x has one mix for both translation axes (and, for transform constraints, one for
// both scale axes); 4.x gives each axis its own, the y one defaulting to the x one.
#pragma once

#include "skeleton/JsonValues.h"
#include "skeleton/PathConstraintData.h"
#include "skeleton/TransformConstraintData.h"

namespace skeleton {

inline TransformConstraintPose readTransformMixes(const json::Value& object, bool legacy) {
    TransformConstraintPose p;
    if (legacy) {
        p.mixRotate = json::number(object, "rotateMix", 1);
        p.mixX = p.mixY = json::number(object, "translateMix", 1);
        p.mixScaleX = p.mixScaleY = json::number(object, "scaleMix", 1);
        p.mixShearY = json::number(object, "shearMix", 1);
        return p;
    }
    p.mixRotate = json::number(object, "mixRotate", 1);
    p.mixX = json::number(object, "mixX", 1);
    p.mixY = json::number(object, "mixY", p.mixX);
    p.mixScaleX = json::number(object, "mixScaleX", 1);
    p.mixScaleY = json::number(object, "mixScaleY", p.mixScaleX);
    p.mixShearY = json::number(object, "mixShearY", 1);
    return p;
}

inline PathConstraintPose readPathMixes(const json::Value& object, bool legacy) {
    PathConstraintPose p;
    if (legacy) {
        p.mixRotate = json::number(object, "rotateMix", 1);
        p.mixX = p.mixY = json::number(object, "translateMix", 1);
        return p;
    }
    p.mixRotate = json::number(object, "mixRotate", 1);
    p.mixX = json::number(object, "mixX", 1);
    p.mixY = json::number(object, "mixY", p.mixX);
    return p;
}

// A fixed position, and a length or fixed spacing, are in skeleton units (times the loader scale).
inline float pathPositionScale(const PathConstraintData& c, float scale) {
    return c.positionMode == PathPositionMode::Fixed ? scale : 1;
}
inline float pathSpacingScale(const PathConstraintData& c, float scale) {
    return c.spacingMode == PathSpacingMode::Length || c.spacingMode == PathSpacingMode::Fixed ? scale : 1;
}

} // namespace skeleton
