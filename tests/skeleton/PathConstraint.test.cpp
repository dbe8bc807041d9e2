#include "skeleton/Animation.h"
#include "skeleton/Skeleton.h"
#include "tests/skeleton/SkeletonTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace skeleton {
namespace {

float near360(float degrees) { return degrees - 360 * std::round(degrees / 360); }

// The notes' rig: a two-point path on a turned bone, and a chain of three bones b0 (turned 90) > b1 > b2.
constexpr const char* kOpenPath = R"("lengths": [336.5003], "vertices": [-50, 0, 0, 0, 100, 150, 200, -50, 300, 0, 350, 0])";

// `path` replaces the path attachment's geometry, `more` adds members to the file.
std::string pathRig(const char* version, float boneLength, const std::string& constraint, const char* path = "",
                    const char* more = "") {
    const std::string length = std::to_string(boneLength);
    return std::string(R"({"skeleton": {"spine": ")") + version + R"("}, "bones": [{"name": "root"},
        {"name": "pathBone", "parent": "root", "x": 10, "y": -20, "rotation": 5},
        {"name": "b0", "parent": "root", "rotation": 90, "length": )" + length + R"(},
        {"name": "b1", "parent": "b0", "x": )" + length + R"(, "length": )" + length + R"(},
        {"name": "b2", "parent": "b1", "x": )" + length + R"(, "length": )" + length + R"(}],
        "slots": [{"name": "pathSlot", "bone": "pathBone", "attachment": "p"}],
        "skins": [{"name": "default", "attachments": {"pathSlot": {"p": {"type": "path", "vertexCount": 6,
            )" + (*path != 0 ? path : kOpenPath) + R"(}}}}],
        "path": [{"name": "c", "bones": ["b0", "b1", "b2"], "target": "pathSlot")" + constraint + "}]" + more + "}";
}

struct BoneResult {
    float x, y, rotation;
};

struct PathCase {
    const char* name;
    const char* version;
    float boneLength;
    std::string constraint;
    std::string path;
    BoneResult expected[3];
};

TEST(PathConstraint, BonesLieAlongThePathAsTheEditorPlacesThem) {
    const std::string tangent = R"(, "position": 0.1, "spacingMode": "percent", "spacing": 0.25)";
    const std::string chain = R"(, "rotateMode": "chain", "positionMode": "fixed", "position": 20, "spacing": 5)";
    const PathCase cases[] = {
        {"tangent, percent spacing", "4.2.0", 60, tangent, "",
         {{29.325f, 9.175f, 50.655f}, {100.756f, 44.294f, -2.168f}, {180.742f, 20.104f, -23.437f}}},
        {"chain, fixed position", "4.2.0", 80, chain, "",
         {{21.608f, -1.083f, 33.347f}, {88.437f, 42.893f, -12.988f}, {166.390f, 24.913f, -18.460f}}},
        {"chain, fixed position rescaled to the measured length", "3.8.99", 80, chain, "",
         {{21.377f, -1.417f, 33.584f}, {88.023f, 42.836f, -12.844f}, {166.021f, 25.053f, -18.519f}}},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.version);
        auto data = test::readJson(pathRig(c.version, c.boneLength, c.constraint, c.path.c_str()));
        ASSERT_NE(data, nullptr);
        Skeleton skeleton(data);
        const char* names[] = {"b0", "b1", "b2"};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(names[i]);
            const Bone& bone = *skeleton.findBone(names[i]);
            EXPECT_NEAR(bone.getWorldX(), c.expected[i].x, 3e-3);
            EXPECT_NEAR(bone.getWorldY(), c.expected[i].y, 3e-3);
            EXPECT_NEAR(near360(bone.getWorldRotationX() - c.expected[i].rotation), 0, 3e-3);
        }
    }
}

// A point of the path's bone space in world space: the path bone sits at (10, -20), turned 5 degrees.
void pathToWorld(float x, float y, float& wx, float& wy) {
    const float r = 5 * 3.14159265f / 180;
    wx = std::cos(r) * x - std::sin(r) * y + 10;
    wy = std::sin(r) * x + std::cos(r) * y - 20;
}

// Before the start the first bone lies on the line back through the first handle; a path that is
// not measured afresh uses its exported length and plain curve parameters, here keyed by a timeline
// (position 0.2 -> 0.8, so 0.5 halfway: the curve's middle, (150, 37.5) in the path's space).
TEST(PathConstraint, BeforeTheStartAndUnmeasuredPathsWithKeys) {
    auto before = test::readJson(pathRig("4.2.0", 60, R"(, "positionMode": "fixed", "position": -30)"));
    ASSERT_NE(before, nullptr);
    Skeleton extended(before);
    const float handle = std::atan2(150.0f, 100.0f) + 5 * 3.14159265f / 180;
    const Bone& first = *extended.findBone("b0");
    EXPECT_NEAR(first.getWorldX(), 10 - 30 * std::cos(handle), 1e-3);
    EXPECT_NEAR(first.getWorldY(), -20 - 30 * std::sin(handle), 1e-3);
    EXPECT_NEAR(first.getWorldRotationX() * 3.14159265f / 180, handle, 1e-4);

    auto keyed = test::readJson(pathRig(
        "4.2.0", 60, "", (std::string(kOpenPath) + R"(, "constantSpeed": false)").c_str(),
        R"(, "animations": {"a": {"path": {"c": {"position": [{"value": 0.2}, {"time": 1, "value": 0.8}]}}}})"));
    ASSERT_NE(keyed, nullptr);
    Skeleton skeleton(keyed);
    keyed->findAnimation("a")->apply(skeleton, 0.5f, false, 1, MixBlend::Setup);
    EXPECT_NEAR(skeleton.pathPose(0).position, 0.5f, 1e-6);
    skeleton.updateWorldTransform();
    float x, y;
    pathToWorld(150, 37.5f, x, y);
    EXPECT_NEAR(skeleton.findBone("b0")->getWorldX(), x, 1e-3);
    EXPECT_NEAR(skeleton.findBone("b0")->getWorldY(), y, 1e-3);
}

// A closed path runs on past its end into its start: a straight first curve (0, 0) -> (300, 0) and a
// loop back below it, with exported lengths 100 and 200 (plain curve parameters). From position 0.9
// with a quarter's spacing the second and third bones wrap to 0.15 and 0.4 of the way round.
TEST(PathConstraint, ClosedPathsWrap) {
    auto data = test::readJson(pathRig("4.2.0", 60, R"(, "position": 0.9, "spacingMode": "percent", "spacing": 0.25)",
                                       R"("closed": true, "constantSpeed": false, "lengths": [100, 200],
                                          "vertices": [0, -100, 0, 0, 100, 0, 200, 0, 300, 0, 300, -100])"));
    ASSERT_NE(data, nullptr);
    Skeleton skeleton(data);
    struct Expected {
        const char* bone;
        float pathX;
    };
    for (const Expected& e : {Expected{"b1", 90}, Expected{"b2", 240}}) {
        SCOPED_TRACE(e.bone);
        float x, y;
        pathToWorld(e.pathX, 0, x, y);
        EXPECT_NEAR(skeleton.findBone(e.bone)->getWorldX(), x, 1e-3);
        EXPECT_NEAR(skeleton.findBone(e.bone)->getWorldY(), y, 1e-3);
        EXPECT_NEAR(skeleton.findBone(e.bone)->getWorldRotationX(), 5, 1e-3);
    }
}

} // namespace
} // namespace skeleton
