// PhysicsConstraintData: one physics constraint of a skeleton file: a bone whose position, rotation,
// shear and scale lag behind its animated pose like a spring with damping, pulled by wind and
// gravity. PhysicsConstraintPose holds the values animations may change; each skeleton keeps its own.
#pragma once

#include <string>

namespace skeleton {

// How a world-transform pass treats physics: not at all, starting over, stepping the simulation to
// the skeleton's clock, or showing the last result again (for extra passes within one frame).
enum class Physics { None, Reset, Update, Pose };

struct PhysicsConstraintPose {
    float inertia = 1, strength = 100, damping = 1, massInverse = 1, wind = 0, gravity = 0, mix = 1;
};

// Which animated values follow the skeleton-wide ("global") physics timelines.
struct PhysicsGlobals {
    bool inertia = false, strength = false, damping = false, mass = false, wind = false, gravity = false,
         mix = false;
};

struct PhysicsConstraintData {
    std::string name;
    int order = 0;
    bool skinRequired = false; // active only while the current skin lists it
    int bone = 0;
    // How much of each output the simulation drives; 0 switches that output off.
    float x = 0, y = 0, rotate = 0, scaleX = 0, shearX = 0;
    float limit = 5000; // fastest movement (skeleton units per second) the simulation reacts to
    float step = 1.0f / 60; // seconds per simulation step
    PhysicsGlobals globals;
    PhysicsConstraintPose setup;
};

} // namespace skeleton
