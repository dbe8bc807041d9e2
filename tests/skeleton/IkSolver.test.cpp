/*
 * Checks inverse kinematics with one and two bones, from JSON rigs to the solved pose. Each test
 * builds a rig from text, lets the world update run the constraint and reads the result from
 * applied(), which is kept apart from the pose that animations write. Tables hold the expected
 * rotations and scales for many setups, some of them run under two file versions. The last test
 * drives the constraint's own values from an animation and then restores them.
 */
#include "skeleton/Skeleton.h"
#include "tests/skeleton/SkeletonTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace skeleton {
namespace {

// An arm of two 10-long bones from the origin along x, a hand at its end, and a target bone.
std::shared_ptr<SkeletonData> arm(const std::string& ik, float targetX, float targetY) {
    // The constraint text is pasted into the "ik" array as a complete object, so each case picks
    // the bones and options it needs. The target hangs from the root, outside the chain, and does
    // not move when the arm is solved.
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
    // In skeleton space, before mirroring: with mirror -1 the target (10, 10) lies at (-10, 10) in
    // the world.
    float targetX, targetY;
    float mirror; // skeleton x scale
    // Local to the parent, which is why the mirrored cases expect the same angles as the plain
    // ones and only the hand's x changes sign.
    float upper, lower; // expected local rotations
    // Not necessarily the target. With the target at (0, 40) and only 20 of arm, the hand stops at
    // (0, 20).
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
        // The constructor has already solved the unmirrored arm, so the new placement needs the
        // update below before anything is read.
        skeleton.setPlacement({0, 0, c.mirror, 1});
        skeleton.updateWorldTransform();
        EXPECT_NEAR(skeleton.findBone("upper")->applied().rotation, c.upper, 1e-3);
        EXPECT_NEAR(skeleton.findBone("lower")->applied().rotation, c.lower, 1e-3);
        // The hand is not part of the constraint. Its position is right only if bones below the
        // chain are recomputed after the solve.
        EXPECT_NEAR(skeleton.findBone("hand")->getWorldX(), c.handX, 1e-3);
        EXPECT_NEAR(skeleton.findBone("hand")->getWorldY(), c.handY, 1e-3);
        // Constraints change what is drawn, not the pose animations write.
        EXPECT_FLOAT_EQ(skeleton.findBone("upper")->getRotation(), 0);
    }
}

// The lower bone starts at x = 10 and is 10 long, while the target is 20 away, so it must double.
// "uniform" carries the factor over to the y scale, and the hand, 10 along the bone, lands at 10 +
// 10 * 2 = 30.
TEST(IkSolver, OneBoneStretchesToAFarTarget) {
    auto data = arm(R"({"name": "k", "bones": ["lower"], "target": "target", "stretch": true, "uniform": true})", 30, 0);
    ASSERT_NE(data, nullptr);
    Skeleton skeleton(data);
    EXPECT_NEAR(skeleton.findBone("lower")->applied().scaleX, 2, 1e-4);
    EXPECT_NEAR(skeleton.findBone("lower")->applied().scaleY, 2, 1e-4);
    EXPECT_NEAR(skeleton.findBone("hand")->getWorldX(), 30, 1e-3);
}

// The two-bone rig of the notes: gp under the root, upper (length 100) under gp, lower (length 100)
// at upper's end, and the target under the root. Each case edits the bones it needs.
struct TwoBoneCase {
    const char* name;
    // This and the next three fields are pieces of JSON added to the end of an object, so each is
    // either empty or starts with a comma.
    const char* gp;
    const char* upper;
    const char* lower;
    const char* ik; // extra constraint fields
    float targetX, targetY;
    // Applied local rotations. In the plain case the target is 144.222 away at 33.690°, and two
    // sides of 100 need 43.854° at the shoulder, giving 33.690 - 43.854 = -10.164 for upper and 2
    // * 43.854 = 87.708 for lower.
    float upperRotation, lowerRotation;
    // The applied y of the lower bone shows whether the solver moved it onto its parent's axis: a
    // lower bone set at y = 10 keeps it under an even scale but ends at 0 when upper is scaled
    // unevenly.
    float lowerY, upperScaleX, upperScaleY;
};

// Bones are 100 long unless the case says otherwise.
std::string withLength(const char* fields) {
    // Adds the default only when the fields do not mention a length, so the object never holds the
    // key twice.
    return std::string(fields) + (std::strstr(fields, "length") != nullptr ? "" : R"(, "length": 100)");
}

// The bone "gp" sits between the root and the chain so that a case can turn or squash the space
// the chain is solved in without moving the target.
std::shared_ptr<SkeletonData> twoBoneRig(const TwoBoneCase& c, const char* version) {
    return test::readJson(std::string(R"({"skeleton": {"spine": ")") + version + R"("}, "bones": [{"name": "root"},
        {"name": "gp", "parent": "root")" + c.gp + R"(},
        {"name": "upper", "parent": "gp")" + withLength(c.upper) + R"(},
        {"name": "lower", "parent": "upper")" + withLength(c.lower) + R"(},
        {"name": "target", "parent": "root", "x": )" + std::to_string(c.targetX) + R"(, "y": )" +
                          std::to_string(c.targetY) + R"(}],
        "ik": [{"name": "k", "bones": ["upper", "lower"], "target": "target")" + c.ik + "}]}");
}

// The notes' verified results (applied rotations after one world pass), the same in 3.8 and 4.2.
const TwoBoneCase kTwoBoneCases[] = {
    {"plain", "", "", R"(, "x": 100)", "", 120, 80, -10.1637f, 87.7075f, 0, 1, 1},
    {"bend negative", "", "", R"(, "x": 100)", R"(, "bendPositive": false)", 120, 80, 77.5438f, -87.7075f, 0, 1, 1},
    {"out of reach", "", "", R"(, "x": 100)", "", 250, 0, 0, 0, 0, 1, 1},
    {"stretch", "", "", R"(, "x": 100)", R"(, "stretch": true)", 250, 0, 0, 0, 0, 1.25f, 1},
    {"softness", "", "", R"(, "x": 100)", R"(, "softness": 20)", 190, 30, -8.8084f, 35.5620f, 0, 1, 1},
    {"half mix", "", R"(, "rotation": 30)", R"(, "x": 100, "rotation": 20)", R"(, "mix": 0.5)", 120, 80, 9.9181f,
     53.8538f, 0, 1, 1},
    {"child off the axis", "", "", R"(, "x": 100, "y": 10)", "", 120, 80, -15.8850f, 93.7148f, 10, 1, 1},
    {"parent scaled unevenly", "", R"(, "scaleX": 1.5)", R"(, "x": 100)", "", 150, 90, -3.8660f, 92.4490f, 0, 1.5f, 1},
    {"uneven parent, child off the axis", "", R"(, "scaleX": 1.5)", R"(, "x": 100, "y": 10)", "", 150, 90, -3.8660f,
     92.4490f, 0, 1.5f, 1},
    {"uneven parent, out of reach", "", R"(, "scaleX": 1.5)", R"(, "x": 100)", "", 400, 50, 7.1250f, 0, 0, 1.5f, 1},
    {"grandparent turned and squashed", R"(, "x": 10, "y": 5, "rotation": 30, "scaleY": 0.5)", "", R"(, "x": 100)", "",
     100, 100, -12.4259f, 86.2941f, 0, 1, 1},
    {"parent mirrored", "", R"(, "scaleX": -1)", R"(, "x": 100)", "", -120, 80, -77.5439f, -87.7076f, 0, -1, 1},
    {"short parent, long scaled child", "", R"(, "rotation": 10, "length": 80)",
     R"(, "x": 80, "length": 60, "scaleX": 2)", "", 150, 60, -23.7534f, 73.9759f, 0, 1, 1},
};

// Brings a difference of angles to the nearest equivalent around zero, within -180 to 180. Applied
// 270 against expected -90 differs by 360, which becomes 0, so the comparison accepts either way
// of writing the angle.
float near360(float degrees) { return degrees - 360 * std::round(degrees / 360); }

TEST(IkSolver, TwoBonesMatchTheEditorIncludingUnevenScale) {
    for (const char* version : {"3.8.99", "4.2.0"}) {
        for (const TwoBoneCase& c : kTwoBoneCases) {
            SCOPED_TRACE(std::string(c.name) + " " + version);
            auto data = twoBoneRig(c, version);
            ASSERT_NE(data, nullptr);
            Skeleton skeleton(data);
            // The constructor has already run the world pass, so the applied pose can be read at
            // once.
            const BonePose& upper = skeleton.findBone("upper")->applied();
            const BonePose& lower = skeleton.findBone("lower")->applied();
            EXPECT_NEAR(near360(upper.rotation - c.upperRotation), 0, 1e-3);
            EXPECT_NEAR(near360(lower.rotation - c.lowerRotation), 0, 1e-3);
            EXPECT_NEAR(lower.y, c.lowerY, 1e-4);
            EXPECT_NEAR(upper.scaleX, c.upperScaleX, 1e-4);
            EXPECT_NEAR(upper.scaleY, c.upperScaleY, 1e-4);
        }
    }
}

// Where the versions part: 4.x moves the child onto the parent's axis whenever stretch is on, and
// stretches both axes of a uniform chain.
TEST(IkSolver, TwoBoneStretchRulesDifferBetweenVersions) {
    // The target is 144 away and the reach is about 200, so nothing needs stretching here. Turning
    // stretch on is enough to make the two versions differ. The zeros and ones at the end are
    // placeholders, since the expectations come from the table below.
    const TwoBoneCase offAxis = {"", "", "", R"(, "x": 100, "y": 10)", R"(, "stretch": true)", 120, 80, 0, 0, 0, 1, 1};
    // 250 away with a reach of 200 calls for a scale of 1.25.
    const TwoBoneCase uniform = {"", "", "", R"(, "x": 100)", R"(, "stretch": true, "uniform": true)", 250, 0, 0, 0,
                                 0, 1, 1};
    struct Expected {
        const char* version;
        float upper, lower, lowerY, stretchedScaleY;
    };
    // 3.8 keeps the child at y = 10 and so matches the "child off the axis" case. 4.2 drops it to
    // y = 0, which turns the rig into the "plain" case with the same two angles.
    for (const Expected& e : {Expected{"3.8.99", -15.8850f, 93.7148f, 10, 1}, Expected{"4.2.0", -10.1637f, 87.7075f, 0, 1.25f}}) {
        SCOPED_TRACE(e.version);
        Skeleton bent(twoBoneRig(offAxis, e.version));
        EXPECT_NEAR(bent.findBone("upper")->applied().rotation, e.upper, 1e-3);
        EXPECT_NEAR(bent.findBone("lower")->applied().rotation, e.lower, 1e-3);
        EXPECT_NEAR(bent.findBone("lower")->applied().y, e.lowerY, 1e-4);
        Skeleton stretched(twoBoneRig(uniform, e.version));
        EXPECT_NEAR(stretched.findBone("upper")->applied().scaleX, 1.25f, 1e-4);
        EXPECT_NEAR(stretched.findBone("upper")->applied().scaleY, e.stretchedScaleY, 1e-4);
    }
}

// The shear is cleared in the applied pose of the upper bone, where the solved rotation is
// written.
TEST(IkSolver, TwoBonesDropTheParentsShear) {
    const TwoBoneCase sheared = {"", "", R"(, "shearX": 20, "shearY": 5)", R"(, "x": 100)", "", 120, 80, 0, 0, 0, 1, 1};
    Skeleton skeleton(twoBoneRig(sheared, "4.2.0"));
    EXPECT_FLOAT_EQ(skeleton.findBone("upper")->applied().shearX, 0);
    EXPECT_FLOAT_EQ(skeleton.findBone("upper")->applied().shearY, 0);
}

// One bone under "parent" aims at a target under the root: the notes' verified cases.
struct OneBoneCase {
    const char* name;
    // The three text fields extend the parent bone, the aiming bone and the constraint, each
    // starting with a comma unless empty.
    const char* parent;
    const char* bone;
    const char* ik;
    float targetX, targetY;
    // Rotation is local to the parent, so whatever the bone inherits is taken off the aim. The
    // mirrored bone aims at 53.13° but points backwards along its x axis, hence 53.13 - 180 =
    // -126.87.
    float rotation, scaleX, scaleY;
};

// In "basic" the turned parent puts the bone at about (33.3, 42.3). The target is then at 26.30°
// in the world, less the parent's 30° gives -3.70, and a shearX of 15 lowers that by another 15.
// For "stretch, uniform, half mix" the target is 200 away at 53.13°: half of the angle is 26.565,
// and half of the way from scale 1 to 2 is 1.5. In "no scale, stretch" the bone sits at x = 60 and
// ignores the parent's scale, so a distance of 160 gives 1.6.
const OneBoneCase kOneBoneCases[] = {
    {"basic", R"(, "rotation": 30)", R"(, "x": 50, "y": 20, "rotation": 10)", "", 150, 100, -3.6987f, 1, 1},
    {"sheared bone", R"(, "rotation": 30)", R"(, "x": 50, "y": 20, "rotation": 10, "shearX": 15)", "", 150, 100,
     -18.6987f, 1, 1},
    {"mirrored bone", "", R"(, "scaleX": -1)", "", 60, 80, -126.8699f, -1, 1},
    {"quarter mix", "", "", R"(, "mix": 0.25)", 0, 100, 22.5f, 1, 1},
    {"compress", "", "", R"(, "compress": true)", 30, 40, 53.1301f, 0.5f, 1},
    {"stretch, uniform, half mix", "", "", R"(, "stretch": true, "uniform": true, "mix": 0.5)", 120, 160, 26.565f,
     1.5f, 1.5f},
    {"unevenly scaled parent", R"(, "rotation": 20, "scaleX": 2, "scaleY": 0.5)", R"(, "x": 10)", "", 50, 120,
     79.9193f, 1, 1},
    {"only translation", R"(, "rotation": 60)", R"(, "x": 30, "transform": "onlyTranslation")", "", 0, 120, 99.0647f,
     1, 1},
    {"no rotation or reflection", R"(, "rotation": 60, "scaleX": 1.5, "scaleY": 1.5)",
     R"(, "x": 30, "transform": "noRotationOrReflection")", "", 0, 120, 105.5188f, 1, 1},
    {"no scale, stretch", R"(, "scaleX": 2, "scaleY": 2)", R"(, "x": 30, "transform": "noScale")",
     R"(, "stretch": true)", 60, 160, 90, 1.6f, 1},
};

TEST(IkSolver, OneBoneMatchesTheEditor) {
    for (const OneBoneCase& c : kOneBoneCases) {
        SCOPED_TRACE(c.name);
        // The bone's length is fixed at 100 here, so scales read directly as target distance over
        // 100.
        auto data = test::readJson(std::string(R"({"skeleton": {"spine": "4.2.0"}, "bones": [{"name": "root"},
            {"name": "parent", "parent": "root")") + c.parent + R"(},
            {"name": "bone", "parent": "parent", "length": 100)" + c.bone + R"(},
            {"name": "target", "parent": "root", "x": )" + std::to_string(c.targetX) + R"(, "y": )" +
                                   std::to_string(c.targetY) + R"(}],
            "ik": [{"name": "k", "bones": ["bone"], "target": "target")" + c.ik + "}]}");
        ASSERT_NE(data, nullptr);
        Skeleton skeleton(data);
        const BonePose& bone = skeleton.findBone("bone")->applied();
        EXPECT_NEAR(near360(bone.rotation - c.rotation), 0, 1e-3);
        EXPECT_NEAR(bone.scaleX, c.scaleX, 1e-4);
        EXPECT_NEAR(bone.scaleY, c.scaleY, 1e-4);
    }
}

// Mix and softness interpolate; bend, compress and stretch hold from the last key. The softness is
// in file units, scaled by the loader like the constraint's own.
TEST(IkSolver, TimelinesKeyTheConstraintAndSetupPoseRestoresIt) {
    // Loaded at scale 2, so the bones are 100 long and the target is at (120, 80). Fields missing
    // from a key take their defaults: the first key bends positively without stretch, and the last
    // has softness 0 and no stretch.
    auto data = test::readJson(R"({"bones": [{"name": "root"}, {"name": "upper", "parent": "root", "length": 50},
        {"name": "lower", "parent": "upper", "x": 50, "length": 50}, {"name": "target", "parent": "root", "x": 60, "y": 40}],
        "ik": [{"name": "k", "bones": ["upper", "lower"], "target": "target"}],
        "animations": {"bendy": {"ik": {"k": [{"mix": 0, "softness": 10},
            {"time": 0.5, "mix": 0.5, "softness": 20, "bendPositive": false, "stretch": true},
            {"time": 1, "mix": 1, "bendPositive": false}]}}}})", 2);
    ASSERT_NE(data, nullptr);
    Skeleton skeleton(data);
    const Animation& bendy = *data->findAnimation("bendy");
    struct Expected {
        // Softness is expected in scaled units. At 0.25 s it is halfway from 10 to 20, so 15 * 2 =
        // 30; at 0.75 s it is halfway from 20 to 0, so 10 * 2 = 20.
        float time, mix, softness;
        // 1 for positive and -1 for negative. It is held from the last key passed, so 0.25 s still
        // gives 1 and 0.75 s gives the -1 keyed at 0.5 s.
        int bend;
        bool stretch;
    };
    // The entry at time 2 has to stay last: it leaves full mix, no softness, no stretch and a
    // negative bend on the skeleton, and the solve after the loop depends on those values.
    for (const Expected& e : {Expected{0.25f, 0.25f, 30, 1, false}, Expected{0.75f, 0.75f, 20, -1, true},
                              Expected{2, 1, 0, -1, false}}) {
        SCOPED_TRACE(e.time);
        bendy.apply(skeleton, e.time, false, 1, MixBlend::Setup);
        EXPECT_NEAR(skeleton.ikPose(0).mix, e.mix, 1e-5);
        EXPECT_NEAR(skeleton.ikPose(0).softness, e.softness, 1e-4);
        EXPECT_EQ(skeleton.ikPose(0).bendDirection, e.bend);
        EXPECT_EQ(skeleton.ikPose(0).stretch, e.stretch);
    }
    skeleton.updateWorldTransform(); // the plain case of the notes, scaled by 2, bent the other way
    EXPECT_NEAR(skeleton.findBone("lower")->applied().rotation, -87.7075f, 1e-3);
    // Resets the constraint's values together with the bones. Without that, the negative bend left
    // by the animation would stay in force after the animation is gone.
    skeleton.setBonesToSetupPose();
    EXPECT_EQ(skeleton.ikPose(0).bendDirection, 1);
    EXPECT_FLOAT_EQ(skeleton.ikPose(0).mix, 1);
}

} // namespace
} // namespace skeleton
