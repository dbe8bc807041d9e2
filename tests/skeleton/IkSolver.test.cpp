#include "skeleton/Skeleton.h"
#include "tests/skeleton/SkeletonTestSupport.h"

#include <gtest/gtest.h>

namespace skeleton {
namespace {

// An arm of two 10-long bones from the origin along x, a hand at its end, and a target bone.
std::shared_ptr<SkeletonData> arm(const std::string& ik, float targetX, float targetY) {
    return test::readJson(R"({"bones": [{"name": "root"},
        {"name": "upper", "parent": "root", "length": 10},
        {"name": "lower", "parent": "upper", "x": 10, "length": 10},
        {"name": "hand", "parent": "lower", "x": 10},
        {"name": "target", "parent": "root", "x": )" + std::to_string(targetX) + R"(, "y": )" +
                          std::to_string(targetY) + R"(}],
        "ik": [)" + ik + "]}");
}

struct IkCase {
    const char* name;
    const char* ik;
    float targetX, targetY;
    float mirror; // skeleton x scale
    float upper, lower; // expected local rotations
    float handX, handY; // expected world position of the hand
};

// Worked by hand: with both bones 10 long and the target at (10, 10), the elbow is a right angle.
const IkCase kCases[] = {
    {"one bone aims", R"({"name": "k", "bones": ["lower"], "target": "target"})", 10, 20, 1, 0, 90, 10, 10},
    {"one bone, half mix", R"({"name": "k", "bones": ["upper"], "target": "target", "mix": 0.5})", 0, 10, 1, 45, 0,
     14.142136f, 14.142136f},
    {"one bone, mirrored skeleton", R"({"name": "k", "bones": ["upper"], "target": "target"})", 10, 10, -1, 45, 0,
     -14.142136f, 14.142136f},
    {"two bones bend counter-clockwise", R"({"name": "k", "bones": ["upper", "lower"], "target": "target"})", 10, 10, 1,
     0, 90, 10, 10},
    {"two bones bend clockwise",
     R"({"name": "k", "bones": ["upper", "lower"], "target": "target", "bendPositive": false})", 10, 10, 1, 90, -90,
     10, 10},
    {"two bones, mirrored skeleton", R"({"name": "k", "bones": ["upper", "lower"], "target": "target"})", 10, 10, -1,
     0, 90, -10, 10},
    {"two bones, out of reach", R"({"name": "k", "bones": ["upper", "lower"], "target": "target"})", 0, 40, 1, 90, 0,
     0, 20},
};

TEST(IkSolver, AimsAndBendsToTheTargetAndChildrenFollow) {
    for (const IkCase& c : kCases) {
        SCOPED_TRACE(c.name);
        auto data = arm(c.ik, c.targetX, c.targetY);
        ASSERT_NE(data, nullptr);
        Skeleton skeleton(data);
        skeleton.setPlacement({0, 0, c.mirror, 1});
        skeleton.updateWorldTransform();
        EXPECT_NEAR(skeleton.findBone("upper")->applied().rotation, c.upper, 1e-3);
        EXPECT_NEAR(skeleton.findBone("lower")->applied().rotation, c.lower, 1e-3);
        EXPECT_NEAR(skeleton.findBone("hand")->getWorldX(), c.handX, 1e-3);
        EXPECT_NEAR(skeleton.findBone("hand")->getWorldY(), c.handY, 1e-3);
        // Constraints change what is drawn, not the pose animations write.
        EXPECT_FLOAT_EQ(skeleton.findBone("upper")->getRotation(), 0);
    }
}

TEST(IkSolver, OneBoneStretchesToAFarTarget) {
    auto data = arm(R"({"name": "k", "bones": ["lower"], "target": "target", "stretch": true, "uniform": true})", 30, 0);
    ASSERT_NE(data, nullptr);
    Skeleton skeleton(data);
    EXPECT_NEAR(skeleton.findBone("lower")->applied().scaleX, 2, 1e-4);
    EXPECT_NEAR(skeleton.findBone("lower")->applied().scaleY, 2, 1e-4);
    EXPECT_NEAR(skeleton.findBone("hand")->getWorldX(), 30, 1e-3);
}

} // namespace
} // namespace skeleton
