#include "skeleton/AnimationState.h"
#include "skeleton/Skeleton.h"
#include "tests/skeleton/SkeletonTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace skeleton {
namespace {

// A 100-long bone at (10, 20) along +x with a child at its tip; the constraint drives the bone.
// Strength 0 and damping 1 leave plain falling under gravity (or drifting in wind): with gravity 10
// and the reference scale 100 each 1/60 s step adds 1000/60 to the speed, so the offset after n
// steps is -(1000/3600)(1 + 2 + ... + n) = -0.27778 n(n+1)/2.
std::string hangingBone(const std::string& constraint, const std::string& animations = "{}") {
    return R"({"skeleton": {"spine": "4.2.0"}, "bones": [{"name": "root"},
        {"name": "bob", "parent": "root", "x": 10, "y": 20, "length": 100},
        {"name": "tip", "parent": "bob", "x": 100}],
        "physics": [{"name": "p", "bone": "bob", "strength": 0)" + constraint + R"(}],
        "animations": )" + animations + "}";
}

constexpr float kStep = 1.0f / 60;

void frame(Skeleton& skeleton, float dt, Physics mode = Physics::Update) {
    skeleton.update(dt);
    skeleton.updateWorldTransform(mode);
}

// The first frame only takes the bone's place; the second integrates both frames' time; steps follow
// the 60 fps clock whatever the frame lengths, the remainder carried over.
TEST(PhysicsConstraint, StepsFollowTheClock) {
    struct Case {
        const char* name;
        const char* constraint;
        std::vector<float> dts;
        std::vector<float> x, y; // bob's world position after each frame
    };
    const Case cases[] = {
        {"gravity pulls down", R"(, "y": 1, "gravity": 10)", {kStep, kStep, kStep}, {10, 10, 10},
         {20, 20 - 0.83333f, 20 - 1.66667f}},
        {"half the mix, half the offset", R"(, "y": 1, "gravity": 10, "mix": 0.5)", {kStep, kStep}, {10, 10},
         {20, 20 - 0.41667f}},
        {"wind pushes along +x", R"(, "x": 1, "wind": 10)", {kStep, kStep}, {10, 10 + 0.83333f}, {20, 20}},
        {"short frames wait for a whole step", R"(, "y": 1, "gravity": 10)", {0.01f, 0.01f, 0.01f, 0.01f},
         {10, 10, 10, 10}, {20, 20 - 0.27778f, 20 - 0.27778f, 20 - 0.83333f}},
        {"no outputs, no effect", R"(, "gravity": 10)", {kStep, kStep}, {10, 10}, {20, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto data = test::readJson(hangingBone(c.constraint));
        ASSERT_NE(data, nullptr);
        Skeleton skeleton(data);
        for (std::size_t i = 0; i < c.dts.size(); ++i) {
            SCOPED_TRACE(i);
            frame(skeleton, c.dts[i]);
            const Bone& bob = *skeleton.findBone("bob");
            EXPECT_NEAR(bob.getWorldX(), c.x[i], 1e-4);
            EXPECT_NEAR(bob.getWorldY(), c.y[i], 1e-4);
            // The child follows the moved bone.
            EXPECT_NEAR(skeleton.findBone("tip")->getWorldY(), c.y[i], 1e-4);
        }
    }
}

// Gravity on a rotating bone acts through its length (100 / reference scale 100 = 1): two steps turn
// it by -(1 + 2)/3600 rad = -0.47746 degrees. Shear turns the x axis alone.
TEST(PhysicsConstraint, RotationAndShearTurnTheAxes) {
    struct Case {
        const char* constraint;
        float rotationX, rotationY;
    };
    const Case cases[] = {
        {R"(, "rotate": 1, "gravity": 10)", -0.47746f, 90 - 0.47746f},
        {R"(, "shearX": 1, "gravity": 10)", -0.47746f, 90},
        {R"(, "rotate": 1, "gravity": 10, "mass": 2)", -0.23873f, 90 - 0.23873f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.constraint);
        Skeleton skeleton(test::readJson(hangingBone(c.constraint)));
        frame(skeleton, kStep);
        frame(skeleton, kStep);
        const Bone& bob = *skeleton.findBone("bob");
        EXPECT_NEAR(bob.getWorldRotationX(), c.rotationX, 1e-4);
        EXPECT_NEAR(bob.getWorldRotationY(), c.rotationY, 1e-4);
        EXPECT_NEAR(skeleton.findBone("tip")->getWorldY(), 20 + 100 * std::sin(c.rotationX * 3.14159265f / 180), 1e-3);
    }
}

// Pose shows the last result without stepping; none shows no physics; reset starts over. At 64 fps
// and frames of 1/64 s every time is exact, so each frame takes exactly one step of 1000/4096 units.
TEST(PhysicsConstraint, ModesOfAPass) {
    constexpr float kUnit = 1000.0f / 4096;
    Skeleton skeleton(test::readJson(hangingBone(R"(, "y": 1, "gravity": 10, "fps": 64)")));
    const Bone& bob = *skeleton.findBone("bob");
    const float dt = 1.0f / 64;
    frame(skeleton, dt);
    frame(skeleton, dt);
    skeleton.updateWorldTransform(Physics::Pose);
    EXPECT_FLOAT_EQ(bob.getWorldY(), 20 - 3 * kUnit);
    skeleton.updateWorldTransform(Physics::None);
    EXPECT_EQ(bob.getWorldY(), 20);
    frame(skeleton, dt); // the extra passes changed nothing of the simulation
    EXPECT_FLOAT_EQ(bob.getWorldY(), 20 - 6 * kUnit);
    frame(skeleton, dt, Physics::Reset);
    EXPECT_EQ(bob.getWorldY(), 20);
    frame(skeleton, dt);
    EXPECT_FLOAT_EQ(bob.getWorldY(), 20 - kUnit);
}

// Inertia keeps the bone where it was when its parent jumps, within the speed limit; a movement the
// bones do not show counts the same when the game reports it.
TEST(PhysicsConstraint, InertiaAndItsLimit) {
    struct Case {
        const char* name;
        const char* constraint;
        float rootMove, reportedMove;
        float x;
    };
    const Case cases[] = {
        {"stays behind", R"(, "x": 1)", 10, 0, 10},
        {"limited to 60 units a second", R"(, "x": 1, "limit": 60)", 10, 0, 19},
        {"half the inertia", R"(, "x": 1, "inertia": 0.5)", 10, 0, 15},
        {"reported movement", R"(, "x": 1)", 0, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Skeleton skeleton(test::readJson(hangingBone(c.constraint)));
        frame(skeleton, kStep);
        skeleton.bone(0).pose().x = c.rootMove;
        skeleton.physicsTranslate(c.reportedMove, 0);
        frame(skeleton, kStep);
        EXPECT_NEAR(skeleton.findBone("bob")->getWorldX(), c.x, 1e-4);
    }
}

// A global wind key moves only constraints that follow the global wind; a reset key puts the bone
// back to rest as playback passes it, and the time of that frame is simulated with the next one's.
TEST(PhysicsConstraint, Timelines) {
    const std::string rig = R"({"skeleton": {"spine": "4.2.0"}, "bones": [{"name": "root"},
        {"name": "a", "parent": "root"}, {"name": "b", "parent": "root"}],
        "physics": [{"name": "pa", "bone": "a", "x": 1, "y": 1, "strength": 0, "gravity": 10, "windGlobal": true},
                    {"name": "pb", "bone": "b", "x": 1, "strength": 0}],
        "animations": {"breeze": {"physics": {"": {"wind": [{"value": 10}]}, "pa": {"reset": [{"time": 0.04}]}}}}})";
    auto data = test::readJson(rig);
    ASSERT_NE(data, nullptr);
    Skeleton skeleton(data);
    AnimationState state;
    state.setAnimation(0, *data->findAnimation("breeze"), false);
    const Bone& a = *skeleton.findBone("a");
    const Bone& b = *skeleton.findBone("b");
    const float expectedA[][2] = {{0, 0}, {0.83333f, -0.83333f}, {0, 0}, {0.83333f, -0.83333f}};
    for (const auto& expected : expectedA) {
        state.update(kStep);
        state.apply(skeleton);
        frame(skeleton, kStep);
        EXPECT_NEAR(a.getWorldX(), expected[0], 1e-4);
        EXPECT_NEAR(a.getWorldY(), expected[1], 1e-4);
        EXPECT_EQ(b.getWorldX(), 0);
    }
}

} // namespace
} // namespace skeleton
