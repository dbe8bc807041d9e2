/*
 * Checks transform constraints against fixed world results, in world and local, absolute and
 * relative modes, with 3.x and 4.x data. Each test assembles a small rig as JSON, reads it and
 * builds a Skeleton, whose constructor already applies the constraints, so results can be read at
 * once. After an animation or a skin change, updateWorldTransform() has to run before world values
 * are read. The version string in the JSON decides which mix names count and whether later
 * constraints build on an earlier one's result.
 */
#include "skeleton/Animation.h"
#include "skeleton/Skeleton.h"
#include "tests/skeleton/SkeletonTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace skeleton {
namespace {

// Brings an angle into -180 to 180 by taking off whole turns: 350 becomes 350 - 360 * 1 = -10.
// Applied to differences, it lets 359.999 and 0 count as 0.001 apart.
float near360(float degrees) { return degrees - 360 * std::round(degrees / 360); }

// The notes' rig: a target under a turned, unevenly scaled parent, and a bone under another parent.
std::string pullRig(const char* version, const std::string& constraint) {
    // The constraint text is spliced in right after the target's name, so it must be empty or
    // start with a comma.
    return std::string(R"({"skeleton": {"spine": ")") + version + R"("}, "bones": [{"name": "root"},
        {"name": "tparent", "parent": "root", "x": 40, "y": 10, "rotation": 25, "scaleX": 1.2, "scaleY": 0.8},
        {"name": "target", "parent": "tparent", "x": 30, "y": 20, "rotation": 40, "scaleX": 1.5, "scaleY": 0.5,
         "shearY": 10},
        {"name": "bparent", "parent": "root", "x": -20, "rotation": -15},
        {"name": "bone", "parent": "bparent", "x": 10, "y": 5, "rotation": 10}],
        "transform": [{"name": "t", "bones": ["bone"], "target": "target")" + constraint + "}]}";
}

// These are added to the target's values before mixing: the local relative case turns the bone by
// (40 + 15) * 0.5 = 27.5 degrees.
constexpr const char* kOffsets = R"(, "rotation": 15, "x": 5, "y": -3, "scaleX": 0.1, "scaleY": -0.2, "shearY": 5)";
constexpr const char* kMixes = R"(, "mixRotate": 0.5, "mixX": 0.5, "mixY": 0.25, "mixScaleX": 0.5,
    "mixScaleY": 0.75)";
// One translate mix serves both axes here. World y starts at 2.241 and is pulled towards 46.009: a
// mix of 0.5 gives 24.125, while the mixY of 0.25 above gives 13.183.
constexpr const char* kLegacyMixes = R"(, "rotateMix": 0.5, "translateMix": 0.5, "scaleMix": 0.5, "shearMix": 0.5)";

struct PullCase {
    const char* name;
    const char* version;
    std::string constraint;
    float rotationX, rotationY, scaleX, scaleY, x, y; // the bone's world result
};

TEST(TransformConstraint, EveryModeMatchesTheEditor) {
    const std::string offsets = std::string(kOffsets) + R"(, "mixShearY": 0.5)";
    // Absolute modes move the bone towards the target's value; relative ones add that value to the
    // bone's own. The bone's world rotation starts at -5 and the target's is 54.223, so absolute
    // gives -5 + (54.223 + 15 + 5) * 0.5 = 32.111 and relative gives -5 + (54.223 + 15) * 0.5 =
    // 29.611. Empty constraint text leaves the mixes at 1, which puts the bone on the target's own
    // transform.
    const PullCase cases[] = {
        {"world absolute", "4.2.0", offsets + kMixes, 32.111f, 140.389f, 1.34f, 0.495f, 31.506f, 13.183f},
        {"world absolute, one translate and scale mix", "3.8.99", offsets + kLegacyMixes, 32.111f, 140.389f, 1.34f,
         0.6633f, 31.506f, 24.125f},
        {"world relative", "4.2.0", offsets + kMixes + R"(, "relative": true)", 29.611f, 137.889f, 1.34f, 0.495f,
         26.983f, 13.743f},
        {"local absolute", "4.2.0",
         kOffsets + std::string(kMixes) + R"(, "local": true, "mixShearY": 0)", 17.5f, 107.499f, 1.3f, 0.475f, 3.804f, 1.904f},
        {"local relative", "4.2.0", offsets + kMixes + R"(, "local": true, "relative": true)", 22.5f, 120, 1.3f,
         0.475f, 8.957f, 1.817f},
        {"world absolute, full mixes", "4.2.0", "", 54.223f, 175.777f, 1.58f, 0.5267f, 65.865f, 39.715f},
        {"world absolute, full mixes", "3.8.99", "", 54.223f, 175.777f, 1.58f, 0.5267f, 65.865f, 39.715f},
    };
    for (const PullCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.version);
        auto data = test::readJson(pullRig(c.version, c.constraint));
        ASSERT_NE(data, nullptr);
        Skeleton skeleton(data);
        const Bone& bone = *skeleton.findBone("bone");
        EXPECT_NEAR(near360(bone.getWorldRotationX() - c.rotationX), 0, 2e-3);
        EXPECT_NEAR(near360(bone.getWorldRotationY() - c.rotationY), 0, 2e-3);
        EXPECT_NEAR(bone.getWorldScaleX(), c.scaleX, 2e-4);
        EXPECT_NEAR(bone.getWorldScaleY(), c.scaleY, 2e-4);
        EXPECT_NEAR(bone.getWorldX(), c.x, 2e-3);
        EXPECT_NEAR(bone.getWorldY(), c.y, 2e-3);
    }
}

// Both bones hang from an unturned, unscaled root, so local and world values agree before the
// constraint and the expected numbers can be worked out from the JSON alone.
std::string scaledPair(const std::string& constraint) {
    return R"({"skeleton": {"spine": "4.2.0"}, "bones": [{"name": "root"},
        {"name": "target", "parent": "root", "x": 30, "y": 10, "scaleX": 1.5, "scaleY": 0.5},
        {"name": "bone", "parent": "root", "x": 10, "scaleX": 2, "scaleY": 0.5}],
        "transform": [{"name": "t", "bones": ["bone"], "target": "target")" + constraint + "}]}";
}

// Local absolute scale divides by the bone's own scale, as the editor does; negative mixes mirror a
// movement in world-relative mode, while a negative scale mix in world-absolute mode does nothing.
TEST(TransformConstraint, ScaleRulesAndNegativeMixes) {
    struct Case {
        const char* name;
        const char* constraint;
        float x, scaleX, scaleY;
    };
    // Local absolute scale: (2 + (1.5 - 2) * 1) / 2 = 0.75 and (0.5 + 0) / 0.5 = 1. Mirrored x: 10
    // + 30 * -1 = -20. Where a row gives mixX but no mixY, y must take the same mix, or the
    // target's y of 10 would pull the bone off world y 0.
    const Case cases[] = {
        {"local absolute scale", R"(, "local": true, "mixRotate": 0, "mixX": 0, "mixShearY": 0)", 10, 0.75f, 1},
        {"world relative, mirrored x", R"(, "relative": true, "mixRotate": 0, "mixX": -1, "mixY": 0,
            "mixScaleX": 0, "mixShearY": 0)", -20, 2, 0.5f},
        {"world absolute, negative scale mix", R"(, "mixRotate": 0, "mixX": 0, "mixY": 0, "mixScaleX": -1,
            "mixScaleY": -1, "mixShearY": 0)", 10, 2, 0.5f},
        {"every mix zero", R"(, "mixRotate": 0, "mixX": 0, "mixScaleX": 0, "mixShearY": 0)", 10, 2, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Skeleton skeleton(test::readJson(scaledPair(c.constraint)));
        const Bone& bone = *skeleton.findBone("bone");
        EXPECT_NEAR(bone.getWorldX(), c.x, 1e-4);
        EXPECT_NEAR(bone.getWorldY(), 0, 1e-4);
        EXPECT_NEAR(bone.getWorldScaleX(), c.scaleX, 1e-4);
        EXPECT_NEAR(bone.getWorldScaleY(), c.scaleY, 1e-4);
    }
}

// The notes' leg: a transform constraint turns the foot to the tail's 45 degrees (order 0), then IK
// on thigh and shin (order 1) moves the foot again. 4.x keeps the transform's result as the foot's
// offset from the shin (45 - -90 = 135 degrees); 3.x recomputes the foot from its own pose, so the
// transform leaves no trace.
std::string leg(const char* version) {
    // The mixes stand under both naming styles, so in either version only rotation is constrained.
    // The IK target is about 144 from the hip, within the leg's reach of 200, so the knee has to
    // bend.
    return std::string(R"({"skeleton": {"spine": ")") + version + R"("}, "bones": [{"name": "root"},
        {"name": "hip", "parent": "root"},
        {"name": "thigh", "parent": "hip", "rotation": -90, "length": 100},
        {"name": "shin", "parent": "thigh", "x": 100, "length": 100},
        {"name": "foot", "parent": "shin", "x": 100, "length": 20},
        {"name": "toe", "parent": "foot", "x": 20},
        {"name": "target", "parent": "root", "x": 120, "y": 80},
        {"name": "tail", "parent": "hip", "rotation": 45}],
        "transform": [{"name": "t", "order": 0, "bones": ["foot"], "target": "tail", "mixX": 0, "mixScaleX": 0,
                       "mixShearY": 0, "translateMix": 0, "scaleMix": 0, "shearMix": 0}],
        "ik": [{"name": "k", "order": 1, "bones": ["thigh", "shin"], "target": "target"}]})";
}

TEST(TransformConstraint, LaterConstraintsSeeItsResultIn4xOnly) {
    struct Case {
        const char* version;
        float footFromShin;
    };
    for (const Case& c : {Case{"4.2.0", 135}, Case{"3.8.99", 0}}) {
        SCOPED_TRACE(c.version);
        Skeleton skeleton(test::readJson(leg(c.version)));
        const float shin = skeleton.findBone("shin")->getWorldRotationX();
        // Without this check an IK that did nothing would pass for 4.x: the shin would stay at -90
        // and the foot at 45, still 135 apart.
        EXPECT_GT(std::fabs(near360(shin + 90)), 10); // the IK did turn the shin
        EXPECT_NEAR(near360(skeleton.findBone("foot")->getWorldRotationX() - shin - c.footFromShin), 0, 2e-3);
        // The toe follows the foot's final transform.
        const Bone& foot = *skeleton.findBone("foot");
        // The toe sits 20 along the foot's local x axis with no y, so the world x part of that
        // axis, getA(), is all its world x needs.
        EXPECT_NEAR(skeleton.findBone("toe")->getWorldX(), foot.getWorldX() + foot.getA() * 20, 1e-3);
    }
}

// Keys are absolute mixes: setup blend starts from the data, others from the current value; before
// the first key setup returns to the data. 3.x keys one mix for both translation axes.
TEST(TransformConstraint, TimelinesKeyTheMixes) {
    for (const char* version : {"4.2.0", "3.8.99"}) {
        SCOPED_TRACE(version);
        const bool legacy = version[0] == '3';
        const std::string keys = legacy ? R"([{"time": 0.5, "rotateMix": 0, "translateMix": 0.5},
                                              {"time": 1.5, "rotateMix": 1, "translateMix": 0.5}])"
                                        : R"([{"time": 0.5, "mixRotate": 0, "mixX": 0.5},
                                              {"time": 1.5, "mixRotate": 1, "mixX": 0.5}])";
        auto data = test::readJson(std::string(R"({"skeleton": {"spine": ")") + version + R"("}, "bones": [
            {"name": "root"}, {"name": "target", "parent": "root", "x": 40, "rotation": 90},
            {"name": "bone", "parent": "root"}],
            "transform": [{"name": "t", "bones": ["bone"], "target": "target", "mixRotate": 0.2, "rotateMix": 0.2}],
            "animations": {"a": {"transform": {"t": )" + keys + "}}}}");
        ASSERT_NE(data, nullptr);
        const Animation& animation = *data->findAnimation("a");
        Skeleton skeleton(data);
        animation.apply(skeleton, 1.0f, false, 1, MixBlend::Setup);
        const TransformConstraintPose& pose = skeleton.transformPose(0);
        EXPECT_NEAR(pose.mixRotate, 0.5f, 1e-5);
        EXPECT_NEAR(pose.mixX, 0.5f, 1e-5);
        // The 4.x keys give no mixY, which then follows mixX.
        EXPECT_NEAR(pose.mixY, 0.5f, 1e-5);
        EXPECT_NEAR(pose.mixScaleY, 1, 1e-5);
        // apply() has set only the mixes; this call moves the bone. A mix of 0.5 takes it half of
        // the way, from x 0 towards 40 and from 0 towards 90 degrees.
        skeleton.updateWorldTransform();
        EXPECT_NEAR(skeleton.findBone("bone")->getWorldX(), 20, 1e-4);
        EXPECT_NEAR(skeleton.findBone("bone")->getWorldRotationX(), 45, 1e-3);
        animation.apply(skeleton, 0.5f, false, 0.5f, MixBlend::Replace); // halfway from 0.5 to the key's 0
        EXPECT_NEAR(skeleton.transformPose(0).mixRotate, 0.25f, 1e-5);
        animation.apply(skeleton, 0.5f, false, 0.5f, MixBlend::Setup); // halfway from the data's 0.2
        EXPECT_NEAR(skeleton.transformPose(0).mixRotate, 0.1f, 1e-5);
        // The data gives no translation mix, so before the first key mixX returns to its default
        // of 1.
        animation.apply(skeleton, 0.1f, false, 1, MixBlend::Setup);
        EXPECT_NEAR(skeleton.transformPose(0).mixRotate, 0.2f, 1e-5);
        EXPECT_NEAR(skeleton.transformPose(0).mixX, 1, 1e-5);
    }
}

} // namespace
} // namespace skeleton

namespace skeleton {
namespace {

// A constraint marked skin-only acts only while the current skin lists it.
TEST(TransformConstraint, SkinOnlyConstraintFollowsTheSkin) {
    // The target stands at x 40 and the mixes default to 1, so the bone's x tells whether the
    // constraint ran: 40 if it did, 0 if not.
    auto data = test::readJson(R"({"bones": [{"name": "root"}, {"name": "target", "parent": "root", "x": 40},
        {"name": "bone", "parent": "root"}],
        "transform": [{"name": "t", "skin": true, "bones": ["bone"], "target": "target"}],
        "skins": [{"name": "default"}, {"name": "plain"}, {"name": "pulled", "transform": ["t"]}]})");
    ASSERT_NE(data, nullptr);
    Skeleton skeleton(data);
    EXPECT_FLOAT_EQ(skeleton.findBone("bone")->getWorldX(), 0);
    ASSERT_TRUE(skeleton.setSkin("pulled"));
    skeleton.updateWorldTransform();
    EXPECT_FLOAT_EQ(skeleton.findBone("bone")->getWorldX(), 40);
    ASSERT_TRUE(skeleton.setSkin("plain"));
    // The update starts again from the bone's own pose, so the pull under the previous skin leaves
    // nothing behind.
    skeleton.updateWorldTransform();
    EXPECT_FLOAT_EQ(skeleton.findBone("bone")->getWorldX(), 0);
}

} // namespace
} // namespace skeleton
