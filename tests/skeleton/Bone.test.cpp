/*
 * Checks the world matrix and position a child bone gets from its parent, the skeleton placement
 * and its inherit mode. The table test builds a two-bone skeleton for each case, overwrites the
 * child's pose, updates the world transform and compares the result with hand-worked numbers. A
 * second test reads rotations and scales derived from the world matrix.
 */
#include "skeleton/Skeleton.h"

#include <gtest/gtest.h>

namespace skeleton {
namespace {

// Rows are (a b) and (c d), so the bone's x axis is the column (a, c) and its y axis the column
// (b, d).
struct Matrix {
    float a, b, c, d;
};

struct InheritCase {
    const char* name;
    BoneData parent; // the root
    // Left empty for most cases; the mirrored ones flip x and move the skeleton to x = 100.
    Placement placement;
    BonePose child; // x = 5 along the parent's x axis
    Matrix expected;
    // The same for every mode of one parent, since the mode changes the child's axes but not where
    // it is attached. With the rotated parent, x axis (0, 2), the child lands at (10 + 5 * 0, 20 +
    // 5 * 2) = (10, 30).
    float worldX, worldY;
};

// Sits at (10, 20) rather than the origin, so a lost parent translation shows up in the expected
// positions.
BoneData root(float rotation, float scaleX, float scaleY) {
    BoneData bone;
    bone.name = "root";
    bone.x = 10;
    bone.y = 20;
    bone.rotation = rotation;
    bone.scaleX = scaleX;
    bone.scaleY = scaleY;
    return bone;
}

BonePose child(float rotation, Inherit inherit) {
    BonePose pose;
    pose.x = 5;
    pose.rotation = rotation;
    pose.inherit = inherit;
    return pose;
}

// Takes the pose by value, so the result is a changed copy that keeps its x, rotation and inherit
// mode. A shearY of 90 turns the y axis from 90° to 180°, which is how a scaleY of 3 becomes the
// axis (-3, 0).
BonePose scaledAndSheared(BonePose pose, float scaleX, float scaleY, float shearY) {
    pose.scaleX = scaleX;
    pose.scaleY = scaleY;
    pose.shearY = shearY;
    return pose;
}

// Expected matrices worked out by hand from the parent matrix, the skeleton scale and each mode.
const InheritCase kCases[] = {
    // Parent turned 90° and stretched 2x along its own x axis: [0 -1; 2 0] at (10, 20).
    {"rotated normal", root(90, 2, 1), {}, child(0, Inherit::Normal), {0, -1, 2, 0}, 10, 30},
    {"rotated onlyTranslation", root(90, 2, 1), {}, child(0, Inherit::OnlyTranslation), {1, 0, 0, 1}, 10, 30},
    {"rotated noRotationOrReflection", root(90, 2, 1), {}, child(0, Inherit::NoRotationOrReflection), {1, 0, 0, 2}, 10, 30},
    {"rotated noScale", root(90, 2, 1), {}, child(0, Inherit::NoScale), {0, -1, 1, 0}, 10, 30},
    {"rotated noScaleOrReflection", root(90, 2, 1), {}, child(0, Inherit::NoScaleOrReflection), {0, -1, 1, 0}, 10, 30},
    // The child's own scale and shear still apply: axes (2, 0) and (-3, 0), turned 90°.
    {"rotated noScale, scaled and sheared", root(90, 2, 1), {}, scaledAndSheared(child(0, Inherit::NoScale), 2, 3, 90),
     {0, 0, 2, -3}, 10, 30},
    // Reflected parent [-1 0; 0 1]; the child turns 90°.
    {"reflected normal", root(0, -1, 1), {}, child(90, Inherit::Normal), {0, 1, 1, 0}, 5, 20},
    {"reflected onlyTranslation", root(0, -1, 1), {}, child(90, Inherit::OnlyTranslation), {0, -1, 1, 0}, 5, 20},
    {"reflected noRotationOrReflection", root(0, -1, 1), {}, child(90, Inherit::NoRotationOrReflection), {0, -1, 1, 0}, 5, 20},
    {"reflected noScale", root(0, -1, 1), {}, child(90, Inherit::NoScale), {0, 1, 1, 0}, 5, 20},
    {"reflected noScaleOrReflection", root(0, -1, 1), {}, child(90, Inherit::NoScaleOrReflection), {0, -1, 1, 0}, 5, 20},
    // Mirrored skeleton (scale x -1, placed at (100, 0)): every mode mirrors like normal does.
    {"mirrored normal", root(0, 1, 1), {100, 0, -1, 1}, child(90, Inherit::Normal), {0, 1, 1, 0}, 85, 20},
    {"mirrored onlyTranslation", root(0, 1, 1), {100, 0, -1, 1}, child(90, Inherit::OnlyTranslation), {0, 1, 1, 0}, 85, 20},
    {"mirrored noRotationOrReflection", root(0, 1, 1), {100, 0, -1, 1}, child(90, Inherit::NoRotationOrReflection), {0, 1, 1, 0}, 85, 20},
    {"mirrored noScale", root(0, 1, 1), {100, 0, -1, 1}, child(90, Inherit::NoScale), {0, 1, 1, 0}, 85, 20},
    {"mirrored noScaleOrReflection", root(0, 1, 1), {100, 0, -1, 1}, child(90, Inherit::NoScaleOrReflection), {0, 1, 1, 0}, 85, 20},
};

TEST(BoneWorldTransform, EveryInheritModeUnderRotatedReflectedAndMirroredParents) {
    for (const InheritCase& c : kCases) {
        SCOPED_TRACE(c.name);
        auto data = std::make_shared<SkeletonData>();
        // The parent goes in first because the child refers to it by index 0.
        data->bones.push_back(c.parent);
        BoneData bone;
        bone.name = "child";
        bone.parent = 0;
        data->bones.push_back(bone);
        Skeleton skeleton(data);
        skeleton.setPlacement(c.placement);
        // Replaces the whole pose, inherit mode included, so the child's setup values have no part
        // in the result. It must come before the world update, which reads it.
        skeleton.bone(1).pose() = c.child;
        skeleton.updateWorldTransform();
        const Bone& result = skeleton.bones()[1];
        EXPECT_NEAR(result.getA(), c.expected.a, 1e-5);
        EXPECT_NEAR(result.getB(), c.expected.b, 1e-5);
        EXPECT_NEAR(result.getC(), c.expected.c, 1e-5);
        EXPECT_NEAR(result.getD(), c.expected.d, 1e-5);
        EXPECT_NEAR(result.getWorldX(), c.worldX, 1e-4);
        EXPECT_NEAR(result.getWorldY(), c.worldY, 1e-4);
    }
}

TEST(BoneWorldTransform, DerivedValuesSumRotationsAndKeepShear) {
    auto data = std::make_shared<SkeletonData>();
    // The scale is even on both axes, so the parent does not skew the child and the rotations
    // simply add up: 30 + 45 = 75.
    data->bones.push_back(root(30, 2, 2));
    BoneData bone;
    bone.name = "child";
    bone.parent = 0;
    bone.rotation = 45;
    bone.scaleX = 0.5f;
    bone.shearY = 20; // tilts only the y axis
    data->bones.push_back(bone);
    Skeleton skeleton(data);
    // Read right after construction with no update call, so the test relies on the constructor
    // having computed the world transforms.
    const Bone& result = *skeleton.findBone("child");
    EXPECT_NEAR(result.getWorldRotationX(), 75, 1e-4);
    // The raw sum is 185°, which atan2 reports as -175°.
    EXPECT_NEAR(result.getWorldRotationY(), 75 + 90 + 20 - 360, 1e-4); // atan2 range
    // Parent and child scales multiply: 2 * 0.5 along x and 2 * 1 along y. The shear tilts the y
    // axis without changing its length.
    EXPECT_NEAR(result.getWorldScaleX(), 1, 1e-5);
    EXPECT_NEAR(result.getWorldScaleY(), 2, 1e-5);
    EXPECT_FLOAT_EQ(result.getRotation(), 45);
}

} // namespace
} // namespace skeleton
